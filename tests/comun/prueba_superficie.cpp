// Superficies de dibujo: el píxel de cada punto (15 twips por píxel), lo que
// queda fuera, el eco de cada operación, el borrado, la región cambiada y las rectas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comun/declaracion.h"
#include "comun/registro_dibujos.h"
#include "comun/superficie.h"
#include "comun/trama_fina.h"

namespace {

using comun::Superficie;
using Pixel = std::pair<int, int>;

const double Inf = std::numeric_limits<double>::infinity();
const double Nan = std::numeric_limits<double>::quiet_NaN();

// 1500 × 750 twips: 100 × 50 píxeles.
constexpr comun::Declaracion Pequena =
    comun::Fila_superficie("Grafico", 0, 0, 1500, 750, comun::Blanco);
// La gráfica de tendencia: 8775 × 1215 twips, 585 × 81 píxeles.
constexpr comun::Declaracion Tendencia =
    comun::Fila_superficie("Grafico_senal_tiempo", 0, 0, 8775, 1215, comun::Blanco);

// Píxeles que no tienen el color de fondo.
std::set<Pixel> Pintados(const Superficie& s) {
    std::set<Pixel> p;
    for (int y = 0; y < s.alto_px(); ++y)
        for (int x = 0; x < s.ancho_px(); ++x)
            if (s.pixel(x, y) != comun::Blanco) p.insert({x, y});
    return p;
}

class Dibujo : public testing::Test {
protected:
    Dibujo() {
        registro.salida = [this](std::string_view l) { eco.emplace_back(l); };
        s.tomar_region_cambiada();
        t.tomar_region_cambiada();
    }
    comun::Registro_dibujos registro;
    std::vector<std::string> eco;
    Superficie s{Pequena, &registro};
    Superficie t{Tendencia, &registro};
};

TEST_F(Dibujo, TamanoEnPixelesYFondo) {
    EXPECT_EQ(s.ancho_px(), 100);
    EXPECT_EQ(s.alto_px(), 50);
    EXPECT_EQ(t.ancho_px(), 585);
    EXPECT_EQ(t.alto_px(), 81);
    EXPECT_TRUE(Pintados(s).empty());
}

struct Caso_punto {
    double x, y;
    int px, py;  // -1: fuera de la superficie
};

class Punto : public Dibujo, public testing::WithParamInterface<Caso_punto> {};

TEST_P(Punto, PintaSoloSuPixel) {
    const Caso_punto& c = GetParam();
    const auto version = s.version();
    s.punto(c.x, c.y, comun::Rojo);
    const comun::Rectangulo_px r = s.tomar_region_cambiada();
    if (c.px < 0) {
        EXPECT_TRUE(Pintados(s).empty());
        EXPECT_TRUE(r.vacio());
        EXPECT_EQ(s.version(), version);
        return;
    }
    EXPECT_EQ(Pintados(s), (std::set<Pixel>{{c.px, c.py}}));
    EXPECT_EQ(s.pixel(c.px, c.py), comun::Rojo);
    EXPECT_EQ(r.x0, c.px);
    EXPECT_EQ(r.y0, c.py);
    EXPECT_EQ(r.x1, c.px + 1);
    EXPECT_EQ(r.y1, c.py + 1);
    EXPECT_GT(s.version(), version);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Punto,
    testing::Values(Caso_punto{0, 0, 0, 0}, Caso_punto{14.99, 0, 0, 0}, Caso_punto{15, 0, 1, 0},
                    Caso_punto{29.9, 44.9, 1, 2}, Caso_punto{750, 375, 50, 25},
                    Caso_punto{1499.9, 749.9, 99, 49},
                    // En precisión simple 14.9999999 ya es 15: píxel 1.
                    Caso_punto{14.9999999, 0, 1, 0},
                    Caso_punto{-0.01, 0, -1, -1}, Caso_punto{-15, 5, -1, -1},
                    Caso_punto{1500, 0, -1, -1}, Caso_punto{0, 750, -1, -1},
                    Caso_punto{5, -0.5, -1, -1}, Caso_punto{-1e30, 5, -1, -1},
                    Caso_punto{3e38, 5, -1, -1}, Caso_punto{5, 3e38, -1, -1},
                    Caso_punto{-3e38, -3e38, -1, -1}));

TEST_F(Dibujo, SinColorPintaEnNegro) {
    s.punto(100, 100);
    EXPECT_EQ(s.pixel(6, 6), comun::Negro);
    EXPECT_EQ(eco, (std::vector<std::string>{"Grafico PSet 100 100 0"}));
}

TEST_F(Dibujo, CoordenadasSinValorNoDibujanNiHacenEco) {
    const auto version = s.version();
    for (double v : {Nan, Inf, -Inf, 1e39, -1e300}) {
        s.punto(v, 10);
        s.punto(10, v, comun::Rojo);
        s.recta(v, 10, 20, 30);
        s.recta(10, v, 20, 30);
        s.recta(10, 10, v, 30);
        s.recta(10, 10, 20, v);
    }
    EXPECT_TRUE(eco.empty());
    EXPECT_TRUE(Pintados(s).empty());
    EXPECT_TRUE(s.tomar_region_cambiada().vacio());
    EXPECT_EQ(s.version(), version);
}

TEST_F(Dibujo, EcoConElFormatoExacto) {
    t.punto(4387.5, 607.5, 255);
    t.punto(0.1, 1178.55, 0xFF0000);
    t.punto(-20, 3e6);               // fuera: no se ve, pero la operación se anuncia
    t.punto(1e-7, 123456789, 0xFF00FF);
    t.recta(263, 0, 263, 1215);
    t.recta(0, 606, 8775, 606);
    t.recta(0, -15, 1500, -15);      // entera fuera de la superficie
    t.borrar();
    s.punto(1.5, 2.25, 0);
    const std::vector<std::string> esperado = {
        "Grafico_senal_tiempo PSet 4387.5 607.5 255",
        "Grafico_senal_tiempo PSet 0.100000001 1178.55005 16711680",
        "Grafico_senal_tiempo PSet -20 3000000 0",
        "Grafico_senal_tiempo PSet 1.00000001e-07 123456792 16711935",
        "Grafico_senal_tiempo Line 263 0 263 1215 0",
        "Grafico_senal_tiempo Line 0 606 8775 606 0",
        "Grafico_senal_tiempo Line 0 -15 1500 -15 0",
        "Grafico_senal_tiempo Cls",
        "Grafico PSet 1.5 2.25 0",
    };
    EXPECT_EQ(eco, esperado);
}

TEST_F(Dibujo, SinEcoEncendidoNoSeAnuncia) {
    registro.salida = nullptr;
    s.punto(10, 10);
    s.recta(0, 0, 100, 100);
    s.borrar();
    EXPECT_TRUE(eco.empty());
}

TEST_F(Dibujo, ClsBorraTodoYMarcaTodo) {
    s.punto(10, 10);
    s.punto(1000, 700, comun::Azul);
    s.recta(0, 300, 1500, 300);
    s.tomar_region_cambiada();
    const auto version = s.version();
    s.borrar();
    EXPECT_TRUE(Pintados(s).empty());
    const comun::Rectangulo_px r = s.tomar_region_cambiada();
    EXPECT_EQ(r.x0, 0);
    EXPECT_EQ(r.y0, 0);
    EXPECT_EQ(r.x1, 100);
    EXPECT_EQ(r.y1, 50);
    EXPECT_GT(s.version(), version);
    EXPECT_EQ(eco.back(), "Grafico Cls");
}

TEST_F(Dibujo, RegionCambiadaEsElRectanguloDeLoPintado) {
    s.punto(150, 75);    // píxel (10, 5)
    s.punto(450, 600);   // píxel (30, 40)
    comun::Rectangulo_px r = s.tomar_region_cambiada();
    EXPECT_EQ(r.x0, 10);
    EXPECT_EQ(r.y0, 5);
    EXPECT_EQ(r.x1, 31);
    EXPECT_EQ(r.y1, 41);
    EXPECT_TRUE(s.tomar_region_cambiada().vacio()) << "tomarla la vacía";
    // Repetir un punto igual o pintar con el fondo no cambia ningún píxel.
    const auto version = s.version();
    s.punto(150, 75);
    s.punto(900, 300, comun::Blanco);
    EXPECT_TRUE(s.tomar_region_cambiada().vacio());
    EXPECT_EQ(s.version(), version);
    EXPECT_EQ(eco.size(), 4u) << "aun así cada operación se anuncia";
}

// Las rectas de la cuadrícula y la de media escala de la gráfica de tendencia.
TEST_F(Dibujo, RectaVerticalPintaUnaColumnaEntera) {
    t.recta(263, 0, 263, 1215);  // 263 / 15 = 17,53: columna 17, filas 0 a 80
    std::set<Pixel> esperado;
    for (int y = 0; y < 81; ++y) esperado.insert({17, y});
    EXPECT_EQ(Pintados(t), esperado);
    const comun::Rectangulo_px r = t.tomar_region_cambiada();
    EXPECT_EQ(r.x0, 17);
    EXPECT_EQ(r.x1, 18);
    EXPECT_EQ(r.y0, 0);
    EXPECT_EQ(r.y1, 81);
}

TEST_F(Dibujo, RectaHorizontalPintaUnaFilaEntera) {
    t.recta(8775, 606, 0, 606);  // de derecha a izquierda; 606 / 15 = 40,4: fila 40
    std::set<Pixel> esperado;
    for (int x = 0; x < 585; ++x) esperado.insert({x, 40});
    EXPECT_EQ(Pintados(t), esperado);
    t.borrar();
    t.recta(0, 606, 8775, 606);
    EXPECT_EQ(Pintados(t), esperado);
}

// La rejilla se repinta en cada tic: un punto de color sobre una recta de la
// rejilla queda tapado al repintarla, uno fuera de ella sigue a la vista, y
// tras borrar la superficie la recta vuelve a pintarse entera.
TEST_F(Dibujo, RepintarUnaRectaTapaLoQueCayoSobreElla) {
    t.recta(263, 0, 263, 1215);
    t.recta(0, 606, 8775, 606);
    t.punto(263, 300, comun::Rojo);   // sobre la vertical: píxel (17, 20)
    t.punto(4000, 606, comun::Azul);  // sobre la horizontal: píxel (266, 40)
    t.punto(4000, 300, comun::Rojo);  // fuera de las dos
    t.punto(263, 900);                // negro sobre la vertical: nada que tapar
    t.recta(263, 0, 263, 1215);
    t.recta(0, 606, 8775, 606);
    EXPECT_EQ(t.pixel(17, 20), comun::Negro);
    EXPECT_EQ(t.pixel(266, 40), comun::Negro);
    EXPECT_EQ(t.pixel(266, 20), comun::Rojo);
    t.borrar();
    t.recta(263, 0, 263, 1215);
    for (int y = 0; y < 81; ++y) EXPECT_EQ(t.pixel(17, y), comun::Negro) << y;
}

TEST_F(Dibujo, RectaEnParteFueraSeRecorta) {
    t.recta(263, -5000, 263, 300);  // hasta la fila 300 / 15 = 20 inclusive
    std::set<Pixel> esperado;
    for (int y = 0; y <= 20; ++y) esperado.insert({17, y});
    EXPECT_EQ(Pintados(t), esperado);
}

TEST_F(Dibujo, RectaFueraDeLaSuperficieNoPinta) {
    const auto version = t.version();
    t.recta(0, -15, 8775, -15);
    t.recta(8775, 0, 8775, 1215);  // el borde derecho ya es la columna 585, fuera
    t.recta(-1, 0, -1, 1215);
    t.recta(-100, -100, -1, -1);
    EXPECT_TRUE(Pintados(t).empty());
    EXPECT_EQ(t.version(), version);
    t.recta(8774.99, 0, 8774.99, 1215);
    EXPECT_EQ(Pintados(t).size(), 81u);
    EXPECT_EQ(Pintados(t).begin()->first, 584);
}

TEST_F(Dibujo, RectaDiagonalUnPixelPorColumnaDeExtremoAExtremo) {
    s.recta(0, 0, 1485, 735);  // de (0, 0) a (99, 49) en píxeles
    const std::set<Pixel> p = Pintados(s);
    ASSERT_EQ(p.size(), 100u);
    int anterior_y = 0;
    for (int x = 0; x < 100; ++x) {
        int cuantos = 0, y_col = -1;
        for (const Pixel& q : p)
            if (q.first == x) ++cuantos, y_col = q.second;
        ASSERT_EQ(cuantos, 1) << "columna " << x;
        EXPECT_GE(y_col, anterior_y);
        EXPECT_LE(std::fabs(y_col - x * 49.0 / 99.0), 0.5 + 1e-9) << "columna " << x;
        anterior_y = y_col;
    }
    EXPECT_TRUE(p.count({0, 0}));
    EXPECT_TRUE(p.count({99, 49}));
}

TEST_F(Dibujo, UnPuntoComoRecta) {
    s.recta(160, 170, 160, 170);
    EXPECT_EQ(Pintados(s), (std::set<Pixel>{{10, 11}}));
}

// Extremos enormes (cabe en float, no en la trama): la parte visible es la
// misma que la de una recta corta.
TEST_F(Dibujo, RectasEnormesHorizontalYVertical) {
    s.recta(-3e38, 7, 3e38, 7);
    std::set<Pixel> fila0;
    for (int x = 0; x < 100; ++x) fila0.insert({x, 0});
    EXPECT_EQ(Pintados(s), fila0);
    s.borrar();
    s.recta(1499, 3e38, 1499, -3e38);
    std::set<Pixel> columna99;
    for (int y = 0; y < 50; ++y) columna99.insert({99, y});
    EXPECT_EQ(Pintados(s), columna99);
}

TEST_F(Dibujo, RectaEnormeCasiVertical) {
    // Cruza y = 0 en x = 79.4028 − 2.5037e-9 · 2.6657e9 ≈ 72.73 twips y baja
    // hasta y = 750 moviéndose menos de 1e-20 twips: la columna 72.73 / 15 → 4.
    s.recta(79.4028244f, -4.25293777e+24f, -2.66566579e+09f, 1.69863664e+33f);
    std::set<Pixel> columna4;
    for (int y = 0; y < 50; ++y) columna4.insert({4, y});
    EXPECT_EQ(Pintados(s), columna4);
}

TEST_F(Dibujo, RectasEnormesAlAzarTerminanYPintanComoMuchoUnaRecta) {
    registro.salida = nullptr;
    std::mt19937 azar(12345);
    std::uniform_real_distribution<double> exponente(0.0, 38.5), signo(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        double c[4];
        for (double& v : c) v = signo(azar) * std::pow(10.0, exponente(azar));
        s.borrar();
        s.recta(c[0], c[1], c[2], c[3]);
        // Una recta de Bresenham dentro de 100 × 50 tiene a lo sumo 100 píxeles.
        ASSERT_LE(Pintados(s).size(), 100u)
            << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
    }
}

TEST(Superficie_fina, OtraEscalaDeTwipsPorPixel) {
    Superficie fina(Pequena, nullptr, 7.5);
    EXPECT_EQ(fina.ancho_px(), 200);
    EXPECT_EQ(fina.alto_px(), 100);
    fina.punto(15, 7.5);
    EXPECT_EQ(fina.pixel(2, 1), comun::Negro);
}

}  // namespace

