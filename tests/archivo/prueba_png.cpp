// El PNG del gráfico: un decodificador mínimo de la prueba (con su propio CRC)
// lee lo que escribe el codificador y lo compara con la trama.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/nucleo/exportar.h"
#include "app/nucleo/png.h"
#include "app/nucleo/programa.h"
#include "nivel/descriptor_nivel.h"
#include "tests/apoyo/carpeta_temporal.h"

namespace {

// CRC-32 de PNG bit a bit (polinomio reflejado 0xEDB88320), sin tablas ni zlib.
std::uint32_t Crc_png(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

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

// Decodifica lo justo: color verdadero de 8 bits, filtro 0 en cada fila.
// Cada fallo de formato es un fallo de la prueba.
Imagen Decodificar(const std::string& png) {
    Imagen imagen;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::vector<std::string> tipos;
    std::string idat;
    std::size_t i = 8;
    while (i + 12 <= png.size()) {
        const std::uint32_t largo = Leer_32(png, i);
        const std::string tipo = png.substr(i + 4, 4);
        EXPECT_LE(i + 12 + largo, png.size());
        const std::string tipo_y_datos = png.substr(i + 4, 4 + largo);
        EXPECT_EQ(Leer_32(png, i + 8 + largo), Crc_png(tipo_y_datos)) << "CRC de " << tipo;
        const std::string datos = tipo_y_datos.substr(4);
        tipos.push_back(tipo);
        if (tipo == "IHDR") {
            EXPECT_EQ(largo, 13u);
            imagen.ancho = int(Leer_32(datos, 0));
            imagen.alto = int(Leer_32(datos, 4));
            EXPECT_EQ(datos.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
        } else if (tipo == "IDAT") {
            idat += datos;
        }
        i += 12 + largo;
    }
    EXPECT_EQ(i, png.size());
    EXPECT_EQ(tipos, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    const std::size_t fila = 1 + 3 * std::size_t(imagen.ancho);
    std::vector<unsigned char> crudo(fila * std::size_t(imagen.alto));
    uLongf largo = uLongf(crudo.size());
    EXPECT_EQ(uncompress(crudo.data(), &largo, reinterpret_cast<const Bytef*>(idat.data()),
                         uLong(idat.size())),
              Z_OK);
    EXPECT_EQ(largo, crudo.size());
    for (int y = 0; y < imagen.alto; ++y) {
        const unsigned char* p = crudo.data() + std::size_t(y) * fila;
        EXPECT_EQ(p[0], 0) << "filtro de la fila " << y;
        for (int x = 0; x < imagen.ancho; ++x) {
            const unsigned char* rgb = p + 1 + 3 * x;
            imagen.pixeles.push_back(std::uint32_t(rgb[0]) | std::uint32_t(rgb[1]) << 8 |
                                     std::uint32_t(rgb[2]) << 16);
        }
    }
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
    // El primer píxel, rojo puro, va como R G B = FF 00 00 en los datos.
    EXPECT_EQ(imagen.pixeles[0] & 0xFF, 0xFFu);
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
