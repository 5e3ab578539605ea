// Números del registro de estado: una asignación sin valor finito no cambia
// nada, y la variante simple guarda en 32 bits.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "comun/numero.h"

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double Nan = std::numeric_limits<double>::quiet_NaN();

class Sin_valor : public testing::TestWithParam<double> {};

TEST_P(Sin_valor, NumeroConservaSuValor) {
    comun::Numero n;
    EXPECT_EQ(double(n), 0.0) << "sin asignar cuenta como 0";
    n = GetParam();
    EXPECT_EQ(double(n), 0.0);
    n = 12.5;
    // The first rejected assignment met a number still at 0; this one follows 12.5, so a reset to
    // 0 would show here but not above.
    n = GetParam();
    EXPECT_EQ(double(n), 12.5);
}

TEST_P(Sin_valor, NumeroSimpleConservaSuValor) {
    comun::Numero_simple n;
    EXPECT_EQ(double(n), 0.0);
    n = 0.25;
    n = GetParam();
    EXPECT_EQ(double(n), 0.25);
}

// The two NaN differ only in their sign bit. A NaN does not even equal itself, so the tests
// compare the kept value, not the parameter.
INSTANTIATE_TEST_SUITE_P(Valores, Sin_valor, testing::Values(Nan, -Nan, Inf, -Inf));

TEST(Numero, ElResultadoDeUnaCuentaSinValorNoEntra) {
    comun::Numero n;
    n = 3.0;
    const double cero = 0.0;
    n = double(n) / cero;  // infinito
    EXPECT_EQ(double(n), 3.0);
    n = cero / cero;  // NaN
    EXPECT_EQ(double(n), 3.0);
    n = DBL_MAX * 2.0;
    EXPECT_EQ(double(n), 3.0);
    n = -DBL_MAX;
    EXPECT_EQ(double(n), -DBL_MAX);
    n = 4.9406564584124654e-324;  // subnormal, pero finito
    EXPECT_EQ(double(n), 4.9406564584124654e-324);
}

TEST(Numero_simple, GuardaEnPrecisionSimple) {
    comun::Numero_simple n;
    // Between 0.25 and 0.5 a float moves in steps of 2^-25: 0.29 × 2^25 = 9730785.28, which rounds
    // to 9730785.
    n = 0.29;
    // 0.29 en 32 bits: 9730785 / 2^25.
    EXPECT_EQ(double(n), 0.28999999165534973);
    EXPECT_EQ(double(n), 9730785.0 / 33554432.0);
    n = -607.5;
    EXPECT_EQ(double(n), -607.5);
    n = double(FLT_MAX);
    EXPECT_EQ(double(n), double(FLT_MAX));
}

TEST(Numero_simple, LoQueNoCabeEnFloatNoEntra) {
    comun::Numero_simple n;
    n = 1.5;
    // Finite as a double but above FLT_MAX, about 3.4e38, so it has no finite value in 32 bits and
    // 1.5 must stay.
    n = 1e39;
    EXPECT_EQ(double(n), 1.5);
    n = -1e300;
    EXPECT_EQ(double(n), 1.5);
}

}  // namespace
