// Lo que la interfaz usa sin dibujar: píxel ↔ valor, la celda bajo el ratón,
// el valor que lee el cursor, la mejor celda y el formato por la extensión.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/figuras/composicion.h"
#include "app/figuras/formato.h"

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

TEST(Eje_compuesto, PixelYValorIdaYVuelta) {
    figuras::Eje_compuesto lineal;
    lineal.rango = {-20, 80};
    lineal.pixel_desde = 700;  // el eje vertical crece hacia arriba
    lineal.pixel_hasta = 100;
    figuras::Eje_compuesto logaritmico = lineal;
    logaritmico.rango = {0.1, 1000};
    logaritmico.logaritmico = true;
    EXPECT_DOUBLE_EQ(lineal.pixel(-20), 700);
    EXPECT_DOUBLE_EQ(lineal.pixel(80), 100);
    EXPECT_DOUBLE_EQ(lineal.pixel(30), 400);
    EXPECT_NEAR(logaritmico.pixel(10), 400, 1e-9);  // dos décadas de cuatro
    for (double v : {-20.0, -3.7, 0.0, 55.5, 80.0, 200.0})
        EXPECT_NEAR(lineal.valor(lineal.pixel(v)), v, 1e-12);
    for (double p : {100.0, 333.3, 700.0, 900.0}) EXPECT_NEAR(lineal.pixel(lineal.valor(p)), p, 1e-9);
    for (double v : {0.1, 0.37, 42.0, 1000.0})
        EXPECT_NEAR(logaritmico.valor(logaritmico.pixel(v)), v, v * 1e-12);
}

TEST(Composicion_mapa, CeldaBajoElRatonConLaFilaCeroAbajo) {
    figuras::Composicion_mapa c;
    c.area = {100, 50, 300, 200};  // 3 columnas de 100, 2 filas de 100
    c.columnas = 3;
    c.filas = 2;
    struct Caso {
        double x, y;
        std::optional<figuras::Celda> celda;
    };
    const std::vector<Caso> casos = {
        {100, 50, figuras::Celda{0, 1}},    // arriba a la izquierda: la fila de arriba
        {150, 249.9, figuras::Celda{0, 0}}, // abajo
        {399.9, 150, figuras::Celda{2, 0}},
        {250, 149.9, figuras::Celda{1, 1}},
        {99.9, 100, std::nullopt},
        {400, 100, std::nullopt},  // el borde derecho ya es afuera
        {200, 250, std::nullopt},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y));
        EXPECT_EQ(c.celda_en(k.x, k.y), k.celda);
    }
    // La caja de cada celda contiene su centro y vuelve a la misma celda.
    for (std::size_t j = 0; j < c.filas; ++j) {
        for (std::size_t i = 0; i < c.columnas; ++i) {
            const figuras::Caja caja = c.caja_de({i, j});
            EXPECT_EQ(c.celda_en(caja.x + caja.ancho / 2, caja.y + caja.alto / 2), (figuras::Celda{i, j}));
        }
    }
}

TEST(Leer_en, LaMuestraMasCercanaONada) {
    const std::vector<double> t = {0, 1, 2, 3, 4};
    const std::vector<double> v = {10, 20, Nan, 40, 50};
    figuras::Serie s;
    s.tiempos = t;
    s.valores = v;
    struct Caso {
        double t;
        std::optional<double> valor;
    };
    const std::vector<Caso> casos = {
        {0, 10},   {0.4, 10}, {0.5, 10},  // empate: la anterior
        {0.6, 20}, {1.4, 20}, {1.6, std::nullopt},  // la más cercana es un hueco
        {3.5, 40}, {4, 50},   {4.01, std::nullopt}, {-0.01, std::nullopt}, {Nan, std::nullopt},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.t);
        const std::optional<figuras::Lectura> l = figuras::Leer_en(s, k.t);
        ASSERT_EQ(l.has_value(), k.valor.has_value());
        if (l) {
            EXPECT_EQ(l->valor, *k.valor);
        }
    }
    EXPECT_EQ(figuras::Leer_en(s, 3.2)->tiempo, 3);  // el tiempo de la muestra, no el del cursor
    EXPECT_FALSE(figuras::Leer_en(figuras::Serie{}, 0).has_value());
}

TEST(Mejor_celda, MenorOMayorEntreLasQueTienenValor) {
    figuras::Mapa_calor m;
    m.x.valores = {1, 2, 3};
    m.y.valores = {10, 20};
    m.valores = {5, Nan, 7,
                 2, 9, 2};  // fila 1: el 2 repetido, gana el primero
    EXPECT_EQ(figuras::Mejor_celda(m), (figuras::Celda{0, 1}));
    m.menor_es_mejor = false;
    EXPECT_EQ(figuras::Mejor_celda(m), (figuras::Celda{1, 1}));
    m.valores.assign(6, Nan);
    EXPECT_FALSE(figuras::Mejor_celda(m).has_value());
}

TEST(Formato_de_ruta, LaExtensionDecideYLasDemasSonUnError) {
    struct Caso {
        const char* ruta;
        std::optional<figuras::Formato> formato;
    };
    const std::vector<Caso> casos = {
        {"informe.png", figuras::Formato::Png},
        {"/tmp/a.b/informe.SVG", figuras::Formato::Svg},
        {"informe.Pdf", figuras::Formato::Pdf},
        {"informe.jpg", std::nullopt},
        {"informe", std::nullopt},
        {"carpeta.png/informe", std::nullopt},
        {".png", std::nullopt},  // un archivo oculto sin extensión
        {"informe.png.txt", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        figuras::Formato f = figuras::Formato::Png;
        std::string error;
        EXPECT_EQ(figuras::Formato_de_ruta(c.ruta, f, error), c.formato.has_value());
        if (c.formato) {
            EXPECT_EQ(f, *c.formato);
        } else {
            EXPECT_NE(error.find(".png, .svg o .pdf"), std::string::npos) << error;
        }
    }
}

}  // namespace
