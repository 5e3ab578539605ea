#include "app/sintonia/reglas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/sintonia/cifras.h"

namespace sintonia {
namespace {

using R = Sintonia_o_motivo;

// IMC (modelo interno) con un filtro de primer orden de constante λ. El PI
// aproxima el tiempo muerto por Taylor, e^(−θs) ≈ 1 − θs; el PID, por Padé
// de primer orden, e^(−θs) ≈ (1 − θs/2) / (1 + θs/2), y el controlador que
// resulta ya es un PID ideal.
Pid_ideal Imc(double K, double tau, double theta, double lambda, Forma forma) {
    if (forma == Forma::pi) return {tau / (K * (lambda + theta)), tau, 0.0};
    return {(tau + theta / 2.0) / (K * (lambda + theta / 2.0)), tau + theta / 2.0,
            tau * theta / (2.0 * tau + theta)};
}

// SIMC: el PI de IMC con Taylor, con TI acotado a 4(λ + θ) para que una
// perturbación de carga en un proceso lento no tarde en corregirse.
Pid_ideal Simc(double K, double tau, double theta, double lambda) {
    return {tau / (K * (lambda + theta)), std::min(tau, 4.0 * (lambda + theta)), 0.0};
}

// Ziegler–Nichols por la curva de reacción: con a = Kθ/τ, Kc = 0,9/a y una
// tasa de reposición de 0,3/θ (TI = θ/0,3) en el PI; Kc = 1,2/a, TI = 2θ y
// TD = θ/2 en el PID.
Pid_ideal Ziegler_nichols(double K, double tau, double theta, Forma forma) {
    if (forma == Forma::pi) return {0.9 * tau / (K * theta), theta / 0.3, 0.0};
    return {1.2 * tau / (K * theta), 2.0 * theta, 0.5 * theta};
}

// Cohen–Coon, con r = θ/τ.
Pid_ideal Cohen_coon(double K, double tau, double theta, Forma forma) {
    const double r = theta / tau;
    if (forma == Forma::pi)
        return {(tau / (K * theta)) * (0.9 + r / 12.0), theta * (30.0 + 3.0 * r) / (9.0 + 20.0 * r),
                0.0};
    return {(tau / (K * theta)) * (4.0 / 3.0 + r / 4.0), theta * (32.0 + 6.0 * r) / (13.0 + 8.0 * r),
            4.0 * theta / (11.0 + 2.0 * r)};
}

// AMIGO (optimización de la respuesta a perturbaciones con una cota de
// robustez), en la forma ideal sin ponderación de la consigna.
Pid_ideal Amigo(double K, double tau, double theta, Forma forma) {
    if (forma == Forma::pi) {
        const double suma = theta + tau;
        return {0.15 / K + (0.35 - theta * tau / (suma * suma)) * tau / (K * theta),
                0.35 * theta + 13.0 * theta * tau * tau /
                                   (tau * tau + 12.0 * theta * tau + 7.0 * theta * theta),
                0.0};
    }
    return {(0.2 + 0.45 * tau / theta) / K, theta * (0.4 * theta + 0.8 * tau) / (theta + 0.1 * tau),
            0.5 * theta * tau / (0.3 * theta + tau)};
}

}  // namespace

std::string_view Nombre(Regla regla) {
    switch (regla) {
    case Regla::imc: return "imc";
    case Regla::simc: return "simc";
    case Regla::ziegler_nichols: return "zn";
    case Regla::cohen_coon: return "cohen_coon";
    case Regla::amigo: return "amigo";
    }
    return {};
}

bool Usa_lambda(Regla regla) { return regla == Regla::imc || regla == Regla::simc; }

bool Da_pid(Regla regla) { return regla != Regla::simc; }

double Lambda_por_omision(Regla regla, const Modelo_fopdt& m) {
    if (regla == Regla::simc) return m.theta;
    if (regla == Regla::imc) return std::max(m.tau, m.theta);
    return 0.0;
}

Sintonia_o_motivo Sintonizar(const Modelo_fopdt& m, Regla regla, Forma forma,
                             std::optional<double> lambda) {
    const std::string nombre(Nombre(regla));
    if (!(std::isfinite(m.K) && m.K != 0.0 && std::isfinite(m.tau) && m.tau > 0.0 &&
          std::isfinite(m.theta) && m.theta >= 0.0))
        return R::Negado(Motivo_regla::modelo_invalido,
                         "modelo inválido: hace falta K distinta de 0, τ > 0 y θ ≥ 0 (K = " +
                             Texto_cifras(m.K) + ", τ = " + Texto_cifras(m.tau) + " s, θ = " +
                             Texto_cifras(m.theta) + " s)");
    if (forma == Forma::pid && !Da_pid(regla))
        return R::Negado(Motivo_regla::sin_pid,
                         "la regla " + nombre +
                             " da solo PI para un modelo de primer orden: el derivativo lo pide una "
                             "segunda constante de tiempo");
    if (lambda && !Usa_lambda(regla))
        return R::Negado(Motivo_regla::lambda_invalida, "la regla " + nombre + " no usa λ");
    if (lambda && !(std::isfinite(*lambda) && *lambda > 0.0))
        return R::Negado(Motivo_regla::lambda_invalida,
                         "λ debe ser un tiempo positivo, en s (λ = " + Texto_cifras(*lambda) + ")");
    if (m.theta == 0.0 && !Usa_lambda(regla))
        return R::Negado(Motivo_regla::sin_tiempo_muerto,
                         "la regla " + nombre +
                             " divide por el tiempo muerto y el modelo tiene θ = 0; use imc o simc");
    if (m.theta == 0.0 && regla == Regla::simc && !lambda)
        return R::Negado(Motivo_regla::sin_tiempo_muerto,
                         "con θ = 0 la regla simc toma λ = θ = 0, que pide una ganancia infinita; "
                         "dé una λ positiva, en s");

    Sintonia s{regla, forma, std::nullopt, {}};
    if (Usa_lambda(regla)) s.lambda = lambda ? *lambda : Lambda_por_omision(regla, m);
    switch (regla) {
    case Regla::imc: s.pid = Imc(m.K, m.tau, m.theta, *s.lambda, forma); break;
    case Regla::simc: s.pid = Simc(m.K, m.tau, m.theta, *s.lambda); break;
    case Regla::ziegler_nichols: s.pid = Ziegler_nichols(m.K, m.tau, m.theta, forma); break;
    case Regla::cohen_coon: s.pid = Cohen_coon(m.K, m.tau, m.theta, forma); break;
    case Regla::amigo: s.pid = Amigo(m.K, m.tau, m.theta, forma); break;
    }
    return R::Bien(s);
}

}  // namespace sintonia
