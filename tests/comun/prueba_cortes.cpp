// Cortes decimales, signo, milisegundos enteros de los temporizadores y paso
// a precisión simple.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "comun/numeros.h"

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double Nan = std::numeric_limits<double>::quiet_NaN();

// Shared by the three cut suites: lugares is the number of decimals kept.
struct Caso_corte {
    double x;
    int lugares;
    double esperado;  // -0.0 donde el corte deja un cero negativo
};

// Igualdad que también distingue el signo del cero.
void Igual_con_signo(double obtenido, double esperado) {
    // This comparison alone would accept 0 for -0, hence the check of the sign bit below.
    EXPECT_EQ(obtenido, esperado);
    EXPECT_EQ(std::signbit(obtenido), std::signbit(esperado)) << "signo del cero";
}

// Cada producto x·10^n es el double que resulta, no el decimal exacto: así
// 1.005·100 = 100.49999999999999 y 0.29·100 = 28.999999999999996.
class Redondear : public testing::TestWithParam<Caso_corte> {};
// Adds 0.5 to x·10^n, cuts toward zero and divides back. For -0.0127 with 3 places: -12.7 + 0.5 =
// -12.2, cut to -12, gives -0.012. Negative halves therefore also go up: -0.125 with 2 places
// gives -0.12. The fixture shares its name with the function, so the call needs comun::.
TEST_P(Redondear, MitadHaciaArribaConCorteHaciaCero) {
    Igual_con_signo(comun::Redondear(GetParam().x, GetParam().lugares), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Redondear,
    testing::Values(Caso_corte{0.0127, 3, 0.013}, Caso_corte{0.1655, 3, 0.166},
                    Caso_corte{-0.0127, 3, -0.012}, Caso_corte{-0.0004, 3, 0.0},
                    Caso_corte{1.005, 2, 1.0}, Caso_corte{0.125, 2, 0.13},
                    Caso_corte{-0.125, 2, -0.12},
                    // -0.6 + 0.5 = -0.0999…: Fix da -0 y la división lo conserva.
                    Caso_corte{-0.0006, 3, -0.0},
                    Caso_corte{0.5, 0, 1.0}, Caso_corte{-0.5, 0, 0.0}, Caso_corte{-1.5, 0, -1.0},
                    Caso_corte{2.5, 0, 3.0}, Caso_corte{49.995, 2, 50.0},
                    Caso_corte{33.333333, 2, 33.33}, Caso_corte{66.666666, 2, 66.67},
                    Caso_corte{50.0, 2, 50.0}, Caso_corte{0.0, 2, 0.0},
                    Caso_corte{-0.0, 2, 0.0}));

class Truncar : public testing::TestWithParam<Caso_corte> {};
// With no 0.5 added, the sign survives a cut to zero: -0.001·100 = -0.1 gives -0. The 1e300 case
// would not fit any 64-bit integer, so the cut has to be made in floating point.
TEST_P(Truncar, CorteHaciaCero) {
    Igual_con_signo(comun::Truncar(GetParam().x, GetParam().lugares), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Truncar,
    testing::Values(Caso_corte{0.0199, 2, 0.01}, Caso_corte{-0.0199, 2, -0.01},
                    Caso_corte{0.99999, 4, 0.9999}, Caso_corte{0.29, 2, 0.28},
                    Caso_corte{-0.29, 2, -0.28}, Caso_corte{0.57, 2, 0.56},
                    Caso_corte{12.3456, 2, 12.34}, Caso_corte{7.12345678, 4, 7.1234},
                    Caso_corte{100.0, 2, 100.0}, Caso_corte{0.001, 2, 0.0},
                    Caso_corte{-0.001, 2, -0.0}, Caso_corte{-0.0, 4, -0.0},
                    Caso_corte{1e300, 0, 1e300}));

class Cortar_hacia_abajo : public testing::TestWithParam<Caso_corte> {};
// Differs from Truncar only below zero: -0.0199·100 = -1.99 goes down to -2, not to -1. Even
// -1e-300 falls a whole step, to -0.01, while an exact -3 stays put.
TEST_P(Cortar_hacia_abajo, CorteHaciaMenosInfinito) {
    Igual_con_signo(comun::Cortar_hacia_abajo(GetParam().x, GetParam().lugares),
                    GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Cortar_hacia_abajo,
    testing::Values(Caso_corte{-2.7, 0, -3.0}, Caso_corte{2.7, 0, 2.0},
                    Caso_corte{-0.0199, 2, -0.02}, Caso_corte{0.0199, 2, 0.01},
                    Caso_corte{-1e-300, 2, -0.01}, Caso_corte{0.29, 2, 0.28},
                    Caso_corte{-0.0, 2, -0.0}, Caso_corte{-3.0, 0, -3.0}));

struct Caso_signo {
    double x;
    double esperado;
};
class Signo : public testing::TestWithParam<Caso_signo> {};
// There is no tolerance around zero: the smallest subnormal already gives 1. NaN is neither above
// nor below zero and gives 0.
TEST_P(Signo, MenosUnoCeroOUno) {
    EXPECT_EQ(comun::Signo(GetParam().x), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Signo,
    testing::Values(Caso_signo{-3, -1}, Caso_signo{0, 0}, Caso_signo{-0.0, 0},
                    Caso_signo{1e-300, 1}, Caso_signo{-1e-300, -1},
                    Caso_signo{4.9406564584124654e-324, 1}, Caso_signo{Inf, 1},
                    Caso_signo{-Inf, -1}, Caso_signo{Nan, 0}, Caso_signo{2.5, 1}));

// esperado has 64 bits, wider than the upper limit of 2147483647, so a result beyond that limit
// would show up as it is.
struct Caso_ms {
    double ms;
    std::int64_t esperado;
};
class Milisegundos_enteros : public testing::TestWithParam<Caso_ms> {};
// Ties go to the even neighbour: 100.5 gives 100 and 101.5 gives 102. The result is held between 0
// and 2147483647, so negatives and NaN give 0, and 2147483647.5, whose even neighbour would be
// 2147483648, stays at the limit.
TEST_P(Milisegundos_enteros, MasCercanoConEmpatesAlPar) {
    EXPECT_EQ(comun::Milisegundos_enteros(GetParam().ms), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, Milisegundos_enteros,
    testing::Values(Caso_ms{500, 500}, Caso_ms{100.5, 100}, Caso_ms{101.5, 102}, Caso_ms{0, 0},
                    Caso_ms{-0.0, 0}, Caso_ms{0.5, 0}, Caso_ms{1.5, 2}, Caso_ms{2.5, 2},
                    Caso_ms{105.4, 105}, Caso_ms{105.6, 106},
                    // El double inmediatamente por debajo de 0.5: sumar 0.5 y
                    // cortar daría 1.
                    Caso_ms{0.49999999999999994, 0},
                    Caso_ms{-0.4, 0}, Caso_ms{-1, 0}, Caso_ms{-100.5, 0}, Caso_ms{-1e300, 0},
                    Caso_ms{Nan, 0}, Caso_ms{2147483647, 2147483647},
                    Caso_ms{2147483647.4, 2147483647}, Caso_ms{2147483647.5, 2147483647},
                    Caso_ms{2147483648.0, 2147483647}, Caso_ms{1e12, 2147483647},
                    Caso_ms{1e300, 2147483647}, Caso_ms{DBL_MAX, 2147483647}));

struct Caso_simple {
    double x;
    bool cabe;
};
class A_simple : public testing::TestWithParam<Caso_simple> {};
TEST_P(A_simple, SoloValoresFinitosQueCabenEnFloat) {
    // A mark that is no expected result: if it is still there after a refusal, the destination was
    // not touched.
    float f = -123.0f;
    const bool cabe = comun::A_simple(GetParam().x, f);
    EXPECT_EQ(cabe, GetParam().cabe);
    if (cabe) {
        // Fitting does not mean being exact: 0.1 is accepted and stored as its nearest float.
        EXPECT_EQ(f, static_cast<float>(GetParam().x));
    } else {
        EXPECT_EQ(f, -123.0f) << "sin valor, el destino no cambia";
    }
}
// Only the upper end limits what fits: FLT_MAX passes and 1e39 does not, but 1e-50, too small for
// a float, is accepted and becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, A_simple,
    testing::Values(Caso_simple{0.1, true}, Caso_simple{-607.5, true},
                    Caso_simple{double(FLT_MAX), true}, Caso_simple{-double(FLT_MAX), true},
                    Caso_simple{1e39, false}, Caso_simple{-1e39, false}, Caso_simple{1e300, false},
                    Caso_simple{Inf, false}, Caso_simple{-Inf, false}, Caso_simple{Nan, false},
                    Caso_simple{1e-50, true}));

}  // namespace
