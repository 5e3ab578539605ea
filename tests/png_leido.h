// Un PNG leído de vuelta con el lector de Cairo (otro camino que el que lo
// escribe), para las pruebas que comparan sus píxeles.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace prueba {

struct Png_leido {
    int ancho = 0, alto = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB fila a fila
};

namespace detalle {
struct Lectura {
    const std::string* bytes;
    std::size_t posicion = 0;
};
inline cairo_status_t Leer(void* cierre, unsigned char* datos, unsigned int largo) {
    auto* l = static_cast<Lectura*>(cierre);
    if (l->posicion + largo > l->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    l->bytes->copy(reinterpret_cast<char*>(datos), largo, l->posicion);
    l->posicion += largo;
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace detalle

// Un PNG que no se puede leer es un fallo de la prueba.
inline Png_leido Leer_png(const std::string& png) {
    Png_leido leido;
    detalle::Lectura lectura{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(detalle::Leer, &lectura);
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        leido.ancho = cairo_image_surface_get_width(s);
        leido.alto = cairo_image_surface_get_height(s);
        const unsigned char* datos = cairo_image_surface_get_data(s);
        const std::size_t paso = std::size_t(cairo_image_surface_get_stride(s));
        for (int y = 0; y < leido.alto; ++y)
            for (int x = 0; x < leido.ancho; ++x) {
                std::uint32_t v;
                std::memcpy(&v, datos + std::size_t(y) * paso + 4 * std::size_t(x), 4);
                leido.rgb.push_back(v & 0xFFFFFF);
            }
    }
    cairo_surface_destroy(s);
    return leido;
}

}  // namespace prueba
