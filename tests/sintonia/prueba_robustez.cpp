// Márgenes y Ms de un lazo sobre el modelo, contra cuentas hechas por otro
// camino: fórmulas cerradas de un controlador P (sin tiempo muerto, el cruce
// de fase está en Nyquist; con un tic, en cos φ = a/2), el lazo continuo
// cuando el tic es muy corto, y el lazo cerrado simulado paso a paso con la
// ley del controlador escrita como en nivel/ y ph/: con la ganancia
// multiplicada por el margen menos un poco se apaga, más un poco crece, y
// oscila con el periodo del cruce de fase.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <deque>
#include <limits>
#include <numbers>

#include "app/sintonia/robustez.h"

namespace {

using sintonia::Calcular_robustez;
using sintonia::Ley_discreta;
using sintonia::Modelo_fopdt;
using sintonia::Robustez;

constexpr double Pi = std::numbers::pi;
constexpr double Sin_integral = std::numeric_limits<double>::infinity();

Modelo_fopdt Modelo(double K, double tau, double theta) {
    Modelo_fopdt m;
    m.K = K;
    m.tau = tau;
    m.theta = theta;
    return m;
}

Robustez Calcular(const Modelo_fopdt& m, const Ley_discreta& ley) {
    auto r = Calcular_robustez(m, ley);
    EXPECT_TRUE(r) << r.mensaje;
    return r ? *r.valor : Robustez{};
}

// P sobre un primer orden sin tiempo muerto, h = 1 s: L = c/(z − a) con
// c = Kc·K·(1 − a). La fase llega a −180° en z = −1, donde |L| = c/(1 + a);
// |L| = 1 donde |z − a| = c, cos φ = (1 + a² − c²)/(2a), y la fase ahí es
// −arg(z − a). Ms: el mayor |(z − a)/(z − a + c)|, por fuerza bruta.
TEST(Robustez, P_sin_tiempo_muerto_como_a_mano) {
    const Modelo_fopdt m = Modelo(2.0, 10.0, 0.0);
    const Ley_discreta ley{1.0, Sin_integral, 0.0, 1.0};
    const double a = std::exp(-0.1);
    const double c = 2.0 * (1.0 - a);
    const Robustez r = Calcular(m, ley);

    EXPECT_NEAR(r.margen_ganancia, (1.0 + a) / c, 1e-9);
    EXPECT_NEAR(r.frecuencia_fase, Pi, 1e-9);

    const double phi = std::acos((1.0 + a * a - c * c) / (2.0 * a));
    const double fase = -std::arg(std::polar(1.0, phi) - a);
    EXPECT_NEAR(r.frecuencia_ganancia, phi, 1e-9);
    EXPECT_NEAR(r.margen_fase, 180.0 + fase * 180.0 / Pi, 1e-7);

    double ms = 0.0;
    for (int i = 0; i <= 200000; ++i) {
        const std::complex<double> z = std::polar(1.0, Pi * i / 200000.0);
        ms = std::max(ms, std::abs((z - a) / (z - a + c)));
    }
    EXPECT_NEAR(r.Ms, ms, 1e-8);
    EXPECT_EQ(r.estable, true);
}

// P con un tic de tiempo muerto (θ = h): L = c/(z(z − a)). z(z − a) es real
// y negativo donde sen φ·(2cos φ − a) = 0, cos φ = a/2, y ahí vale −1: el
// margen es 1/c.
TEST(Robustez, P_con_un_tic_muerto_como_a_mano) {
    const Modelo_fopdt m = Modelo(-1.5, 8.0, 1.0);
    const Ley_discreta ley{-2.0, Sin_integral, 0.0, 1.0};
    const double a = std::exp(-1.0 / 8.0);
    const double c = 3.0 * (1.0 - a);
    const Robustez r = Calcular(m, ley);
    EXPECT_NEAR(r.margen_ganancia, 1.0 / c, 1e-9);
    EXPECT_NEAR(r.frecuencia_fase, std::acos(a / 2.0), 1e-9);
}

// Con un tic de 0,01 s el lazo muestreado es el continuo con medio tic más
// de retardo (la retención): P sobre K e^(−θs)/(τs + 1) cruza −180° donde
// atan(ωτ) + ω(θ + h/2) = π, y el margen es √(1 + (ωτ)²)/(Kc·K). El cruce
// se busca aquí por bisección, sin la biblioteca.
TEST(Robustez, Tic_corto_da_el_lazo_continuo) {
    const double K = 1.0, tau = 10.0, theta = 2.0, Kc = 3.0, h = 0.01;
    const double retardo = theta + h / 2.0;
    double lo = 0.0, hi = Pi / retardo;
    for (int i = 0; i < 200; ++i) {
        const double w = 0.5 * (lo + hi);
        (std::atan(w * tau) + w * retardo < Pi ? lo : hi) = w;
    }
    const double w180 = 0.5 * (lo + hi);
    const double mg = std::sqrt(1.0 + w180 * tau * w180 * tau) / (Kc * K);

    const Robustez r = Calcular(Modelo(K, tau, theta), {Kc, Sin_integral, 0.0, h});
    EXPECT_NEAR(r.frecuencia_fase, w180, 1e-4 * w180);
    EXPECT_NEAR(r.margen_ganancia, mg, 1e-4 * mg);
}

// El lazo cerrado simulado como corre el programa: la planta muestreada con
// la salida retenida (el modelo integrado exactamente entre tics, con el
// retardo fraccionario), y la ley del controlador escrita como en
// nivel/controlador.cpp, con TI y TD en s. Devuelve la amplitud del error
// en el último décimo dividida por la del segundo décimo; cuenta además los
// cruces por cero del error al final para el periodo.
struct Simulacion {
    double crecimiento = 0.0;
    double periodo = 0.0;  // s, entre cruces por cero ascendentes
};

Simulacion Simular(const Modelo_fopdt& m, double Kc, double TI, double TD, double h, int pasos) {
    // Entre t_k y t_(k+1) la planta sin retardo ve u(t − θ): dos tramos.
    const int d = int(std::floor(m.theta / h));
    const double delta = m.theta - d * h;
    std::deque<double> u(std::size_t(d) + 2, 0.0);  // u[0] = u_k, u[j] = u_(k−j)
    double y = 0.0, integral = 0.0, error_anterior = 0.0;
    const auto tramo = [&](double x, double entrada, double lapso) {
        const double e = std::exp(-lapso / m.tau);
        return x * e + m.K * entrada * (1.0 - e);
    };
    std::vector<double> errores;
    for (int k = 0; k < pasos; ++k) {
        const double error = 1.0 - y;  // escalón de consigna de 1
        integral = integral + (h * error) / TI;
        const double op = Kc * ((error + integral) + (TD * (error - error_anterior)) / h);
        error_anterior = error;
        u.push_front(op);
        u.pop_back();
        // u(t − θ) en [t_k, t_k + δ) es u_(k−d−1); en [t_k + δ, t_(k+1)), u_(k−d).
        y = tramo(y, u[std::size_t(d) + 1], delta);
        y = tramo(y, u[std::size_t(d)], h - delta);
        errores.push_back(error);
    }
    const auto amplitud = [&](std::size_t desde, std::size_t hasta) {
        double maximo = 0.0;
        for (std::size_t i = desde; i < hasta; ++i) maximo = std::max(maximo, std::abs(errores[i]));
        return maximo;
    };
    const std::size_t n = errores.size();
    Simulacion s;
    s.crecimiento = amplitud(9 * n / 10, n) / amplitud(n / 10, 2 * n / 10);
    // Periodo: cruces ascendentes por cero del error en la segunda mitad.
    std::vector<double> cruces;
    for (std::size_t i = n / 2; i + 1 < n; ++i)
        if (errores[i] < 0.0 && errores[i + 1] >= 0.0)
            cruces.push_back(double(i) - errores[i] / (errores[i + 1] - errores[i]));
    if (cruces.size() > 2)
        s.periodo = h * (cruces.back() - cruces.front()) / double(cruces.size() - 1);
    return s;
}

struct Caso_margen {
    const char* nombre;
    Modelo_fopdt modelo;
    double Kc, TI, TD, h;  // TI, TD en s
};

void PrintTo(const Caso_margen& c, std::ostream* os) { *os << c.nombre; }

class Margen_en_el_tiempo : public ::testing::TestWithParam<Caso_margen> {};

// Con Kc·MG·0,97 el error se apaga, con Kc·MG·1,03 crece, y con Kc·MG
// justo oscila con el periodo 2π/ω del cruce de fase. Cerca del borde la
// integral no cambia el periodo: el cruce es el de todo el lazo.
TEST_P(Margen_en_el_tiempo, La_ganancia_del_borde_oscila_con_su_periodo) {
    const Caso_margen& c = GetParam();
    const Robustez r = Calcular(c.modelo, {c.Kc, c.TI, c.TD, c.h});
    ASSERT_TRUE(std::isfinite(r.margen_ganancia));
    const int pasos = int(400.0 * (c.modelo.tau + c.modelo.theta) / c.h);
    EXPECT_LT(Simular(c.modelo, c.Kc * r.margen_ganancia * 0.97, c.TI, c.TD, c.h, pasos).crecimiento,
              0.1);
    EXPECT_GT(Simular(c.modelo, c.Kc * r.margen_ganancia * 1.03, c.TI, c.TD, c.h, pasos).crecimiento,
              10.0);
    const Simulacion borde = Simular(c.modelo, c.Kc * r.margen_ganancia, c.TI, c.TD, c.h, pasos);
    EXPECT_NEAR(borde.periodo, 2.0 * Pi / r.frecuencia_fase, 0.01 * 2.0 * Pi / r.frecuencia_fase);
    EXPECT_EQ(r.estable, r.margen_ganancia > 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Robustez, Margen_en_el_tiempo,
    ::testing::Values(
        Caso_margen{"pi_tiempo_muerto_fraccionario", Modelo(2.0, 30.0, 3.4), 1.2, 25.0, 0.0, 1.0},
        Caso_margen{"pid_tiempo_muerto_largo", Modelo(-0.8, 120.0, 14.7), -6.0, 60.0, 6.0, 1.0},
        Caso_margen{"pid_tic_de_dos_segundos", Modelo(0.5, 20.0, 5.0), 5.0, 18.0, 2.0, 2.0},
        Caso_margen{"inestable_ya", Modelo(1.0, 10.0, 4.0), 6.0, 5.0, 0.0, 1.0},
        // Sin tic muerto entero y con |L| > 1 hasta Nyquist: no hay cruce de
        // ganancia, y el lazo es inestable (el tanque con Ziegler–Nichols).
        Caso_margen{"sin_cruce_de_ganancia", Modelo(-2.683, 4.247, 0.2811), -5.07, 0.936, 0.0,
                    1.0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Una PID agresiva sobre un tiempo muerto largo pasa de Ms 2 y se señala;
// la misma con la ganancia a un tercio, no. Ms nunca es menor que 1 ni que
// lo que dan los márgenes: Ms ≥ MG/(MG − 1) y Ms ≥ 1/(2 sen(MF/2)).
TEST(Robustez, Ms_sobre_el_tope_se_senala) {
    const Modelo_fopdt m = Modelo(1.0, 50.0, 10.0);
    const Robustez fuerte = Calcular(m, {6.0, 20.0, 5.0, 1.0});
    const Robustez suave = Calcular(m, {2.0, 50.0, 5.0, 1.0});
    EXPECT_TRUE(sintonia::Poco_robusta(fuerte)) << fuerte.Ms;
    EXPECT_FALSE(sintonia::Poco_robusta(suave)) << suave.Ms;
    for (const Robustez& r : {fuerte, suave}) {
        if (r.estable != true) continue;
        EXPECT_GE(r.Ms, r.margen_ganancia / (r.margen_ganancia - 1.0) - 1e-9);
        EXPECT_GE(r.Ms, 1.0 / (2.0 * std::sin(r.margen_fase * Pi / 360.0)) - 1e-9);
    }
}

TEST(Robustez, Niega_un_modelo_o_una_ley_sin_sentido) {
    const Modelo_fopdt bien = Modelo(1.0, 10.0, 1.0);
    EXPECT_FALSE(Calcular_robustez(Modelo(0.0, 10.0, 1.0), {1.0, 10.0, 0.0, 1.0}));
    EXPECT_FALSE(Calcular_robustez(Modelo(1.0, 0.0, 1.0), {1.0, 10.0, 0.0, 1.0}));
    EXPECT_FALSE(Calcular_robustez(bien, {-1.0, 10.0, 0.0, 1.0}));  // realimenta a favor
    EXPECT_FALSE(Calcular_robustez(bien, {1.0, -10.0, 0.0, 1.0}));
    EXPECT_FALSE(Calcular_robustez(bien, {1.0, 10.0, 0.0, 0.0}));
    EXPECT_FALSE(Calcular_robustez(bien, {std::nan(""), 10.0, 0.0, 1.0}));
}

}  // namespace
