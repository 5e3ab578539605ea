// El mapa de calor dibujado: colores de la escala en cada celda, las celdas
// sin valor rayadas, la mejor celda señalada y nombrada, la barra rotulada y
// la celda bajo cada píxel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/figuras/paleta.h"
#include "trama_de_prueba.h"

namespace {

using namespace prueba_figuras;
using figuras::Caja;
using figuras::Celda;
using figuras::Composicion_mapa;
using figuras::Mapa_calor;
using figuras::Trama_argb;

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Ganancia × tiempo integral con valores no equiespaciados, una corrida
// inestable y el mínimo en (Kc = 2, Ti = 60 s).
Mapa_calor Mapa_de_prueba() {
    Mapa_calor m;
    m.titulo = "Mapa de sintonía";
    m.x = {"Ganancia Kc", "", {0.5, 1, 2, 5}, {}};
    m.y = {"Tiempo integral Ti", "s", {10, 60, 300}, {}};
    m.valores = {400, 300, Nan, Nan,   // Ti = 10 s: con Kc alto, inestable
                 350, 200, 120, 180,   // Ti = 60 s
                 600, 500, 450, 420};  // Ti = 300 s
    m.indicador = "IAE";
    m.unidad = "% · s";
    return m;
}

Trama_argb Dibujar(const Mapa_calor& m, Composicion_mapa& c) {
    Trama_argb t;
    std::string error;
    EXPECT_TRUE(Dibujante().trama(m, figuras::Lienzo{}, t, &c, error)) << error;
    return t;
}

TEST(Mapa, CeldasDeColorRayadasLaMejorYLaBarra) {
    const Mapa_calor m = Mapa_de_prueba();
    Composicion_mapa c;
    const Trama_argb t = Dibujar(m, c);
    ASSERT_EQ(c.columnas, 4u);
    ASSERT_EQ(c.filas, 3u);
    ASSERT_TRUE(c.mejor.has_value());
    EXPECT_EQ(*c.mejor, (Celda{2, 1}));

    // Un punto de cada celda lejos de su texto y de sus bordes.
    const auto muestra = [&](Celda celda) {
        const Caja k = c.caja_de(celda);
        return Pixel(t, k.x + k.ancho * 0.12, k.y + k.alto * 0.2);
    };
    // El menor valor con el color del principio de la escala, el mayor con el del final.
    EXPECT_TRUE(Parecido(muestra({2, 1}), figuras::Color_escala(0), 12));
    EXPECT_TRUE(Parecido(muestra({0, 2}), figuras::Color_escala(1), 12));
    // Sin valor: gris rayado, que no es ningún color de la escala.
    const Caja sin_valor = c.caja_de({3, 0});
    int grises = 0, de_escala = 0;
    for (double fy = 0.1; fy < 0.9; fy += 0.05)
        for (double fx = 0.1; fx < 0.9; fx += 0.05) {
            const figuras::Color p = Pixel(t, sin_valor.x + fx * sin_valor.ancho, sin_valor.y + fy * sin_valor.alto);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            grises += std::abs(r - g) < 6 && std::abs(g - b) < 6;
            for (int i = 0; i <= 20; ++i) de_escala += Parecido(p, figuras::Color_escala(i / 20.0), 6);
        }
    EXPECT_GT(grises, 250);
    EXPECT_EQ(de_escala, 0);
    std::set<figuras::Color> tonos;
    for (double fx = 0.1; fx < 0.9; fx += 0.02) tonos.insert(Pixel(t, sin_valor.x + fx * sin_valor.ancho, sin_valor.y + sin_valor.alto / 2));
    EXPECT_GE(tonos.size(), 2u) << "rayado, no un gris liso";
    // La mejor celda con su contorno oscuro; la de al lado no lo tiene.
    const Caja mejor = c.caja_de(*c.mejor);
    EXPECT_TRUE(Parecido(Pixel(t, mejor.x + 2, mejor.y + mejor.alto / 3), 0x1A1A1A, 30));
    const Caja vecina = c.caja_de({1, 1});
    EXPECT_FALSE(Parecido(Pixel(t, vecina.x + 3, vecina.y + vecina.alto / 3), 0x1A1A1A, 30));
    // La barra: de abajo (el menor) hacia arriba (el mayor).
    EXPECT_TRUE(Parecido(Pixel(t, c.barra.x + c.barra.ancho / 2, c.barra.abajo() - 2), figuras::Color_escala(0), 12));
    EXPECT_TRUE(Parecido(Pixel(t, c.barra.x + c.barra.ancho / 2, c.barra.y + 2), figuras::Color_escala(1), 12));
    EXPECT_NEAR(c.escala.rango.desde, 120, 1e-9);
    EXPECT_NEAR(c.escala.rango.hasta, 600, 1e-9);

    // Los textos: el indicador en la barra, los parámetros, la nota de la
    // mejor celda y la de las celdas sin valor, y un valor escrito en su celda.
    for (const char* texto : {"IAE (% · s)", "Ganancia Kc", "Tiempo integral Ti (s)", "0.5", "300",
                              "Mejor: Ganancia Kc = 2; Tiempo integral Ti = 60 s → IAE = 120.0 % · s",
                              "sin valor (corrida fallida o inestable)", "450"}) {
        const figuras::Texto_colocado* x = Buscar(c.textos, texto);
        ASSERT_NE(x, nullptr) << texto;
        EXPECT_GT(Tinta_en(t, x->caja), 10) << texto;
    }
}

TEST(Mapa, CadaPixelDeLaGrillaEsDeSuCelda) {
    const Mapa_calor m = Mapa_de_prueba();
    Composicion_mapa c;
    std::string error;
    ASSERT_TRUE(Dibujante().componer(m, figuras::Lienzo{}, c, error)) << error;
    for (std::size_t j = 0; j < c.filas; ++j)
        for (std::size_t i = 0; i < c.columnas; ++i) {
            const Caja k = c.caja_de({i, j});
            for (double f : {0.01, 0.5, 0.99}) EXPECT_EQ(c.celda_en(k.x + f * k.ancho, k.y + f * k.alto), (Celda{i, j}));
        }
    // La fila de abajo es la de Ti = 10 s.
    EXPECT_EQ(c.celda_en(c.area.x + 1, c.area.abajo() - 1), (Celda{0, 0}));
    EXPECT_FALSE(c.celda_en(c.barra.x + 1, c.barra.y + 1).has_value());
}

TEST(Mapa, MuchasCeldasSaltanRotulosYNoEscribenValores) {
    Mapa_calor m;
    for (int i = 0; i < 60; ++i) m.x.valores.push_back(0.1 * (i + 1));
    for (int j = 0; j < 40; ++j) m.y.valores.push_back(5.0 * (j + 1));
    for (int k = 0; k < 60 * 40; ++k) m.valores.push_back(1 + k % 97);
    m.x.rotulo = "Kc";
    m.y.rotulo = "Ti";
    Composicion_mapa c;
    std::string error;
    ASSERT_TRUE(Dibujante().componer(m, figuras::Lienzo{}, c, error)) << error;
    std::vector<figuras::Texto_colocado> debajo;
    for (const figuras::Texto_colocado& x : c.textos) {
        EXPECT_FALSE(Se_cruzan(x.caja, c.area)) << x.texto << ": sin valores en celdas tan chicas";
        if (x.caja.y >= c.area.abajo() && x.texto != "Kc") debajo.push_back(x);
    }
    EXPECT_LT(debajo.size(), 60u);
    EXPECT_GE(debajo.size(), 5u);
    for (std::size_t i = 1; i < debajo.size(); ++i) EXPECT_FALSE(Se_cruzan(debajo[i - 1].caja, debajo[i].caja));
}

TEST(Mapa, EscalaLogaritmicaCuandoLosValoresAbarcanDecadas) {
    Mapa_calor m = Mapa_de_prueba();
    m.valores = {1, 10, 100, 1000, 2, 20, 200, 2000, 5, 50, 500, 5000};
    Composicion_mapa c;
    std::string error;
    ASSERT_TRUE(Dibujante().componer(m, figuras::Lienzo{}, c, error)) << error;
    EXPECT_TRUE(c.escala.logaritmico);
    EXPECT_NEAR(c.escala.pixel(100), (c.escala.pixel(1) + c.escala.pixel(10000)) / 2, 1e-6);
    m.escala = figuras::Escala_color::Lineal;
    ASSERT_TRUE(Dibujante().componer(m, figuras::Lienzo{}, c, error)) << error;
    EXPECT_FALSE(c.escala.logaritmico);
}

TEST(Mapa, UnMapaMalFormadoEsUnErrorClaro) {
    struct Caso {
        const char* nombre;
        Mapa_calor m;
        const char* motivo;
    };
    Mapa_calor sin_celdas;
    Mapa_calor corto = Mapa_de_prueba();
    corto.valores.pop_back();
    Mapa_calor textos = Mapa_de_prueba();
    textos.x.textos = {"0.5"};
    Mapa_calor senalada = Mapa_de_prueba();
    senalada.senalada = Celda{4, 0};
    const std::vector<Caso> casos = {
        {"sin_celdas", sin_celdas, "no tiene celdas"},
        {"valores_de_menos", corto, "11 valores para 4 × 3 celdas"},
        {"textos_de_menos", textos, "1 textos para 4 valores"},
        {"senalada_afuera", senalada, "fuera del mapa"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        std::string error, bytes;
        EXPECT_FALSE(Dibujante().archivo(k.m, figuras::Formato::Svg, figuras::Lienzo{}, bytes, error));
        EXPECT_NE(error.find(k.motivo), std::string::npos) << error;
    }
}

}  // namespace
