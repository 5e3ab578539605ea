#include "comun/superficie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "comun/numeros.h"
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
    if (fina_ != nullptr) return;
    fina_ = std::make_unique<Trama_fina>(ancho_px_, alto_px_, twips_por_pixel_, fondo_, pixeles_);
}

void Superficie::Cls() {
    std::fill(pixeles_.begin(), pixeles_.end(), fondo_);
    cambiada_ = {0, 0, ancho_px_, alto_px_};
    lineas_intactas_.clear();
    if (fina_ != nullptr) fina_->borrar();
    ++borrados_;
    cambio();
    if (registro_ != nullptr && registro_->encendido()) {
        std::string linea(nombre());
        linea += " Cls";
        registro_->anotar(linea);
    }
}

void Superficie::PSet(double x, double y) { PSet(x, y, primer_plano); }

void Superficie::PSet(double x, double y, std::uint32_t color) {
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
    punto(fx, fy, color);
}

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
    if (destino == primer_plano && !lineas_intactas_.empty()) olvidar_lineas_por(px, py);
    destino = color;
    cambiada_.unir(px, py);
    return true;
}

void Superficie::punto(float x, float y, std::uint32_t color) {
    if (fina_ != nullptr && fina_->punto(x, y, color)) cambio();
    if (pintar(a_pixel(x), a_pixel(y), color)) cambio();
}

void Superficie::Line(double x1, double y1, double x2, double y2) {
    float a, b, c, d;
    if (!A_simple(x1, a) || !A_simple(y1, b) || !A_simple(x2, c) || !A_simple(y2, d)) return;
    if (registro_ != nullptr && registro_->encendido()) {
        std::string linea(nombre());
        linea += " Line ";
        for (float v : {a, b, c, d}) {
            linea += Texto_g9(v);
            linea += ' ';
        }
        linea += std::to_string(primer_plano);
        registro_->anotar(linea);
    }
    if (fina_ != nullptr && fina_->recta(a, b, c, d, primer_plano)) cambio();
    // Una recta horizontal o vertical que ya está entera en la trama no se
    // vuelve a recorrer: los gráficos repintan su rejilla en cada tic.
    const Tramo pedido{a, b, c, d};
    if (es_intacta(pedido)) return;
    if (ancho_px_ <= 0 || alto_px_ <= 0) return;
    // Recorte a la trama (Liang-Barsky) antes de pasar a píxeles enteros.
    double px0 = a / twips_por_pixel_, py0 = b / twips_por_pixel_;
    double px1 = c / twips_por_pixel_, py1 = d / twips_por_pixel_;
    double t0 = 0.0, t1 = 1.0;
    int borde0 = -1, borde1 = -1;  // borde de la trama que recorta cada extremo
    const double dx = px1 - px0, dy = py1 - py0;
    const double xmax = ancho_px_ - 1e-9, ymax = alto_px_ - 1e-9;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {px0, xmax - px0, py0, ymax - py0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t0) t0 = r, borde0 = i;
        } else if (r < t1) {
            t1 = r, borde1 = i;
        }
        if (t0 > t1) return;
    }
    // Con extremos enormes, p + t·d pierde toda la precisión: un extremo
    // recortado se pone exactamente sobre su borde y los dos se encierran en la
    // trama, para que la conversión a int sea válida y el recorrido corto.
    const auto extremo = [&](double t, int borde, int& x, int& y) {
        double ex = px0 + t * dx, ey = py0 + t * dy;
        if (borde == 0) ex = 0.0;
        if (borde == 1) ex = xmax;
        if (borde == 2) ey = 0.0;
        if (borde == 3) ey = ymax;
        x = int(std::floor(std::clamp(ex, 0.0, xmax)));
        y = int(std::floor(std::clamp(ey, 0.0, ymax)));
    };
    int xa, ya, xb, yb;
    extremo(t0, borde0, xa, ya);
    extremo(t1, borde1, xb, yb);
    const bool recta_de_eje = xa == xb || ya == yb;
    Tramo tramo = pedido;
    tramo.x0 = std::min(xa, xb);
    tramo.y0 = std::min(ya, yb);
    tramo.x1 = std::max(xa, xb);
    tramo.y1 = std::max(ya, yb);
    // Bresenham entre los extremos recortados.
    const int ddx = std::abs(xb - xa), ddy = -std::abs(yb - ya);
    const int sx = xa < xb ? 1 : -1, sy = ya < yb ? 1 : -1;
    int error = ddx + ddy;
    bool pinto = false;
    for (;;) {
        pinto = pintar(xa, ya, primer_plano) || pinto;
        if (xa == xb && ya == yb) break;
        const int e2 = 2 * error;
        if (e2 >= ddy) error += ddy, xa += sx;
        if (e2 <= ddx) error += ddx, ya += sy;
    }
    if (pinto) cambio();
    if (recta_de_eje && lineas_intactas_.size() < max_lineas_intactas)
        lineas_intactas_.push_back(tramo);
}

bool Superficie::es_intacta(const Tramo& pedido) {
    // Los gráficos piden su rejilla en el mismo orden en cada tic: la búsqueda
    // empieza detrás de la última recta encontrada y casi siempre acierta a
    // la primera.
    const std::size_t n = lineas_intactas_.size();
    if (proxima_intacta_ >= n) proxima_intacta_ = 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t i = proxima_intacta_ + k;
        if (i >= n) i -= n;
        if (lineas_intactas_[i].mismos_extremos(pedido)) {
            proxima_intacta_ = i + 1;
            return true;
        }
    }
    return false;
}

void Superficie::olvidar_lineas_por(int px, int py) {
    std::erase_if(lineas_intactas_, [px, py](const Tramo& t) {
        return px >= t.x0 && px <= t.x1 && py >= t.y0 && py <= t.y1;
    });
}

Rectangulo_px Superficie::tomar_region_cambiada() {
    Rectangulo_px r = cambiada_;
    cambiada_ = {};
    return r;
}

}  // namespace comun