// Un gráfico de tendencia como el de pH: la rejilla entera en el mismo orden
// en cada tic y cuatro trazas que la cruzan, con la trama fina encendida. En
// el último píxel fino de cada píxel grueso la trama fina debe ser la gruesa,
// tic tras tic: una recta de la rejilla que un punto tapó y que cualquiera de
// las dos tramas diera por intacta sin volver a trazarla haría que difieran.
TEST(Superficie_trama_fina, LaRejillaRepetidaConTrazasQueLaCruzanCoincideConLaGruesa) {
    Superficie s{Tendencia, nullptr};
    s.llevar_trama_fina();
    const comun::Trama_fina& fina = *s.trama_fina();
    const int f = comun::Trama_fina::Factor;
    for (int tic = 1; tic <= 400; ++tic) {
        for (int x = 263; x <= 8775; x += 263) s.recta(x, 0.0, x, 1215.0);
        s.recta(0.0, 606.0, 8775.0, 606.0);
        const double X = 8775.0 * tic / 400.0;
        s.punto(X, 606.0 + 500.0 * std::sin(tic / 9.0), comun::Rojo);
        s.punto(X, 606.0 + 300.0 * std::cos(tic / 5.0), comun::Azul);
        s.punto(X, 606.0, comun::Negro);
        s.punto(X, 1215.0 * (tic % 7) / 7.0, comun::Violeta);
        if (tic % 20 != 0) continue;
        for (int n = 0; n < s.alto_px(); ++n)
            for (int m = 0; m < s.ancho_px(); ++m)
                ASSERT_EQ(fina.pixel(f * m + f - 1, f * n + f - 1), s.pixel(m, n))
                    << "tic " << tic << ", píxel " << m << ", " << n;
    }
}

