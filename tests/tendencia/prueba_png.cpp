// El PNG del gráfico: lo escribe Cairo en la biblioteca de figuras; la prueba
// lo vuelve a leer (cabecera a mano, píxeles con el lector de PNG de Cairo,
// que es otro camino que el que escribe) y lo compara con la trama.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/nucleo/programa/exportar.h"
#include "app/nucleo/tendencia/png.h"
#include "app/nucleo/programa/programa.h"
#include "nivel/descriptor_nivel.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/png_leido.h"

namespace {

std::uint32_t Leer_32(const std::string& s, std::size_t i) {
    return std::uint32_t(static_cast<unsigned char>(s[i])) << 24 |
           std::uint32_t(static_cast<unsigned char>(s[i + 1])) << 16 |
           std::uint32_t(static_cast<unsigned char>(s[i + 2])) << 8 |
           std::uint32_t(static_cast<unsigned char>(s[i + 3]));
}

struct Imagen {
    int ancho = 0, alto = 0;
    std::vector<std::uint32_t> pixeles;  // 0x00BBGGRR, como la superficie
};

// Firma y cabecera: color verdadero de 8 bits sin alfa ni entrelazado, como
// escribía el programa antes; después los píxeles.
Imagen Decodificar(const std::string& png) {
    Imagen imagen;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    if (png.size() < 33) return imagen;
    EXPECT_EQ(png.substr(24, 5), std::string("\x08\x02\x00\x00\x00", 5)) << "profundidad y tipo";
    const prueba::Png_leido leido = prueba::Leer_png(png);
    imagen.ancho = leido.ancho;
    imagen.alto = leido.alto;
    EXPECT_EQ(std::uint32_t(imagen.ancho), Leer_32(png, 16));
    EXPECT_EQ(std::uint32_t(imagen.alto), Leer_32(png, 20));
    for (std::uint32_t rgb : leido.rgb)
        imagen.pixeles.push_back((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
    return imagen;
}

TEST(Png, TramaPequenaConCadaCanalEnSuLugar) {
    // Rojo es 0x0000FF en la superficie y debe salir como R = 255.
    const std::vector<std::uint32_t> trama = {0x0000FF, 0x00FF00, 0xFF0000,
                                              0x000000, 0xFFFFFF, 0x123456};
    std::string png, error;
    ASSERT_TRUE(app::Codificar_png(3, 2, trama.data(), png, error)) << error;
    const Imagen imagen = Decodificar(png);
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
    comun::Temporizador& t2 = p.ventana(nivel::Descriptor_nivel)->temporizador("Timer2");
    for (int i = 0; i < 120; ++i) t2.al_vencer();
    prueba::Carpeta_temporal carpeta;
    std::string error;
    ASSERT_TRUE(app::Guardar_grafico(p, nivel::Descriptor_nivel, carpeta / "nivel.png", error)) << error;
    const Imagen imagen = Decodificar(prueba::Leer_archivo(carpeta / "nivel.png"));
    const comun::Superficie& g = p.ventana(nivel::Descriptor_nivel)->superficie("Grafico");
    EXPECT_EQ(imagen.ancho, g.ancho_px());
    EXPECT_EQ(imagen.alto, g.alto_px());
    EXPECT_EQ(imagen.pixeles, g.pixeles());
    // No es una trama en blanco: la rejilla y las trazas están.
    std::size_t rojos = 0;
    for (std::uint32_t px : imagen.pixeles) rojos += px == comun::Rojo;
    EXPECT_GT(rojos, 0u);
}

}  // namespace
