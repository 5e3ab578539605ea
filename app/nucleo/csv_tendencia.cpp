/*
 * Turns a trend into CSV text in one string, header row first, then the values row by row.
 */
#include "app/nucleo/csv_tendencia.h"

#include <cmath>

#include "comun/numeros.h"

namespace app {

std::string Texto_csv(const Tendencia& t) {
    std::string texto;
    // Las cabeceras no llevan comas ni comillas: van tal cual.
    for (std::size_t c = 0; c < t.columnas(); ++c) {
        if (c > 0) texto += ',';
        texto += t.cabecera(c);
    }
    texto += '\n';
    texto.reserve(texto.size() + t.filas() * t.columnas() * 12);
    char numero[comun::Largo_texto_numero];
    for (std::size_t f = 0; f < t.filas(); ++f) {
        for (std::size_t c = 0; c < t.columnas(); ++c) {
            if (c > 0) texto += ',';
            const double v = t.valor(f, c);
            // NaN and infinity leave the cell empty; its comma is already in place, so the number
            // of columns holds.
            if (std::isfinite(v)) texto.append(numero, comun::Texto_numero(v, numero));
        }
        texto += '\n';
    }
    return texto;
}

}  // namespace app
