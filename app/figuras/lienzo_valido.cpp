/*
 * Rejects canvases whose logical size, scale, raster size or letter size is out of bounds, and
 * gives the clipping resolution for each output format.
 */
#include "app/figuras/lienzo_valido.h"

#include <cmath>

namespace figuras {

bool Validar_lienzo(const Lienzo& l, std::string& error) {
    const double ancho = std::ceil(l.ancho * l.escala), alto = std::ceil(l.alto * l.escala);
    // The negated scale range also rejects NaN. 16384 × 16384 at scale 1 respects both sides, but
    // its 2^28 pixels exceed the total.
    if (l.ancho < 160 || l.alto < 90 || l.ancho > 16384 || l.alto > 16384 ||
        !(l.escala >= 0.25 && l.escala <= 8) || ancho > 16384 || alto > 16384 ||
        ancho * alto > double(1 << 26)) {
        error = "la figura no tiene un tamaño posible (" + std::to_string(l.ancho) + " × " +
                std::to_string(l.alto) + " a escala " + std::to_string(l.escala) + ")";
        return false;
    }
    if (!(l.letra >= 0 && l.letra <= l.alto / 4.0)) {
        error = "la letra de la figura no tiene un tamaño posible";
        return false;
    }
    return true;
}

double Resolucion(Formato formato, const Lienzo& lienzo) {
    return formato == Formato::Png ? lienzo.escala : 2.0;
}

}  // namespace figuras
