// Reglas de sintonía: cada una da los números de su fórmula trabajada a mano
// para K = 2, τ = 100 s, θ = 20 s (y K = −2 para el signo), y niega donde
// la fórmula no tiene sentido.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "app/sintonia/reglas.h"

namespace {

using sintonia::Forma;
using sintonia::Modelo_fopdt;
using sintonia::Motivo_regla;
using sintonia::Regla;
using sintonia::Sintonizar;

Modelo_fopdt Modelo(double K, double tau, double theta) {
    Modelo_fopdt m;
    m.K = K;
    m.tau = tau;
    m.theta = theta;
    return m;
}

struct Caso_regla {
    const char* nombre;
    Regla regla;
    Forma forma;
    std::optional<double> lambda;  // la dada; sin ella, la de la regla
    double lambda_usada;           // NaN si la regla no usa λ
    double Kc, TI, TD;             // con K = 2; TI, TD en s
};

void PrintTo(const Caso_regla& c, std::ostream* os) { *os << c.nombre; }

class Regla_a_mano : public ::testing::TestWithParam<Caso_regla> {};

TEST_P(Regla_a_mano, DaLaCuentaDeSuFormula) {
    const Caso_regla& c = GetParam();
    for (const double signo : {1.0, -1.0}) {
        SCOPED_TRACE(signo > 0 ? "K = 2" : "K = -2");
        const auto r = Sintonizar(Modelo(2.0 * signo, 100, 20), c.regla, c.forma, c.lambda);
        ASSERT_TRUE(r) << r.mensaje;
        EXPECT_NEAR(r.valor->pid.Kc, signo * c.Kc, 1e-9 * c.Kc);
        EXPECT_NEAR(r.valor->pid.TI, c.TI, 1e-9 * c.TI);
        EXPECT_NEAR(r.valor->pid.TD, c.TD, 1e-9 * c.TI);
        if (std::isnan(c.lambda_usada)) {
            EXPECT_FALSE(r.valor->lambda.has_value());
        } else {
            ASSERT_TRUE(r.valor->lambda.has_value());
            EXPECT_EQ(*r.valor->lambda, c.lambda_usada);
        }
    }
}

constexpr double Sin_lambda = NAN;

// Las cuentas, con K = 2, τ = 100 s, θ = 20 s:
INSTANTIATE_TEST_SUITE_P(
    K2_tau100_theta20, Regla_a_mano,
    ::testing::Values(
        // IMC PI (Taylor), λ por omisión max(τ, θ) = 100:
        //   Kc = τ / (K(λ + θ)) = 100 / (2·120) = 0.416667;  TI = τ = 100.
        Caso_regla{"imc_pi", Regla::imc, Forma::pi, std::nullopt, 100, 100.0 / 240.0, 100, 0},
        // IMC PID (Padé), λ = 100:
        //   Kc = (τ + θ/2) / (K(λ + θ/2)) = 110 / (2·110) = 0.5;  TI = τ + θ/2 = 110;
        //   TD = τθ / (2τ + θ) = 2000 / 220 = 9.0909.
        Caso_regla{"imc_pid", Regla::imc, Forma::pid, std::nullopt, 100, 0.5, 110, 2000.0 / 220.0},
        // IMC PID con λ = 20: Kc = 110 / (2·30) = 1.83333.
        Caso_regla{"imc_pid_lambda_20", Regla::imc, Forma::pid, 20.0, 20, 110.0 / 60.0, 110, 2000.0 / 220.0},
        // SIMC, λ por omisión θ = 20:
        //   Kc = τ / (K(λ + θ)) = 100 / (2·40) = 1.25;  TI = min(τ, 4(λ + θ)) = min(100, 160) = 100.
        Caso_regla{"simc", Regla::simc, Forma::pi, std::nullopt, 20, 1.25, 100, 0},
        // SIMC con λ = 2: Kc = 100 / (2·22) = 2.27273;  TI = min(100, 4·22 = 88) = 88.
        Caso_regla{"simc_lambda_2_acota_TI", Regla::simc, Forma::pi, 2.0, 2, 100.0 / 44.0, 88, 0},
        // Ziegler–Nichols, a = Kθ/τ = 0.4:
        //   PI:  Kc = 0.9/a = 2.25;  TI = θ/0.3 = 66.6667.
        //   PID: Kc = 1.2/a = 3;     TI = 2θ = 40;  TD = θ/2 = 10.
        Caso_regla{"zn_pi", Regla::ziegler_nichols, Forma::pi, std::nullopt, Sin_lambda, 2.25, 20.0 / 0.3, 0},
        Caso_regla{"zn_pid", Regla::ziegler_nichols, Forma::pid, std::nullopt, Sin_lambda, 3, 40, 10},
        // Cohen–Coon, r = θ/τ = 0.2, τ/(Kθ) = 2.5:
        //   PI:  Kc = 2.5·(0.9 + 0.2/12) = 2.29167;  TI = 20·(30 + 0.6)/(9 + 4) = 612/13 = 47.0769.
        //   PID: Kc = 2.5·(4/3 + 0.2/4) = 3.45833;   TI = 20·(32 + 1.2)/(13 + 1.6) = 664/14.6 = 45.4795;
        //        TD = 4·20/(11 + 0.4) = 80/11.4 = 7.01754.
        Caso_regla{"cohen_coon_pi", Regla::cohen_coon, Forma::pi, std::nullopt, Sin_lambda, 2.5 * (0.9 + 0.2 / 12.0), 612.0 / 13.0, 0},
        Caso_regla{"cohen_coon_pid", Regla::cohen_coon, Forma::pid, std::nullopt, Sin_lambda, 2.5 * (4.0 / 3.0 + 0.05), 664.0 / 14.6, 80.0 / 11.4},
        // AMIGO PI: θτ/(θ + τ)² = 2000/14400 = 0.138889;
        //   Kc = 0.15/2 + (0.35 − 0.138889)·2.5 = 0.075 + 0.527778 = 0.602778;
        //   TI = 0.35·20 + 13·20·100² / (100² + 12·20·100 + 7·20²) = 7 + 2600000/36800 = 77.6522.
        Caso_regla{"amigo_pi", Regla::amigo, Forma::pi, std::nullopt, Sin_lambda, 0.075 + (0.35 - 2000.0 / 14400.0) * 2.5, 7 + 2600000.0 / 36800.0, 0},
        // AMIGO PID: Kc = (0.2 + 0.45·100/20)/2 = 1.225;  TI = 20·(8 + 80)/(20 + 10) = 58.6667;
        //   TD = 0.5·20·100/(6 + 100) = 1000/106 = 9.43396.
        Caso_regla{"amigo_pid", Regla::amigo, Forma::pid, std::nullopt, Sin_lambda, 1.225, 1760.0 / 30.0, 1000.0 / 106.0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Sin tiempo muerto IMC sigue valiendo (τ/(Kλ), TI = τ, sin derivativo) y
// SIMC también si se le da λ.
TEST(Sin_tiempo_muerto, ImcYSimcConLambdaDanLaFormulaSinTheta) {
    const Modelo_fopdt m = Modelo(2, 100, 0);
    const auto imc = Sintonizar(m, Regla::imc, Forma::pid);
    ASSERT_TRUE(imc) << imc.mensaje;
    EXPECT_DOUBLE_EQ(imc.valor->pid.Kc, 100.0 / (2.0 * 100.0));  // λ = max(τ, θ) = τ
    EXPECT_DOUBLE_EQ(imc.valor->pid.TI, 100);
    EXPECT_EQ(imc.valor->pid.TD, 0.0);
    const auto simc = Sintonizar(m, Regla::simc, Forma::pi, 10.0);
    ASSERT_TRUE(simc) << simc.mensaje;
    EXPECT_DOUBLE_EQ(simc.valor->pid.Kc, 100.0 / 20.0);
    EXPECT_DOUBLE_EQ(simc.valor->pid.TI, 40);  // min(100, 4·10)
}

struct Caso_negado {
    const char* nombre;
    Modelo_fopdt modelo;
    Regla regla;
    Forma forma;
    std::optional<double> lambda;
    Motivo_regla motivo;
};

void PrintTo(const Caso_negado& c, std::ostream* os) { *os << c.nombre; }

class Regla_negada : public ::testing::TestWithParam<Caso_negado> {};

TEST_P(Regla_negada, ConSuMotivo) {
    const Caso_negado& c = GetParam();
    const auto r = Sintonizar(c.modelo, c.regla, c.forma, c.lambda);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.motivo, c.motivo) << r.mensaje;
    EXPECT_FALSE(r.mensaje.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Regla_negada,
    ::testing::Values(
        Caso_negado{"zn_sin_theta", Modelo(2, 100, 0), Regla::ziegler_nichols, Forma::pi, std::nullopt, Motivo_regla::sin_tiempo_muerto},
        Caso_negado{"cohen_coon_sin_theta", Modelo(2, 100, 0), Regla::cohen_coon, Forma::pid, std::nullopt, Motivo_regla::sin_tiempo_muerto},
        Caso_negado{"amigo_sin_theta", Modelo(2, 100, 0), Regla::amigo, Forma::pi, std::nullopt, Motivo_regla::sin_tiempo_muerto},
        Caso_negado{"simc_sin_theta_ni_lambda", Modelo(2, 100, 0), Regla::simc, Forma::pi, std::nullopt, Motivo_regla::sin_tiempo_muerto},
        Caso_negado{"simc_pid", Modelo(2, 100, 20), Regla::simc, Forma::pid, std::nullopt, Motivo_regla::sin_pid},
        Caso_negado{"lambda_a_zn", Modelo(2, 100, 20), Regla::ziegler_nichols, Forma::pi, 30.0, Motivo_regla::lambda_invalida},
        Caso_negado{"lambda_cero", Modelo(2, 100, 20), Regla::imc, Forma::pi, 0.0, Motivo_regla::lambda_invalida},
        Caso_negado{"lambda_negativa", Modelo(2, 100, 20), Regla::simc, Forma::pi, -5.0, Motivo_regla::lambda_invalida},
        Caso_negado{"lambda_sin_valor", Modelo(2, 100, 20), Regla::simc, Forma::pi, NAN, Motivo_regla::lambda_invalida},
        Caso_negado{"K_cero", Modelo(0, 100, 20), Regla::imc, Forma::pi, std::nullopt, Motivo_regla::modelo_invalido},
        Caso_negado{"tau_cero", Modelo(2, 0, 20), Regla::amigo, Forma::pid, std::nullopt, Motivo_regla::modelo_invalido},
        Caso_negado{"theta_negativo", Modelo(2, 100, -1), Regla::simc, Forma::pi, std::nullopt, Motivo_regla::modelo_invalido}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
