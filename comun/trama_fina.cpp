/*
 * Keeps a raster Factor times finer than the coarse one in each direction and draws with a brush
 * of Factor × Factor fine pixels. Points and lines arrive in twips, become fine pixels and end in
 * pintar, which clips, writes and updates two shared records: the changed region, which
 * tomar_region_cambiada hands over and empties, and the horizontal or vertical lines still intact.
 * A recorded line is not walked again until a pixel in its rectangle changes or the raster is
 * erased.
 */
#include "comun/trama_fina.h"

#include <algorithm>
#include <cmath>

#include "comun/recorte.h"

namespace comun {

Trama_fina::Trama_fina(int ancho_grueso, int alto_grueso, double twips_por_pixel_grueso,
                       std::uint32_t fondo, const std::vector<std::uint32_t>& gruesa)
    : ancho_(std::max(0, ancho_grueso) * Factor),
      alto_(std::max(0, alto_grueso) * Factor),
      twips_por_pixel_(twips_por_pixel_grueso / Factor),
      fondo_(fondo),
      pixeles_(std::size_t(ancho_) * std::size_t(alto_), fondo) {
    for (int y = 0; y < alto_; ++y) {
        // Integer division maps each fine row to its coarse one: with Factor 4, rows 4 to 7 all
        // read coarse row 1.
        const std::uint32_t* fila =
            gruesa.data() + std::size_t(y / Factor) * std::size_t(ancho_grueso);
        std::uint32_t* destino = pixeles_.data() + std::size_t(y) * std::size_t(ancho_);
        for (int x = 0; x < ancho_; ++x) destino[x] = fila[x / Factor];
    }
    cambiada_ = {0, 0, ancho_, alto_};
}

Rectangulo_px Trama_fina::tomar_region_cambiada() {
    Rectangulo_px r = cambiada_;
    cambiada_ = {};
    return r;
}

int Trama_fina::a_fino(float twips) const {
    // Como en la trama gruesa: sin conversión a entero fuera de rango.
    const double p = std::floor(double(twips) / twips_por_pixel_);
    // A brush resting at -Factor ends at 0, so clipping leaves nothing of it.
    if (p < -Factor) return -Factor;
    if (p > 1.0e7) return 10000000;
    return int(p);
}

bool Trama_fina::pintar(int x0, int y0, int x1, int y1, std::uint32_t color) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, ancho_);
    y1 = std::min(y1, alto_);
    bool cambio = false;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* fila = pixeles_.data() + std::size_t(y) * std::size_t(ancho_);
        for (int x = x0; x < x1; ++x) {
            // Equal pixels do not count as a change, so repainting the same colour keeps the
            // recorded lines intact.
            if (fila[x] == color) continue;
            fila[x] = color;
            cambio = true;
        }
    }
    if (!cambio) return false;
    // A pixel changed, so the clipped rectangle is not empty and both corners lie inside the
    // raster.
    cambiada_.unir(x0, y0);
    cambiada_.unir(x1 - 1, y1 - 1);
    intactas_.olvidar(x0, y0, x1, y1);
    return true;
}

bool Trama_fina::borrar() {
    std::fill(pixeles_.begin(), pixeles_.end(), fondo_);
    cambiada_ = {0, 0, ancho_, alto_};
    intactas_.vaciar();
    return true;
}

bool Trama_fina::punto(float x, float y, std::uint32_t color) {
    const int px = a_fino(x), py = a_fino(y);
    return pintar(px, py, px + Factor, py + Factor, color);
}

bool Trama_fina::recta(float x1, float y1, float x2, float y2, std::uint32_t color) {
    if (intactas_.contiene(x1, y1, x2, y2)) return false;
    // Los puntos de apoyo del pincel, recortados a la trama como en la gruesa.
    Extremos_px e;
    if (!Recortar_recta(x1 / twips_por_pixel_, y1 / twips_por_pixel_, x2 / twips_por_pixel_,
                        y2 / twips_por_pixel_, ancho_, alto_, e))
        return false;
    if (e.xa == e.xb || e.ya == e.yb) {
        // Horizontal o vertical: el pincel barre un rectángulo.
        const int x0 = std::min(e.xa, e.xb), y0 = std::min(e.ya, e.yb);
        // The far end gains a whole brush: from 10 to 20 the sweep covers [10, 24).
        const int x1_px = std::max(e.xa, e.xb) + Factor, y1_px = std::max(e.ya, e.yb) + Factor;
        const bool cambio = pintar(x0, y0, x1_px, y1_px, color);
        // Noted after painting, because pintar forgets the lines its rectangle touches and would
        // drop this one too.
        intactas_.anotar(x1, y1, x2, y2, x0, y0, x1_px, y1_px);
        return cambio;
    }
    // Oblicua: Bresenham entre los puntos de apoyo, el pincel en cada uno.
    return Recorrer_recta(
        e, [&](int x, int y) { return pintar(x, y, x + Factor, y + Factor, color); });
}

}  // namespace comun
