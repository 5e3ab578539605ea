// La incertidumbre de K, τ y θ que da la covarianza del ajuste, contra lo que
// de verdad varían: la misma planta sintética con 150 sorteos de ruido
// distintos, identificada cada vez; la desviación estándar de lo ajustado
// entre sorteos es la que la covarianza de un solo ajuste debe predecir. Y
// el aviso cuando τ o θ caen bajo dos periodos de muestreo.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/sintonia/identificacion.h"
#include "serie_sintetica.h"

namespace {

struct Momentos {
    double suma = 0.0, suma2 = 0.0;
    int n = 0;
    void sumar(double x) {
        suma += x;
        suma2 += x * x;
        ++n;
    }
    double media() const { return suma / n; }
    double desviacion() const { return std::sqrt((suma2 - suma * suma / n) / (n - 1)); }
};

struct Caso_incertidumbre {
    const char* nombre;
    prueba::Planta_sintetica planta;
};

void PrintTo(const Caso_incertidumbre& c, std::ostream* os) { *os << c.nombre; }

class Incertidumbre_del_ajuste : public ::testing::TestWithParam<Caso_incertidumbre> {};

// Con 150 sorteos la desviación entre sorteos se conoce a ±6 %; la
// covarianza linealizada la predice dentro de 20 %.
constexpr int Sorteos = 150;

TEST_P(Incertidumbre_del_ajuste, PrediceLoQueVariaEntreSorteos) {
    const prueba::Planta_sintetica& p = GetParam().planta;
    Momentos K, tau, theta, dK, dtau, dtheta;
    for (unsigned long semilla = 1; semilla <= Sorteos; ++semilla) {
        const auto r = sintonia::Identificar(prueba::Serie(p, semilla));
        ASSERT_TRUE(r) << r.mensaje;
        ASSERT_TRUE(r.valor->incertidumbre.has_value());
        K.sumar(r.valor->modelo.K);
        tau.sumar(r.valor->modelo.tau);
        theta.sumar(r.valor->modelo.theta);
        dK.sumar(r.valor->incertidumbre->K);
        dtau.sumar(r.valor->incertidumbre->tau);
        dtheta.sumar(r.valor->incertidumbre->theta);
    }
    EXPECT_NEAR(dK.media(), K.desviacion(), 0.2 * K.desviacion());
    EXPECT_NEAR(dtau.media(), tau.desviacion(), 0.2 * tau.desviacion());
    EXPECT_NEAR(dtheta.media(), theta.desviacion(), 0.2 * theta.desviacion());
    // Y el ajuste no está sesgado más allá de su incertidumbre.
    EXPECT_NEAR(K.media(), p.K, 3.0 * K.desviacion() / std::sqrt(double(Sorteos)));
    EXPECT_NEAR(tau.media(), p.tau, 3.0 * tau.desviacion() / std::sqrt(double(Sorteos)) + 0.01 * p.tau);
}

INSTANTIATE_TEST_SUITE_P(
    Sintonia, Incertidumbre_del_ajuste,
    ::testing::Values(
        Caso_incertidumbre{"lento_con_tiempo_muerto",
                           {1.5, 40.0, 7.3, 30.0, 20.0, 30.0, 50.0, 400.0, 0.6}},
        Caso_incertidumbre{"ganancia_negativa_ruidosa",
                           {-2.0, 15.0, 4.6, 70.0, 40.0, 50.0, 30.0, 200.0, 1.5}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Sin ruido la suma de cuadrados es 0 y la incertidumbre también; con ruido
// crece con su desviación: el doble de ruido, el doble de incertidumbre.
TEST(Incertidumbre, CreceConElRuido) {
    prueba::Planta_sintetica p{1.5, 40.0, 7.3, 30.0, 20.0, 30.0, 50.0, 400.0, 0.5};
    const auto uno = sintonia::Identificar(prueba::Serie(p, 7));
    p.sigma = 1.0;
    const auto dos = sintonia::Identificar(prueba::Serie(p, 7));
    ASSERT_TRUE(uno && dos);
    EXPECT_NEAR(dos.valor->incertidumbre->K / uno.valor->incertidumbre->K, 2.0, 0.15);
    EXPECT_NEAR(dos.valor->incertidumbre->tau / uno.valor->incertidumbre->tau, 2.0, 0.15);
}

TEST(Aviso_muestreo, SoloConTauOThetaBajoDosPeriodos) {
    sintonia::Modelo_fopdt m;
    m.K = 1.0;
    m.tau = 30.0;
    m.theta = 5.0;
    EXPECT_EQ(sintonia::Aviso_muestreo(m, 1.0), "");
    m.theta = 1.5;
    const std::string theta = sintonia::Aviso_muestreo(m, 1.0);
    EXPECT_NE(theta.find("θ = 1.5 s es menor que dos periodos de muestreo (2 s)"), std::string::npos)
        << theta;
    m.tau = 1.0;
    const std::string ambos = sintonia::Aviso_muestreo(m, 1.0);
    EXPECT_NE(ambos.find("θ = 1.5 s y τ = 1 s son menores"), std::string::npos) << ambos;
    m.theta = 5.0;
    EXPECT_EQ(sintonia::Aviso_muestreo(m, 0.25), "");
}

}  // namespace
