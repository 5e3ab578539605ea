/*
 * Converts between pixels and data on figures that are already laid out, and picks single readings
 * out of series and heat maps. An axis is linear in the value, or in its log10 when logarithmic,
 * and valor undoes what pixel does. The map functions turn the rows over, because row 0 is at the
 * bottom while pixel y grows downwards. Nothing is drawn and no state is kept.
 */
#include "app/figuras/composicion.h"

#include <algorithm>
#include <cmath>

#include "comun/matematica.h"

namespace figuras {
namespace {

double A_escala(const Eje_compuesto& e, double v) { return e.logaritmico ? comun::Log10(v) : v; }
double De_escala(const Eje_compuesto& e, double u) { return e.logaritmico ? comun::Pow(10.0, u) : u; }

}  // namespace

double Eje_compuesto::pixel(double v) const {
    // The range needs two different ends, both positive on a logarithmic axis, or the division
    // breaks down. With a logarithmic range of 1 to 100 on pixels 300 to 100, the value 10 lies
    // halfway in log10 and gives 200.
    const double u0 = A_escala(*this, rango.desde), u1 = A_escala(*this, rango.hasta);
    return pixel_desde + (A_escala(*this, v) - u0) / (u1 - u0) * (pixel_hasta - pixel_desde);
}

double Eje_compuesto::valor(double p) const {
    const double u0 = A_escala(*this, rango.desde), u1 = A_escala(*this, rango.hasta);
    return De_escala(*this, u0 + (p - pixel_desde) / (pixel_hasta - pixel_desde) * (u1 - u0));
}

std::optional<Celda> Composicion_mapa::celda_en(double x, double y) const {
    if (columnas == 0 || filas == 0 || !area.contiene(x, y)) return std::nullopt;
    const auto columna = std::size_t((x - area.x) / area.ancho * double(columnas));
    const auto desde_arriba = std::size_t((y - area.y) / area.alto * double(filas));
    // The minimums keep a quotient that rounds up to the full count inside the grid. With 4 rows
    // over a height of 100, 30 pixels below the top is row 1 from above, so fila is 2.
    return Celda{std::min(columna, columnas - 1), filas - 1 - std::min(desde_arriba, filas - 1)};
}

Caja Composicion_mapa::caja_de(Celda c) const {
    const double ancho = area.ancho / double(columnas), alto = area.alto / double(filas);
    return {area.x + double(c.columna) * ancho, area.y + double(filas - 1 - c.fila) * alto, ancho,
            alto};
}

std::optional<Lectura> Leer_en(const Serie& s, double t) {
    const std::size_t n = std::min(s.tiempos.size(), s.valores.size());
    if (n == 0 || !std::isfinite(t) || t < s.tiempos[0] || t > s.tiempos[n - 1]) return std::nullopt;
    // La primera muestra con tiempo ≥ t y la anterior: la más cercana de las dos.
    const auto fin = s.tiempos.begin() + std::ptrdiff_t(n);
    std::size_t i = std::size_t(std::lower_bound(s.tiempos.begin(), fin, t) - s.tiempos.begin());
    if (i == n) i = n - 1;
    // A tie goes to the earlier sample: between times 0 and 10, t = 5 reads the one at 0.
    if (i > 0 && t - s.tiempos[i - 1] <= s.tiempos[i] - t) --i;
    if (!std::isfinite(s.valores[i])) return std::nullopt;
    return Lectura{s.tiempos[i], s.valores[i]};
}

std::optional<Celda> Mejor_celda(const Mapa_calor& m) {
    const std::size_t columnas = m.x.valores.size();
    std::optional<Celda> mejor;
    double valor_mejor = 0;
    for (std::size_t i = 0; columnas > 0 && i < m.valores.size(); ++i) {
        const double v = m.valores[i];
        if (!std::isfinite(v)) continue;
        // The comparisons are strict, so an equal value found later does not replace the first.
        if (!mejor || (m.menor_es_mejor ? v < valor_mejor : v > valor_mejor)) {
            // Values are stored row by row: with 3 columns, index 7 is column 1, row 2.
            mejor = Celda{i % columnas, i / columnas};
            valor_mejor = v;
        }
    }
    return mejor;
}

}  // namespace figuras
