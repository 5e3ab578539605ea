// El texto de un indicador: seis cifras significativas (derivadas a mano),
// sin valor, infinito y los extremos del redondeo.
#include <gtest/gtest.h>

#include <cmath>

#include "app/nucleo/indicadores/texto_valor.h"

namespace {

TEST(Texto_valor_indicador, SeisCifrasSignificativas) {
    EXPECT_EQ(app::Texto_valor_indicador(3143.9618864940649), "3143.96");
    EXPECT_EQ(app::Texto_valor_indicador(90955.526272880248), "90955.5");
    EXPECT_EQ(app::Texto_valor_indicador(107), "107");
    EXPECT_EQ(app::Texto_valor_indicador(0.00123456789), "0.00123457");
    // Redondear es Fix(x · 10^n + 0,5): un negativo sube hacia cero.
    EXPECT_EQ(app::Texto_valor_indicador(-12.3456789), "-12.3456");
    EXPECT_EQ(app::Texto_valor_indicador(1000000.4), "1000000");  // 0 decimales como poco
    EXPECT_EQ(app::Texto_valor_indicador(100000.04), "100000");   // justo en una potencia de 10
    EXPECT_EQ(app::Texto_valor_indicador(0.0), "0");
}

TEST(Texto_valor_indicador, SinValorEInfinito) {
    EXPECT_EQ(app::Texto_valor_indicador(std::nan("")), "\u2014");
    EXPECT_EQ(app::Texto_valor_indicador(HUGE_VAL), "\u221E");
    EXPECT_EQ(app::Texto_valor_indicador(-HUGE_VAL), "\u2212\u221E");
}

}  // namespace
