/*
 * Turns pointer positions into visible ranges: the composition tells which time or value lies
 * under a pixel, and the result goes into the Encuadre_figura. Ranges start from the composition,
 * not from the framing's earlier values. Desplazar moves only axes the framing already lists, so
 * Fijar_rangos_compuestos has to fill them first.
 */
#include "app/nucleo/corridas/encuadre.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// The centre keeps its relative place: [0, 10] around 4 with factor 0.5 gives [2, 7].
figuras::Rango Escalar(figuras::Rango r, double centro, double factor) {
    return {centro - (centro - r.desde) * factor, centro + (r.hasta - centro) * factor};
}

figuras::Rango Correr(figuras::Rango r, double cuanto) { return {r.desde + cuanto, r.hasta + cuanto}; }

}  // namespace

void Fijar_rangos_compuestos(Encuadre_figura& encuadre, const figuras::Composicion_series& c) {
    encuadre.tiempo = c.tiempo.rango;
    encuadre.ejes.resize(c.ejes.size());
    for (std::size_t k = 0; k < c.ejes.size(); ++k) encuadre.ejes[k] = c.ejes[k].rango;
}

bool Acercar_tiempo(Encuadre_figura& encuadre, const figuras::Composicion_series& c, double t, double factor) {
    const figuras::Rango r = Escalar(c.tiempo.rango, t, factor);
    if (r.hasta - r.desde < Tiempo_minimo_encuadre_s) return false;
    encuadre.tiempo = r;
    return true;
}

bool Acercar_ejes(Encuadre_figura& encuadre, const figuras::Composicion_series& c, double y, double factor) {
    Fijar_rangos_compuestos(encuadre, c);
    for (std::size_t k = 0; k < c.ejes.size(); ++k) {
        const figuras::Rango r = Escalar(c.ejes[k].rango, c.valor_de_y(k, y), factor);
        // The limit is relative: near 1000 a range must be wider than 1e-6. The negated comparison
        // also rejects NaN.
        const double escala = std::max({std::fabs(r.desde), std::fabs(r.hasta), 1e-300});
        if (!(r.hasta - r.desde > escala * 1e-9)) return false;  // ya no se distinguiría nada
        encuadre.ejes[k] = r;
    }
    return true;
}

void Desplazar(Encuadre_figura& encuadre, const figuras::Composicion_series& c, double x0, double y0, double x,
               double y) {
    // Keeps the grabbed time under the pointer: dragging from 30 s to 20 s turns [0, 60] into [10,
    // 70].
    encuadre.tiempo = Correr(c.tiempo.rango, c.tiempo_de_x(x0) - c.tiempo_de_x(x));
    for (std::size_t k = 0; k < c.ejes.size() && k < encuadre.ejes.size(); ++k)
        encuadre.ejes[k] = Correr(c.ejes[k].rango, c.valor_de_y(k, y0) - c.valor_de_y(k, y));
    encuadre.cursor.reset();
}

void Ver_todo(Encuadre_figura& encuadre) {
    encuadre.tiempo.reset();
    encuadre.ejes.clear();
}

}  // namespace app
