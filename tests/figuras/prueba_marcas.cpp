// Marcas de los ejes y rótulos de los números: tablas de rangos con las
// marcas que un ingeniero espera leer, incluidos los bordes (rangos
// diminutos, negativos, un solo valor, sin datos).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/figuras/marcas.h"
#include "app/figuras/textos.h"

namespace {

using figuras::Rango;
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Caso_marcas {
    const char* nombre;
    Rango rango;
    int maximo;
    double paso;
    std::vector<double> marcas;
};

TEST(Marcas, PasoUnoDosCincoYMarcasDentroDelRango) {
    // The expected step is the smallest of the 1, 2, 5 series that keeps the count within
    // `maximo`. For 0 to 300 with 8 marks, 50 gives 7 and 20 would give 16; for 0 to 1 with 2
    // marks, 0.5 would already give 3, so the step is 1.
    const std::vector<Caso_marcas> casos = {
        {"porcentaje", {0, 100}, 11, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {"corrida_de_nivel", {0, 300}, 8, 50, {0, 50, 100, 150, 200, 250, 300}},
        {"bordes_fuera_de_marca", {0.5, 10.5}, 11, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"negativo", {-7.3, 2.1}, 6, 2, {-6, -4, -2, 0, 2}},
        {"cruza_el_cero", {-0.3, 0.3}, 7, 0.1, {-0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3}},
        {"diminuto", {1e-12, 5e-12}, 5, 1e-12, {1e-12, 2e-12, 3e-12, 4e-12, 5e-12}},
        {"enorme", {0, 3e7}, 7, 5e6, {0, 5e6, 1e7, 1.5e7, 2e7, 2.5e7, 3e7}},
        {"pocas_marcas", {0, 1}, 2, 1, {0, 1}},
        {"ph", {0, 14}, 8, 2, {0, 2, 4, 6, 8, 10, 12, 14}},
    };
    for (const Caso_marcas& c : casos) {
        SCOPED_TRACE(c.nombre);
        const double paso = figuras::Paso_marcas(c.rango, c.maximo);
        EXPECT_DOUBLE_EQ(paso, c.paso);
        const std::vector<double> marcas = figuras::Marcas(c.rango, paso);
        ASSERT_EQ(marcas.size(), c.marcas.size());
        // The tolerance follows the step, because the cases go from steps of 1e-12 to 5e6 and no
        // fixed margin would suit both.
        for (std::size_t i = 0; i < marcas.size(); ++i) EXPECT_NEAR(marcas[i], c.marcas[i], paso * 1e-9);
        EXPECT_LE(int(marcas.size()), c.maximo);
    }
}

TEST(Marcas, LaMarcaDelCeroEsCeroExacto) {
    // 3 · 0.1 − 0.3 no es 0 en doble precisión; la marca debe serlo, si no
    // el rótulo sale "−0.0" o "5.55·10⁻¹⁷".
    for (double v : figuras::Marcas({-0.3, 0.3}, 0.1)) {
        // Half a step is the cut: with marks 0.1 apart only the one at zero falls inside, and it
        // is compared exactly, with no tolerance.
        if (std::abs(v) < 0.05) {
            EXPECT_EQ(v, 0.0);
        }
    }
}

// Marcas answers with an empty list to a range of zero width, a NaN bound, a zero step or a span
// of 1e18 steps. Paso_marcas still returns a usable step of 1 when the range is NaN.
TEST(Marcas, RangoSinSentidoNoDaMarcas) {
    EXPECT_TRUE(figuras::Marcas({1, 1}, 0.1).empty());
    EXPECT_TRUE(figuras::Marcas({Nan, 1}, 0.1).empty());
    EXPECT_TRUE(figuras::Marcas({0, 1}, 0).empty());
    EXPECT_TRUE(figuras::Marcas({0, 1e12}, 1e-6).empty());  // demasiadas: nada, no un cuelgue
    EXPECT_EQ(figuras::Paso_marcas({Nan, Nan}, 5), 1.0);
}

// The extremes are loose numbers, as found in the data, and may arrive reversed: +Inf and −Inf are
// what a search for minimum and maximum holds before it sees a sample.
struct Caso_rango {
    const char* nombre;
    double minimo, maximo;
    Rango esperado;
};

TEST(Rango_bonito, MargenChicoYRedondoYLosBordesResueltos) {
    // A single value of 50 opens by 2.5 to either side, its 5 %, while 0 has no size to take a
    // share of and opens to −1 and 1. A NaN or infinite extreme discards both and gives 0 to 1.
    const std::vector<Caso_rango> casos = {
        {"exacto", 0, 100, {0, 100}},
        {"apenas_pasado", -0.4, 100.3, {-5, 105}},
        {"caudales", 0.013, 0.0217, {0.013, 0.022}},
        {"negativo", -7.3, 2.1, {-7.5, 2.5}},
        {"un_valor", 50, 50, {47.5, 52.5}},
        {"un_cero", 0, 0, {-1, 1}},
        {"sin_datos", Inf, -Inf, {0, 1}},
        {"nan", Nan, 3, {0, 1}},
        {"infinito", 0, Inf, {0, 1}},
    };
    for (const Caso_rango& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Rango r = figuras::Rango_bonito(c.minimo, c.maximo, 8);
        EXPECT_NEAR(r.desde, c.esperado.desde, 1e-12);
        EXPECT_NEAR(r.hasta, c.esperado.hasta, 1e-12);
        // The widened range must still fit the 8 marks it was asked for. From −5 to 105 a step of
        // 10 would give 11 marks, while 20 gives 6.
        EXPECT_LE(figuras::Marcas(r, figuras::Paso_marcas(r, 8)).size(), 8u);
    }
}

TEST(Rango_bonito, UnaVariacionDiminutaDaRotulosDistintos) {
    // Un transmisor quieto en 1 con un ruido de 1e-13: el eje se abre a una
    // milmillonésima y sus rótulos siguen siendo números distintos entre sí.
    const Rango r = figuras::Rango_bonito(1.0, 1.0 + 1e-13, 8);
    EXPECT_LE(r.desde, 1.0);
    EXPECT_GE(r.hasta, 1.0 + 1e-13);
    // The factor leaves room for rounding: neighbouring doubles near 1 are about 2e-16 apart, so a
    // width of 1e-9 can come out slightly short after the subtraction.
    EXPECT_GE(r.hasta - r.desde, 1e-9 * (1 - 1e-6));
    const double paso = figuras::Paso_marcas(r, 8);
    const std::vector<std::string> rotulos = figuras::Textos_marcas(figuras::Marcas(r, paso), paso);
    ASSERT_GE(rotulos.size(), 2u);
    EXPECT_EQ(std::set<std::string>(rotulos.begin(), rotulos.end()).size(), rotulos.size());
}

// From 1 to 1000 the decades are enough; 2 to 60 holds just one, 10, so 2, 5, 20 and 50 join it. A
// negative bound has no logarithm and gives an empty list.
TEST(Marcas_logaritmicas, DecadasYSusIntermedias) {
    EXPECT_EQ(figuras::Marcas_logaritmicas({1, 1000}, 8), (std::vector<double>{1, 10, 100, 1000}));
    EXPECT_EQ(figuras::Marcas_logaritmicas({2, 60}, 8), (std::vector<double>{2, 5, 10, 20, 50}));
    // Menos de una década: las marcas lineales.
    EXPECT_EQ(figuras::Marcas_logaritmicas({150, 450}, 8),
              (std::vector<double>{150, 200, 250, 300, 350, 400, 450}));
    EXPECT_TRUE(figuras::Marcas_logaritmicas({-1, 10}, 8).empty());
}

TEST(Unidad_tiempo, SegundosHastaTresHorasYDespuesHoras) {
    EXPECT_STREQ(figuras::Unidad_para(300).nombre, "s");
    EXPECT_STREQ(figuras::Unidad_para(3 * 3600).nombre, "s");
    EXPECT_STREQ(figuras::Unidad_para(30000).nombre, "h");
    EXPECT_EQ(figuras::Unidad_para(30000).segundos, 3600);
}

// U+2212 (menos) y U+202F (espacio fino) tal como los escribe la figura.
const std::string Menos = "\u2212", Fino = "\u202F";

struct Caso_rotulos {
    const char* nombre;
    std::vector<double> marcas;
    double paso;
    std::vector<std::string> esperados;
};

TEST(Textos_marcas, PuntoDecimalMilesYNotacionComunEnTodoElEje) {
    // Step and size of the marks decide the notation together: a step of 2e-5 gives powers of ten
    // when the largest mark is 4e-5, but five decimals when the marks are near 1. The thin space
    // appears with five digits, not with four.
    const std::vector<Caso_rotulos> casos = {
        {"decimales_del_paso", {0, 0.5, 1}, 0.5, {"0.0", "0.5", "1.0"}},
        {"dos_decimales", {0.05, 0.1}, 0.05, {"0.05", "0.10"}},
        {"enteros", {0, 50, 100}, 50, {"0", "50", "100"}},
        {"negativos_con_menos", {-0.2, 0}, 0.2, {Menos + "0.2", "0.0"}},
        {"cero_por_redondeo_sin_signo", {-1e-17, 0.1}, 0.1, {"0.0", "0.1"}},
        {"cuatro_cifras_juntas", {2500, 3000}, 500, {"2500", "3000"}},
        {"miles_con_espacio_fino", {-20000, 0, 20000}, 10000,
         {Menos + "20" + Fino + "000", "0", "20" + Fino + "000"}},
        {"diminutos", {0, 2e-5, 4e-5}, 2e-5, {"0", "2·10⁻⁵", "4·10⁻⁵"}},
        {"millones", {0, 5e6, 1e7}, 5e6, {"0", "5·10⁶", "1.0·10⁷"}},
        {"paso_fino_cerca_de_uno", {1.0, 1.00002}, 2e-5, {"1.00000", "1.00002"}},
    };
    for (const Caso_rotulos& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(figuras::Textos_marcas(c.marcas, c.paso), c.esperados);
    }
}

// Texto_valor keeps four significant figures, padding with zeros (61.10), but does not cut the
// integer part (12 346). Texto_corto drops the padding, and Con_unidad omits a unit that would
// repeat the name.
TEST(Texto_valor, CifrasSignificativasParaLeer) {
    EXPECT_EQ(figuras::Texto_valor(61.1), "61.10");
    EXPECT_EQ(figuras::Texto_valor(0.018016), "0.01802");
    EXPECT_EQ(figuras::Texto_valor(12345.6), "12" + Fino + "346");
    EXPECT_EQ(figuras::Texto_valor(-0.5), Menos + "0.5000");
    EXPECT_EQ(figuras::Texto_valor(9.9996), "10.00");  // el redondeo suma una cifra entera
    EXPECT_EQ(figuras::Texto_valor(1.5e-6), "1.500·10⁻⁶");
    EXPECT_EQ(figuras::Texto_valor(0), "0");
    EXPECT_EQ(figuras::Texto_valor(Nan), "—");
    EXPECT_EQ(figuras::Texto_corto(0.5), "0.5");
    EXPECT_EQ(figuras::Texto_corto(120), "120");
    EXPECT_EQ(figuras::Texto_corto(0.025), "0.025");
    EXPECT_EQ(figuras::Con_unidad("Nivel", "%"), "Nivel (%)");
    EXPECT_EQ(figuras::Con_unidad("pH", "pH"), "pH");
    EXPECT_EQ(figuras::Con_unidad("", "l/s"), "l/s");
}

}  // namespace
