// Los dos acumuladores de los indicadores, con sucesiones escritas a mano.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/nucleo/integral_error.h"
#include "app/nucleo/recorrido_valvula.h"

namespace {

struct Caso_valvula {
    const char* nombre;
    double inicial;
    std::vector<double> posiciones;
    double recorrido;
    std::uint64_t inversiones;
};

class Valvula : public ::testing::TestWithParam<Caso_valvula> {};

TEST_P(Valvula, RecorridoEInversiones) {
    const Caso_valvula& c = GetParam();
    app::Recorrido_valvula v(c.inicial);
    for (double p : c.posiciones) v.agregar(p);
    EXPECT_DOUBLE_EQ(v.recorrido(), c.recorrido);
    EXPECT_EQ(v.inversiones(), c.inversiones);
}

const double Inf = std::numeric_limits<double>::infinity();
const double Nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Sucesiones, Valvula,
    ::testing::Values(
        Caso_valvula{"sin_muestras", 30, {}, 0, 0},
        Caso_valvula{"quieta", 30, {30, 30, 30}, 0, 0},
        Caso_valvula{"sube_desde_la_referencia", 0, {10, 20}, 20, 0},
        // El primer movimiento de la corrida nunca es una inversión, vaya hacia
        // donde vaya.
        Caso_valvula{"primer_movimiento_baja", 50, {40, 30}, 20, 0},
        Caso_valvula{"sube_y_baja", 0, {10, 5}, 15, 1},
        // Un tic quieto entre dos movimientos no borra el sentido.
        Caso_valvula{"sube_queda_baja", 0, {10, 10, 10, 5}, 15, 1},
        Caso_valvula{"sube_queda_sube", 0, {10, 10, 20}, 20, 0},
        Caso_valvula{"zigzag", 0, {-5, 5, -5, 5}, 35, 3},
        Caso_valvula{"dos_tramos", 0, {10, 20, 15, 10, 10, 12}, 32, 2},
        // Una muestra sin valor finito no es una posición: se salta.
        Caso_valvula{"muestras_sin_valor", 0, {10, Nan, Inf, 5}, 15, 1},
        // Un salto enorme: el recorrido no se desborda a infinito (se queda en
        // lo último finito) y el sentido sigue contando.
        Caso_valvula{"salto_enorme", 0, {1.5e308, -1.5e308}, 1.5e308, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Valvula_reinicio, NuevaCorridaDesdeLaUltimaPosicionVistaYSinSentido) {
    app::Recorrido_valvula v(0);
    v.agregar(10);
    v.agregar(20);
    v.reiniciar();
    EXPECT_EQ(v.recorrido(), 0.0);
    EXPECT_EQ(v.inversiones(), 0u);
    // Baja de 20 a 15: es el primer movimiento de la corrida nueva, no una
    // inversión, y se mide desde la última posición de la anterior.
    v.agregar(15);
    EXPECT_EQ(v.recorrido(), 5.0);
    EXPECT_EQ(v.inversiones(), 0u);
    v.agregar(16);
    EXPECT_EQ(v.recorrido(), 6.0);
    EXPECT_EQ(v.inversiones(), 1u);
}

TEST(Integral_error, RectangulosDelErrorAbsolutoYCuadratico) {
    app::Integral_error i;
    for (double e : {1.0, -2.0, 3.0, 0.0, -0.5}) i.agregar(e, 1.0);
    EXPECT_EQ(i.absoluta(), 1 + 2 + 3 + 0 + 0.5);
    EXPECT_EQ(i.cuadratica(), 1 + 4 + 9 + 0 + 0.25);
    // El paso multiplica cada muestra.
    i.agregar(-4.0, 2.0);
    EXPECT_EQ(i.absoluta(), 6.5 + 8);
    EXPECT_EQ(i.cuadratica(), 14.25 + 32);
    i.reiniciar();
    EXPECT_EQ(i.absoluta(), 0.0);
    EXPECT_EQ(i.cuadratica(), 0.0);
}

TEST(Integral_error, UnaSumaQueNoQuedaFinitaNoCambiaNada) {
    app::Integral_error i;
    i.agregar(2.0, 1.0);
    // 1e200² desborda: la cuadrática se queda como estaba, la absoluta suma.
    i.agregar(1e200, 1.0);
    EXPECT_EQ(i.absoluta(), 2.0 + 1e200);
    EXPECT_EQ(i.cuadratica(), 4.0);
    i.agregar(std::numeric_limits<double>::quiet_NaN(), 1.0);
    EXPECT_EQ(i.absoluta(), 2.0 + 1e200);
    EXPECT_EQ(i.cuadratica(), 4.0);
}

}  // namespace
