/*
 * Judges how well the data pin down a fitted model, in two independent calculations. One fills an
 * analytic Jacobian sample by sample, lets GSL invert JᵀJ, scales the diagonal by the residual
 * variance and takes square roots. The other compares θ and τ with the sampling period and builds
 * a warning text, empty when both are long enough.
 */
#include "app/sintonia/incertidumbre.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <cmath>
#include <memory>

#include "app/sintonia/cifras.h"

namespace sintonia {
namespace {

struct Libera_matriz {
    void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};
using Matriz = std::unique_ptr<gsl_matrix, Libera_matriz>;

}  // namespace

std::optional<Incertidumbre> Incertidumbre_del_ajuste(const Serie_escalon& serie,
                                                      const Modelo_fopdt& m,
                                                      double suma_cuadrados) {
    const std::size_t n = serie.t.size();
    // The negated test on τ also rejects NaN, and n > 4 keeps the later division by n − 4
    // positive.
    if (n <= 4 || !std::isfinite(suma_cuadrados) || !(m.tau > 0.0)) return std::nullopt;
    // GSL's default handler aborts the program on error; turned off, for the whole process, a
    // failure comes back as a status.
    gsl_set_error_handler_off();
    Matriz J(gsl_matrix_alloc(n, 4));
    Matriz covarianza(gsl_matrix_alloc(4, 4));
    // Columnas: base, K, τ, θ. Antes de t0 + θ solo la base mueve el modelo.
    for (std::size_t k = 0; k < n; ++k) {
        const double desde = serie.t[k] - m.instante_escalon - m.theta;
        double d_K = 0.0, d_tau = 0.0, d_theta = 0.0;
        if (desde > 0.0) {
            const double caida = std::exp(-desde / m.tau);
            // expm1 keeps the digits that 1 − exp(−x) loses when x is tiny, just after the
            // response starts.
            d_K = m.tamano_escalon * -std::expm1(-desde / m.tau);
            d_tau = -m.K * m.tamano_escalon * caida * desde / (m.tau * m.tau);
            d_theta = -m.K * m.tamano_escalon * caida / m.tau;
        }
        gsl_matrix_set(J.get(), k, 0, 1.0);
        gsl_matrix_set(J.get(), k, 1, d_K);
        gsl_matrix_set(J.get(), k, 2, d_tau);
        gsl_matrix_set(J.get(), k, 3, d_theta);
    }
    if (gsl_multifit_nlinear_covar(J.get(), 1e-12, covarianza.get()) != GSL_SUCCESS)
        return std::nullopt;
    // With S = 25 and n = 104, s2 is 0.25; a vK of 0.04 then gives a deviation of 0.1.
    const double s2 = suma_cuadrados / double(n - 4);
    // covar deja en cero las filas de las columnas que no tienen rango: un
    // parámetro que los datos no fijan no tiene incertidumbre finita.
    const double vK = gsl_matrix_get(covarianza.get(), 1, 1);
    const double vtau = gsl_matrix_get(covarianza.get(), 2, 2);
    const double vtheta = gsl_matrix_get(covarianza.get(), 3, 3);
    if (!(vK > 0.0 && vtau > 0.0 && vtheta > 0.0)) return std::nullopt;
    return Incertidumbre{std::sqrt(s2 * vK), std::sqrt(s2 * vtau), std::sqrt(s2 * vtheta)};
}

std::string Aviso_muestreo(const Modelo_fopdt& m, double periodo) {
    const double tope = Periodos_minimos * periodo;
    std::string que;
    if (m.theta < tope) que = "θ = " + Texto_cifras(m.theta, 3) + " s";
    if (m.tau < tope) que += (que.empty() ? "" : " y ") + ("τ = " + Texto_cifras(m.tau, 3) + " s");
    if (que.empty()) return {};
    // Only the joined text contains " y ", so it selects the plural.
    return que + (que.find(" y ") != std::string::npos ? " son menores" : " es menor") +
           " que dos periodos de muestreo (" + Texto_cifras(tope, 3) +
           " s): una o dos muestras deciden su valor, y las reglas que dividen por θ "
           "(Ziegler–Nichols, Cohen–Coon, SIMC con λ = θ) dan ganancias muy sensibles a él; "
           "mire su robustez y, si hace falta, corrija el modelo a mano";
}

}  // namespace sintonia
