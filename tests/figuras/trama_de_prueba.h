// Ayudas de las pruebas de dibujo: el dibujante, los píxeles de una trama
// por coordenadas lógicas y los textos de una composición.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/figuras/carga.h"
#include "app/figuras/composicion.h"
#include "app/figuras/dibujante.h"

namespace prueba_figuras {

inline const figuras::Dibujante& Dibujante() {
    std::string error;
    const figuras::Dibujante* d = figuras::Dibujante_cargado(error);
    if (d == nullptr) {
        std::fprintf(stderr, "sin dibujante: %s\n", error.c_str());
        std::abort();
    }
    return *d;
}

// 0xRRGGBB del píxel que cubre el punto lógico (x, y) de una trama de escala 1.
inline figuras::Color Pixel(const figuras::Trama_argb& t, double x, double y) {
    const int px = std::clamp(int(std::floor(x)), 0, t.ancho - 1);
    const int py = std::clamp(int(std::floor(y)), 0, t.alto - 1);
    std::uint32_t argb;
    std::memcpy(&argb, t.datos.data() + std::size_t(py) * std::size_t(t.paso) + std::size_t(px) * 4, 4);
    return argb & 0xFFFFFF;
}

inline bool Parecido(figuras::Color a, figuras::Color b, int tolerancia = 40) {
    for (int corrimiento : {0, 8, 16})
        if (std::abs(int((a >> corrimiento) & 0xFF) - int((b >> corrimiento) & 0xFF)) > tolerancia)
            return false;
    return true;
}

// Píxeles de la caja que son tinta (más oscuros que la rejilla).
inline int Tinta_en(const figuras::Trama_argb& t, const figuras::Caja& c) {
    int n = 0;
    for (int y = int(c.y); y < int(std::ceil(c.abajo())); ++y)
        for (int x = int(c.x); x < int(std::ceil(c.derecha())); ++x) {
            const figuras::Color p = Pixel(t, x, y);
            n += ((p >> 16) & 0xFF) < 180 || ((p >> 8) & 0xFF) < 180 || (p & 0xFF) < 180;
        }
    return n;
}

inline int Con_color(const figuras::Trama_argb& t, const figuras::Caja& c, figuras::Color color,
                     int tolerancia = 40) {
    int n = 0;
    for (int y = int(c.y); y < int(std::ceil(c.abajo())); ++y)
        for (int x = int(c.x); x < int(std::ceil(c.derecha())); ++x) n += Parecido(Pixel(t, x, y), color, tolerancia);
    return n;
}

inline const figuras::Texto_colocado* Buscar(const std::vector<figuras::Texto_colocado>& textos,
                                             std::string_view texto) {
    for (const figuras::Texto_colocado& t : textos)
        if (t.texto == texto) return &t;
    return nullptr;
}

inline bool Se_cruzan(const figuras::Caja& a, const figuras::Caja& b) {
    return a.x < b.derecha() && b.x < a.derecha() && a.y < b.abajo() && b.y < a.abajo();
}

}  // namespace prueba_figuras
