// Recorte de una recta a una trama de píxeles (Liang-Barsky), común a la trama
// de 15 twips por píxel y a la trama fina de la vista ampliada.
#pragma once

namespace comun {

struct Extremos_px {
    int xa, ya, xb, yb;  // píxeles dentro de la trama, extremos incluidos
};

// Recorta la recta (x0, y0)-(x1, y1), en píxeles fraccionarios, a una trama de
// ancho × alto píxeles; false si no la toca.
bool Recortar_recta(double x0, double y0, double x1, double y1, int ancho, int alto,
                    Extremos_px& extremos);

}  // namespace comun
