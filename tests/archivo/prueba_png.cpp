// El PNG del gráfico: lo escribe Cairo en la biblioteca de figuras; la prueba
// lo vuelve a leer (cabecera a mano, píxeles con el lector de PNG de Cairo,
// que es otro camino que el que escribe) y lo compara con la trama.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/nucleo/exportar.h"
#include "app/nucleo/png.h"
#include "app/nucleo/programa.h"
#include "carpeta_temporal.h"

namespace {

std::uint32_t leer_32(const std::string& s, std::size_t i) {
    return std::uint32_t(static_cast<unsigned char>(s[i])) << 24 |
           std::uint32_t(static_cast<unsigned char>(s[i + 1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(s[i + 2])) << 8 |
           std::uint32_t(static_cast<unsigned char>(s[i + 3]));
}

struct Imagen {
    int ancho = 0, alto = 0;
    std::vector<std::uint32_t> pixeles;  // 0x00BBGGRR, como la superficie
};

struct Lectura {
    const std::string* bytes;
    std::size_t posicion = 0;
};

cairo_status_t leer(void* cierre, unsigned char* datos, unsigned int largo) {
    auto* l = static_cast<Lectura*>(cierre);
    if (l->posicion + largo > l->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    l->bytes->copy(reinterpret_cast<char*>(datos), largo, l->posicion);
    l->posicion += largo;
    return CAIRO_STATUS_SUCCESS;
}

// Firma y cabecera: color verdadero de 8 bits sin alfa ni entrelazado, como
// escribía el programa antes; después los píxeles.
Imagen decodificar(const std::string& png) {
    Imagen imagen;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    if (png.size() < 33) return imagen;
    EXPECT_EQ(png.substr(24, 5), std::string("\x08\x02\x00\x00\x00", 5)) << "profundidad y tipo";
    Lectura lectura{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(leer, &lectura);
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        imagen.ancho = cairo_image_surface_get_width(s);
        imagen.alto = cairo_image_surface_get_height(s);
        EXPECT_EQ(std::uint32_t(imagen.ancho), leer_32(png, 16));
        EXPECT_EQ(std::uint32_t(imagen.alto), leer_32(png, 20));
        const unsigned char* datos = cairo_image_surface_get_data(s);
        const int paso = cairo_image_surface_get_stride(s);
        for (int y = 0; y < imagen.alto; ++y) {
            const auto* fila = reinterpret_cast<const std::uint32_t*>(datos + std::size_t(y) * paso);
            for (int x = 0; x < imagen.ancho; ++x) {
                const std::uint32_t rgb = fila[x];  // 0x??RRGGBB de Cairo
                imagen.pixeles.push_back((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
            }
        }
    }
    cairo_surface_destroy(s);
    return imagen;
}

TEST(Png, TramaPequenaConCadaCanalEnSuLugar) {
    // Rojo es 0x0000FF en la superficie y debe salir como R = 255.
    const std::vector<std::uint32_t> trama = {0x0000FF, 0x00FF00, 0xFF0000,
                                              0x000000, 0xFFFFFF, 0x123456};
    std::string png, error;
    ASSERT_TRUE(app::Codificar_png(3, 2, trama.data(), png, error)) << error;
    const Imagen imagen = decodificar(png);
    EXPECT_EQ(imagen.ancho, 3);
    EXPECT_EQ(imagen.alto, 2);
    EXPECT_EQ(imagen.pixeles, trama);
}

TEST(Png, TramaVaciaEsUnError) {
    std::string png, error;
    EXPECT_FALSE(app::Codificar_png(0, 5, nullptr, png, error));
    EXPECT_FALSE(error.empty());
}

TEST(Png, ElGraficoDeUnaCorridaSeGuardaTalComoEstaDibujado) {
    app::Programa p;
    comun::Temporizador& t2 = p.nivel()->temporizador("Timer2");
    for (int i = 0; i < 120; ++i) t2.al_vencer();
    prueba::Carpeta_temporal carpeta;
    std::string error;
    ASSERT_TRUE(app::Guardar_grafico(p, app::Cual::Nivel, carpeta / "nivel.png", error)) << error;
    const Imagen imagen = decodificar(prueba::Leer_archivo(carpeta / "nivel.png"));
    const comun::Superficie& g = p.nivel()->superficie("Grafico");
    EXPECT_EQ(imagen.ancho, g.ancho_px());
    EXPECT_EQ(imagen.alto, g.alto_px());
    EXPECT_EQ(imagen.pixeles, g.pixeles());
    // No es una trama en blanco: la rejilla y las trazas están.
    std::size_t rojos = 0;
    for (std::uint32_t px : imagen.pixeles) rojos += px == comun::Rojo;
    EXPECT_GT(rojos, 0u);
}

}  // namespace