namespace {

// Sin rasterizar, la superficie anuncia y cuenta lo mismo que rasterizando
// (el eco de "dibujos si" y los borrados que siguen las corridas) y su trama
// no cambia.
TEST(Sin_rasterizar, ElMismoEcoYLosMismosBorradosSinTocarLaTrama) {
    std::vector<std::string> eco_con, eco_sin;
    comun::Registro_dibujos con, sin;
    con.salida = [&](std::string_view l) { eco_con.emplace_back(l); };
    sin.salida = [&](std::string_view l) { eco_sin.emplace_back(l); };
    Superficie a(Pequena, &con), b(Pequena, &sin);
    b.dejar_de_rasterizar();
    const std::vector<std::uint32_t> fondo = b.pixeles();
    for (Superficie* s : {&a, &b}) {
        s->recta(0, 0, 1500, 750);
        s->recta(0, 300, 1500, 300);
        s->recta(0, 300, 1500, 300);  // la rejilla que se repinta
        s->punto(15, 15, 0x0000FF);
        s->punto(Nan, 15);
        s->borrar();
        s->recta(30, 0, 30, 750);
    }
    EXPECT_EQ(eco_con, eco_sin);
    EXPECT_EQ(a.borrados(), 1u);
    EXPECT_EQ(b.borrados(), 1u);
    EXPECT_FALSE(Pintados(a).empty());
    EXPECT_EQ(b.pixeles(), fondo);
}

}  // namespace
