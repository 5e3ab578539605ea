/*
 * Draws points and foreground lines given in twips onto a pixel raster and, once it exists, onto a
 * finer one that receives the same operations. Coordinates are first narrowed to float, then
 * echoed if the log is on, then drawn. Coarse pixels change one at a time through pintar, which
 * grows the changed region and forgets remembered lines it damages; borrar resets everything at
 * once. Remembered lines let recta skip retracing a grid that is still whole.
 */
#include "comun/superficie.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "comun/numeros.h"
#include "comun/recorte.h"
#include "comun/registro_dibujos.h"
#include "comun/trama_fina.h"

namespace comun {

void Rectangulo_px::unir(int x, int y) {
    if (vacio()) {
        *this = {x, y, x + 1, y + 1};
        return;
    }
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x + 1);
    y1 = std::max(y1, y + 1);
}

Superficie::Superficie(const Declaracion& declaracion, const Registro_dibujos* registro,
                       double twips_por_pixel)
    : Control(declaracion),
      registro_(registro),
      twips_por_pixel_(twips_por_pixel),
      ancho_px_(int(std::ceil(declaracion.ancho / twips_por_pixel))),
      alto_px_(int(std::ceil(declaracion.alto / twips_por_pixel))),
      fondo_(declaracion.color),
      pixeles_(std::size_t(ancho_px_) * std::size_t(alto_px_), declaracion.color) {}

Superficie::~Superficie() = default;

void Superficie::llevar_trama_fina() {
    // A second call keeps the existing fine raster and what it holds.
    if (fina_ != nullptr) return;
    fina_ = std::make_unique<Trama_fina>(ancho_px_, alto_px_, twips_por_pixel_, fondo_, pixeles_);
}

void Superficie::borrar() {
    if (rasteriza_) {
        std::fill(pixeles_.begin(), pixeles_.end(), fondo_);
        cambiada_ = {0, 0, ancho_px_, alto_px_};
        // Otherwise recta would take erased lines for intact ones and never redraw them.
        intactas_.vaciar();
    }
    if (fina_ != nullptr) fina_->borrar();
    ++borrados_;
    cambio();
    if (registro_ != nullptr && registro_->encendido()) {
        std::string linea(nombre());
        linea += " Cls";
        registro_->anotar(linea);
    }
}

void Superficie::punto(double x, double y) { punto(x, y, Primer_plano); }

void Superficie::punto(double x, double y, std::uint32_t color) {
    float fx, fy;
    if (!A_simple(x, fx) || !A_simple(y, fy)) return;  // sin coordenadas, nada que dibujar
    if (registro_ != nullptr && registro_->encendido()) {
        std::string linea(nombre());
        linea += " PSet ";
        linea += Texto_g9(fx);
        linea += ' ';
        linea += Texto_g9(fy);
        linea += ' ';
        linea += std::to_string(color);
        registro_->anotar(linea);
    }
    dibujar_punto(fx, fy, color);
}

// Floor, not truncation: at 15 twips per pixel, 44 gives 2 and -1 gives -1, which pintar rejects
// instead of painting column 0.
int Superficie::a_pixel(float twips) const {
    // Sin conversión a entero de valores fuera de rango: se compara en doble.
    const double p = std::floor(double(twips) / twips_por_pixel_);
    if (p < -1.0) return -1;
    if (p > 1.0e6) return 1000000;
    return int(p);
}

bool Superficie::pintar(int px, int py, std::uint32_t color) {
    if (px < 0 || py < 0 || px >= ancho_px_ || py >= alto_px_) return false;
    std::uint32_t& destino = pixeles_[std::size_t(py) * std::size_t(ancho_px_) + std::size_t(px)];
    if (destino == color) return false;
    // Remembered lines are all Primer_plano, so only overwriting that colour can break one.
    // Crossing lines leave by the equality test above and don't forget each other.
    if (destino == Primer_plano && !intactas_.vacia()) intactas_.olvidar(px, py, px + 1, py + 1);
    destino = color;
    cambiada_.unir(px, py);
    return true;
}

void Superficie::dibujar_punto(float x, float y, std::uint32_t color) {
    if (fina_ != nullptr && fina_->punto(x, y, color)) cambio();
    if (rasteriza_ && pintar(a_pixel(x), a_pixel(y), color)) cambio();
}

void Superficie::recta(double x1, double y1, double x2, double y2) {
    float a, b, c, d;
    if (!A_simple(x1, a) || !A_simple(y1, b) || !A_simple(x2, c) || !A_simple(y2, d)) return;
    // Echoed before the intact-line shortcut, so a repeated line is still announced though no
    // pixel changes.
    if (registro_ != nullptr && registro_->encendido()) anunciar_recta(a, b, c, d);
    if (fina_ != nullptr && fina_->recta(a, b, c, d, Primer_plano)) cambio();
    // Una recta horizontal o vertical que ya está entera en la trama no se
    // vuelve a recorrer: los gráficos repintan su rejilla en cada tic. Aquí
    // solo la búsqueda; recorrerla va aparte, para que la rejilla intacta
    // cueste poco más que la comparación.
    if (!rasteriza_ || intactas_.contiene(a, b, c, d)) return;
    trazar(a, b, c, d);
}

void Superficie::anunciar_recta(float a, float b, float c, float d) const {
    std::string linea(nombre());
    linea += " Line ";
    for (float v : {a, b, c, d}) {
        linea += Texto_g9(v);
        linea += ' ';
    }
    linea += std::to_string(Primer_plano);
    registro_->anotar(linea);
}

void Superficie::trazar(float a, float b, float c, float d) {
    Extremos_px e;
    if (!Recortar_recta(a / twips_por_pixel_, b / twips_por_pixel_, c / twips_por_pixel_,
                        d / twips_por_pixel_, ancho_px_, alto_px_, e))
        return;
    // Only for an axis line does the bounding rectangle match its pixels exactly; a diagonal's
    // would include pixels it never painted.
    const bool recta_de_eje = e.xa == e.xb || e.ya == e.yb;
    const int x0 = std::min(e.xa, e.xb), y0 = std::min(e.ya, e.yb);
    const int x1 = std::max(e.xa, e.xb) + 1, y1 = std::max(e.ya, e.yb) + 1;
    const bool pinto =
        Recorrer_recta(e, [this](int x, int y) { return pintar(x, y, Primer_plano); });
    if (pinto) cambio();
    // Noted even if no pixel changed: its pixels were already foreground, so the line is whole.
    if (recta_de_eje) intactas_.anotar(a, b, c, d, x0, y0, x1, y1);
}

Rectangulo_px Superficie::tomar_region_cambiada() {
    // Hands over the region and empties it, so the next call covers only later changes.
    Rectangulo_px r = cambiada_;
    cambiada_ = {};
    return r;
}

}  // namespace comun
