// Las funciones matemáticas propias frente a un cálculo independiente en
// precisión extendida (expl, logl, powl, log10l de la biblioteca de C, con 11
// bits más de mantisa): el error, en unidades del último lugar del double, y
// los casos especiales de C.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "comun/matematica.h"

namespace {

// Error de y respecto del valor exacto (aproximado por referencia) en ulp.
double Error_en_ulp(double y, long double referencia) {
    const double cercano = double(referencia);
    const double ulp = std::nextafter(std::fabs(cercano), HUGE_VAL) - std::fabs(cercano);
    return double(std::fabs((long double)y - referencia) / (long double)ulp);
}

struct Caso_funcion {
    const char* nombre;
    std::function<double(double)> propia;
    std::function<long double(long double)> referencia;
    double desde, hasta;  // muestras uniformes en el logaritmo de x, o en x si desde < 0
    double tope_ulp;
};

class Precision : public testing::TestWithParam<Caso_funcion> {};

TEST_P(Precision, ErrorAcotado) {
    const Caso_funcion& c = GetParam();
    std::mt19937_64 azar(11);
    std::uniform_real_distribution<double> u(c.desde, c.hasta);
    double peor = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double x = c.desde < 0 ? u(azar) : std::exp2(u(azar));
        const double e = Error_en_ulp(c.propia(x), c.referencia((long double)x));
        if (e > peor) peor = e;
        if (e > c.tope_ulp) {
            ADD_FAILURE() << c.nombre << "(" << x << "): " << e << " ulp";
            return;
        }
    }
    RecordProperty("peor_ulp", std::to_string(peor));
}

INSTANTIATE_TEST_SUITE_P(
    Funciones, Precision,
    testing::Values(
        Caso_funcion{"Exp", comun::Exp, [](long double x) { return expl(x); }, -700.0, 700.0, 0.52},
        Caso_funcion{"Log", comun::Log, [](long double x) { return logl(x); }, 1e-300, 1e300, 0.52},
        // Cerca de 1 el resultado es chico y el error relativo de Log pesa más:
        // hasta poco más de 1 ulp, como el log10 de la biblioteca de Debian.
        Caso_funcion{"Log10", comun::Log10, [](long double x) { return log10l(x); }, -1020.0,
                     1020.0, 1.5},
        // Los exponentes de las válvulas: 50^(x) con x entre -1 y 0.
        Caso_funcion{"Pow50", [](double x) { return comun::Pow(50.0, x); },
                     [](long double x) { return powl(50.0L, x); }, -1.0, 0.0, 0.52},
        Caso_funcion{"Pow", [](double x) { return comun::Pow(x, 1.0 / 3.0); },
                     [](long double x) { return powl(x, (long double)(1.0 / 3.0)); }, 1e-300, 1e300,
                     0.52}),
    [](const testing::TestParamInfo<Caso_funcion>& i) { return std::string(i.param.nombre); });

TEST(Matematica, CasosEspecialesComoC) {
    const double inf = HUGE_VAL;
    EXPECT_EQ(comun::Log10(0.0), -inf);
    EXPECT_EQ(comun::Log10(-0.0), -inf);
    EXPECT_TRUE(std::isnan(comun::Log10(-1.0)));
    EXPECT_EQ(comun::Log10(inf), inf);
    EXPECT_TRUE(std::isnan(comun::Log10(std::nan(""))));
    EXPECT_EQ(comun::Log10(1.0), 0.0);
    EXPECT_NEAR(comun::Log10(4.9406564584124654e-324), -323.30621534311580, 1e-12);  // subnormal
    EXPECT_EQ(comun::Log(1.0), 0.0);
    EXPECT_EQ(comun::Log(0.0), -inf);
    EXPECT_EQ(comun::Exp(0.0), 1.0);
    EXPECT_EQ(comun::Exp(-inf), 0.0);
    EXPECT_EQ(comun::Exp(710.0), inf);
    EXPECT_EQ(comun::Pow(50.0, 0.0), 1.0);
    EXPECT_EQ(comun::Pow(50.0, -1.0), 0.02);
    EXPECT_EQ(comun::Pow(0.0, 2.0), 0.0);
    EXPECT_EQ(comun::Pow(-2.0, 3.0), -8.0);
    EXPECT_TRUE(std::isnan(comun::Pow(-2.0, 0.5)));
}

TEST(Matematica, PotenciasDeDiezExactasEnLog10) {
    // pH de una concentración redonda: 10^-7 da 7, sin restos en el último bit.
    for (int k = -22; k <= 22; ++k) EXPECT_EQ(comun::Log10(std::pow(10.0, k)), double(k)) << k;
}

}  // namespace
