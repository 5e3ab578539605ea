// Recorte de una recta a una trama de píxeles (Liang-Barsky) y su recorrido
// (Bresenham), comunes a la trama de 15 twips por píxel y a la trama fina de
// la vista ampliada.
#pragma once

#include <cstdlib>

namespace comun {

struct Extremos_px {
    int xa, ya, xb, yb;  // píxeles dentro de la trama, extremos incluidos
};

// Recorta la recta (x0, y0)-(x1, y1), en píxeles fraccionarios, a una trama de
// ancho × alto píxeles; false si no la toca.
bool Recortar_recta(double x0, double y0, double x1, double y1, int ancho, int alto,
                    Extremos_px& extremos);

// Recorre con Bresenham los píxeles de (xa, ya) a (xb, yb), los dos extremos
// incluidos, y llama a pintar(x, y) en cada uno; true si alguna de esas
// llamadas devolvió true (se llama en todos los píxeles igual).
template <class Pintar>
bool Recorrer_recta(const Extremos_px& e, Pintar&& pintar) {
    int xa = e.xa, ya = e.ya;
    const int xb = e.xb, yb = e.yb;
    const int ddx = std::abs(xb - xa), ddy = -std::abs(yb - ya);
    const int sx = xa < xb ? 1 : -1, sy = ya < yb ? 1 : -1;
    int error = ddx + ddy;
    bool cambio = false;
    for (;;) {
        cambio = pintar(xa, ya) || cambio;
        if (xa == xb && ya == yb) break;
        const int e2 = 2 * error;
        if (e2 >= ddy) error += ddy, xa += sx;
        if (e2 <= ddx) error += ddx, ya += sy;
    }
    return cambio;
}

}  // namespace comun
