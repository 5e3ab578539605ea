/*
 * Turns twips into whole pixels within fixed bounds, one coordinate or one rectangle at a time.
 */
#include "app/qt/escala.h"

#include <algorithm>
#include <cmath>

namespace app::interfaz {

int A_pixeles(double twips) {
    const double px = std::round(twips / Twips_por_pixel);
    if (!(px > -1.0e6)) return -1000000;  // también NaN, que el modelo nunca da
    if (px > 1.0e6) return 1000000;
    return static_cast<int>(px);
}

QRect Rectangulo_pixeles(double x, double y, double ancho, double alto) {
    // With x = 20 and ancho = 20 the edges land on pixels 1 and 3: width 2, although 20 twips
    // alone round to 1.
    const int izquierda = A_pixeles(x);
    const int arriba = A_pixeles(y);
    const int derecha = A_pixeles(x + ancho);
    const int abajo = A_pixeles(y + alto);
    return QRect(izquierda, arriba, std::max(0, derecha - izquierda), std::max(0, abajo - arriba));
}

}  // namespace app::interfaz
