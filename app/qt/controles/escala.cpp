/*
 * Rounds twips to the nearest whole pixel; the short overloads pass 15 twips per pixel to the
 * general ones, which do the work.
 */
#include "app/qt/controles/escala.h"

#include <algorithm>
#include <cmath>

namespace app::qt {

int A_pixeles(double twips) { return A_pixeles(twips, Twips_por_pixel); }

QRect Rectangulo_pixeles(double x, double y, double ancho, double alto) {
    return Rectangulo_pixeles(x, y, ancho, alto, Twips_por_pixel);
}

// With 7.5 twips per pixel the stroke is 2 px; with 60 it rounds to 0 and is raised to 1, so it
// stays visible.
int Grosor_trazo(double twips_por_pixel) {
    return std::max(1, A_pixeles(Twips_por_pixel, twips_por_pixel));
}

int A_pixeles(double twips, double twips_por_pixel) {
    const double px = std::round(twips / twips_por_pixel);
    if (!(px > -1.0e6)) return -1000000;  // también NaN, que el modelo nunca da
    if (px > 1.0e6) return 1000000;
    return static_cast<int>(px);
}

QRect Rectangulo_pixeles(double x, double y, double ancho, double alto, double twips_por_pixel) {
    const int izquierda = A_pixeles(x, twips_por_pixel);
    const int arriba = A_pixeles(y, twips_por_pixel);
    // With x = 20 and ancho = 20 at 15, the edges round to 1 and 3.
    const int derecha = A_pixeles(x + ancho, twips_por_pixel);
    const int abajo = A_pixeles(y + alto, twips_por_pixel);
    return QRect(izquierda, arriba, std::max(0, derecha - izquierda), std::max(0, abajo - arriba));
}

}  // namespace app::qt
