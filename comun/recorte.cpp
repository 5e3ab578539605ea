#include "comun/recorte.h"

#include <algorithm>
#include <cmath>

namespace comun {

bool Recortar_recta(double x0, double y0, double x1, double y1, int ancho, int alto,
                    Extremos_px& extremos) {
    if (ancho <= 0 || alto <= 0) return false;
    double t0 = 0.0, t1 = 1.0;
    int borde0 = -1, borde1 = -1;  // borde de la trama que recorta cada extremo
    const double dx = x1 - x0, dy = y1 - y0;
    const double xmax = ancho - 1e-9, ymax = alto - 1e-9;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0, xmax - x0, y0, ymax - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t0) t0 = r, borde0 = i;
        } else if (r < t1) {
            t1 = r, borde1 = i;
        }
        if (t0 > t1) return false;
    }
    // Con extremos enormes, p + t·d pierde toda la precisión: un extremo
    // recortado se pone exactamente sobre su borde y los dos se encierran en la
    // trama, para que la conversión a int sea válida y el recorrido corto.
    const auto extremo = [&](double t, int borde, int& x, int& y) {
        double ex = x0 + t * dx, ey = y0 + t * dy;
        if (borde == 0) ex = 0.0;
        if (borde == 1) ex = xmax;
        if (borde == 2) ey = 0.0;
        if (borde == 3) ey = ymax;
        x = int(std::floor(std::clamp(ex, 0.0, xmax)));
        y = int(std::floor(std::clamp(ey, 0.0, ymax)));
    };
    extremo(t0, borde0, extremos.xa, extremos.ya);
    extremo(t1, borde1, extremos.xb, extremos.yb);
    return true;
}

}  // namespace comun
