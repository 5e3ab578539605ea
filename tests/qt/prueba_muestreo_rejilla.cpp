// El muestreo de la trama fina con la rejilla ajustada: a cualquier escala,
// una línea de un píxel de 15 twips cubre redondear(escala) píxeles de
// pantalla dondequiera que caiga, corrida a lo sumo un píxel; a escala entera
// el muestreo es el de siempre (el último fino de cada píxel), y lo que no es
// línea se muestrea igual que sin ajuste.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/qt/controles/muestreo_rejilla.h"

namespace prueba_gui {
namespace {

using app::qt::Muestreo;
using app::qt::Tramo;

constexpr int Factor = 4;

std::vector<int> Sin_ajuste(int finos, int pantalla, double escala) {
    return Muestreo(finos, pantalla, escala, Factor, {});
}

// Píxeles de pantalla que muestran un fino de [desde, hasta).
int Cubiertos(const std::vector<int>& m, const Tramo& t) {
    int n = 0;
    for (int f : m) n += f >= t.desde && f < t.hasta;
    return n;
}

TEST(Muestreo_rejilla, SinLineasCadaPixelTomaElUltimoFinoQueCubre) {
    const std::vector<int> m = Sin_ajuste(40, 20, 2.0);  // 10 gruesos, 2 px de pantalla cada uno
    for (int p = 0; p < 20; ++p) EXPECT_EQ(m[p], 2 * p + 1);
    const std::vector<int> r = Sin_ajuste(40, 13, 1.25);
    EXPECT_EQ(r.front(), 3);  // ⌈4 / 1,25⌉ − 1
    EXPECT_EQ(r.back(), 39);  // acotado al último fino
}

// Líneas de la rejilla a distancias que no son múltiplo de nada (cada
// 17,5 píxeles de 15 twips, como la de pH), a muchas escalas.
TEST(Muestreo_rejilla, CadaLineaDeUnSoloGrosorATodaEscala) {
    const int gruesos = 585, finos = gruesos * Factor;
    std::vector<Tramo> lineas;
    for (int i = 1; 70 * i + 4 <= finos; ++i)
        lineas.push_back({70 * i + i % 4, 70 * i + i % 4 + Factor});
    for (double escala = 1.0; escala <= 4.0; escala += 0.0625 + 1e-4) {
        SCOPED_TRACE(escala);
        const int pantalla = int(std::ceil(gruesos * escala));
        const std::vector<int> base = Sin_ajuste(finos, pantalla, escala);
        const std::vector<int> m = Muestreo(finos, pantalla, escala, Factor, lineas);
        ASSERT_EQ(m.size(), base.size());
        const int grosor = std::max(1, int(std::lround(escala)));
        for (const Tramo& t : lineas) EXPECT_EQ(Cubiertos(m, t), grosor) << t.desde;
        int cambiados = 0;
        for (std::size_t p = 0; p < m.size(); ++p) {
            if (p > 0) {
                ASSERT_LE(m[p - 1], m[p]) << p;  // sigue en orden
            }
            if (m[p] == base[p]) continue;
            ++cambiados;
            // Solo cambian píxeles junto a una línea, y a un fino de ella.
            bool junto = false;
            for (const Tramo& t : lineas) junto = junto || (m[p] >= t.desde - 1 && m[p] <= t.hasta);
            EXPECT_TRUE(junto) << p;
        }
        // A lo sumo un píxel por línea (y a escala entera, ninguno).
        EXPECT_LE(cambiados, int(lineas.size()));
        if (escala == std::floor(escala)) {
            EXPECT_EQ(m, base);
        }
    }
}

TEST(Muestreo_rejilla, LineasEnLosBordesYPegadas) {
    // Una línea en el primer fino y otra en el último, y dos casi pegadas: el
    // ajuste no se sale de la imagen ni mete una línea en la otra.
    const int finos = 400;
    const std::vector<Tramo> lineas = {{0, 4}, {100, 104}, {106, 110}, {396, 400}};
    for (double escala : {1.3, 1.7, 2.4, 2.5, 3.2}) {
        SCOPED_TRACE(escala);
        const int pantalla = int(std::ceil(finos / double(Factor) * escala));
        const std::vector<int> m = Muestreo(finos, pantalla, escala, Factor, lineas);
        for (std::size_t p = 1; p < m.size(); ++p) ASSERT_LE(m[p - 1], m[p]);
        for (const Tramo& t : lineas) {
            const int n = Cubiertos(m, t);
            EXPECT_GE(n, 1) << t.desde;
            EXPECT_LE(n, int(std::ceil(escala))) << t.desde;
        }
        EXPECT_EQ(Cubiertos(m, lineas[0]), int(std::lround(escala)));
        EXPECT_EQ(Cubiertos(m, lineas[3]), int(std::lround(escala)));
    }
}

TEST(Muestreo_rejilla, LineaEsLaQueRecorreCasiTodaLaTrama) {
    using app::qt::Columna_es_linea;
    using app::qt::Fila_es_linea;
    using app::qt::Tramos;
    const int ancho = 64, alto = 32;
    const std::uint32_t fondo = 0xFFFFFF;
    std::vector<std::uint32_t> trama(std::size_t(ancho * alto), fondo);
    for (int y = 0; y < alto; ++y) trama[std::size_t(y * ancho + 10)] = 0;      // línea entera
    for (int y = 0; y < alto - 4; ++y) trama[std::size_t(y * ancho + 11)] = 0;  // casi entera
    for (int y = 0; y < alto / 2; ++y) trama[std::size_t(y * ancho + 30)] = 0;  // media: traza
    for (int x = 0; x < ancho; ++x) trama[std::size_t(5 * ancho + x)] = 0xFF;   // fila roja
    std::vector<char> columnas(ancho), filas(alto);
    for (int x = 0; x < ancho; ++x)
        columnas[std::size_t(x)] = Columna_es_linea(trama.data(), ancho, alto, x, fondo);
    for (int y = 0; y < alto; ++y)
        filas[std::size_t(y)] = Fila_es_linea(trama.data(), ancho, alto, y, fondo);
    const std::vector<Tramo> x = Tramos(columnas), y = Tramos(filas);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0].desde, 10);
    EXPECT_EQ(x[0].hasta, 12);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_EQ(y[0].desde, 5);
    EXPECT_EQ(y[0].hasta, 6);
}

}  // namespace
}  // namespace prueba_gui
