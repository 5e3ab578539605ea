#include "app/sintonia/ajuste_fopdt.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_min.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace sintonia {
namespace {

// Ante un error GSL llama por omisión a un manejador que aborta el proceso;
// aquí cada llamada devuelve su código y el ajuste se queda con lo mejor que
// encontró. El manejador es de todo el proceso, y ninguna otra parte del
// programa espera el aborto.
void Sin_abortos_de_gsl() {
    static std::once_flag una_vez;
    std::call_once(una_vez, [] { gsl_set_error_handler_off(); });
}

struct Libera_trabajo {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};
struct Libera_minimizador {
    void operator()(gsl_min_fminimizer* m) const { gsl_min_fminimizer_free(m); }
};
struct Libera_vector {
    void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};

// Ajusta (base, K, ln τ) con θ fijo y recuerda el mejor ajuste visto. τ entra
// por su logaritmo, así el optimizador nunca lo lleva a cero ni a negativo.
class Ajustador {
public:
    Ajustador(const Serie_escalon& serie, const Modelo_fopdt& arranque)
        : serie_(serie), arranque_(arranque), x_(gsl_vector_alloc(3)) {
        gsl_multifit_nlinear_parameters parametros = gsl_multifit_nlinear_default_parameters();
        parametros.trs = gsl_multifit_nlinear_trs_lm;
        parametros.solver = gsl_multifit_nlinear_solver_cholesky;
        trabajo_.reset(gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parametros,
                                                  serie.t.size(), 3));
        const std::size_t n = serie.t.size();
        periodo_ = n > 1 ? (serie.t.back() - serie.t.front()) / double(n - 1) : 1.0;
        mejor_.suma_cuadrados = std::numeric_limits<double>::infinity();
    }

    // Suma de cuadrados del mejor ajuste con este θ.
    double Suma_con_theta(double theta) {
        if (!trabajo_) return std::numeric_limits<double>::infinity();  // menos de 3 muestras
        theta_ = theta;
        const double tau_inicial = std::max(arranque_.theta + arranque_.tau - theta, 0.5 * periodo_);
        gsl_vector_set(x_.get(), 0, arranque_.base);
        gsl_vector_set(x_.get(), 1, arranque_.K);
        gsl_vector_set(x_.get(), 2, std::log(tau_inicial));

        gsl_multifit_nlinear_fdf fdf{};
        fdf.f = &Ajustador::Residuos;
        fdf.df = &Ajustador::Jacobiano;
        fdf.n = serie_.t.size();
        fdf.p = 3;
        fdf.params = this;
        if (gsl_multifit_nlinear_init(x_.get(), &fdf, trabajo_.get()) != GSL_SUCCESS)
            return std::numeric_limits<double>::infinity();
        // El código de salida no se mira: sin progreso o al tope de
        // iteraciones, la posición es la mejor que alcanzó y vale su suma.
        int informe = 0;
        gsl_multifit_nlinear_driver(200, 1e-8, 1e-8, 0.0, nullptr, nullptr, &informe,
                                    trabajo_.get());

        const Modelo_fopdt modelo = Modelo(gsl_multifit_nlinear_position(trabajo_.get()));
        double suma = 0.0;
        gsl_blas_ddot(gsl_multifit_nlinear_residual(trabajo_.get()),
                      gsl_multifit_nlinear_residual(trabajo_.get()), &suma);
        const bool valido = std::isfinite(suma) && std::isfinite(modelo.K) &&
                            std::isfinite(modelo.tau) && std::isfinite(modelo.base) &&
                            modelo.tau > 0.0;
        if (!valido) return std::numeric_limits<double>::infinity();
        if (suma < mejor_.suma_cuadrados) mejor_ = Ajuste_fopdt{modelo, suma};
        return suma;
    }

    // Para el método de Brent de GSL.
    static double Suma(double theta, void* ajustador) {
        return static_cast<Ajustador*>(ajustador)->Suma_con_theta(theta);
    }

    const Ajuste_fopdt& Mejor() const { return mejor_; }
    double Periodo() const { return periodo_; }

private:
    Modelo_fopdt Modelo(const gsl_vector* x) const {
        Modelo_fopdt m = arranque_;
        m.base = gsl_vector_get(x, 0);
        m.K = gsl_vector_get(x, 1);
        m.tau = std::exp(gsl_vector_get(x, 2));
        m.theta = theta_;
        return m;
    }

    static int Residuos(const gsl_vector* x, void* datos, gsl_vector* f) {
        const auto& yo = *static_cast<const Ajustador*>(datos);
        const Modelo_fopdt m = yo.Modelo(x);
        for (std::size_t k = 0; k < yo.serie_.t.size(); ++k)
            gsl_vector_set(f, k, m.Valor(yo.serie_.t[k]) - yo.serie_.pv[k]);
        return GSL_SUCCESS;
    }

    // Derivadas del modelo respecto de base, K y ln τ; antes de t0 + θ solo
    // la base mueve el modelo.
    static int Jacobiano(const gsl_vector* x, void* datos, gsl_matrix* J) {
        const auto& yo = *static_cast<const Ajustador*>(datos);
        const Modelo_fopdt m = yo.Modelo(x);
        for (std::size_t k = 0; k < yo.serie_.t.size(); ++k) {
            const double desde = yo.serie_.t[k] - m.instante_escalon - m.theta;
            double d_K = 0.0;
            double d_ln_tau = 0.0;
            if (desde > 0.0) {
                const double caida = std::exp(-desde / m.tau);
                d_K = m.tamano_escalon * -std::expm1(-desde / m.tau);
                // Con τ diminuto la caída es 0 y desde/τ infinito: el producto vale 0.
                if (caida > 0.0) d_ln_tau = -m.K * m.tamano_escalon * caida * (desde / m.tau);
            }
            gsl_matrix_set(J, k, 0, 1.0);
            gsl_matrix_set(J, k, 1, d_K);
            gsl_matrix_set(J, k, 2, d_ln_tau);
        }
        return GSL_SUCCESS;
    }

    const Serie_escalon& serie_;
    Modelo_fopdt arranque_;
    double periodo_ = 1.0;
    double theta_ = 0.0;
    std::unique_ptr<gsl_vector, Libera_vector> x_;
    std::unique_ptr<gsl_multifit_nlinear_workspace, Libera_trabajo> trabajo_;
    Ajuste_fopdt mejor_;
};

// Puntos de la grilla: θ de `desde` a `hasta` en `tramos` tramos iguales.
struct Grilla {
    double desde;
    double hasta;
    std::size_t tramos;
    double operator[](std::size_t j) const {
        return j == tramos ? hasta : desde + (hasta - desde) * double(j) / double(tramos);
    }
};

// Recorre la grilla y devuelve el índice de la menor suma (la primera si
// hay empate) con las sumas de todos los puntos.
std::size_t Recorrer(Ajustador& ajustador, const Grilla& g, std::vector<double>& sumas) {
    sumas.resize(g.tramos + 1);
    for (std::size_t j = 0; j <= g.tramos; ++j) sumas[j] = ajustador.Suma_con_theta(g[j]);
    return std::size_t(std::min_element(sumas.begin(), sumas.end()) - sumas.begin());
}

// Brent entre los vecinos de un mínimo interior de la grilla (su suma menor
// que las de los dos lados), hasta un intervalo de 0,001 s.
void Refinar_con_brent(Ajustador& ajustador, const Grilla& g, const std::vector<double>& sumas,
                       std::size_t j) {
    std::unique_ptr<gsl_min_fminimizer, Libera_minimizador> brent(
        gsl_min_fminimizer_alloc(gsl_min_fminimizer_brent));
    gsl_function funcion{&Ajustador::Suma, &ajustador};
    if (gsl_min_fminimizer_set_with_values(brent.get(), &funcion, g[j], sumas[j], g[j - 1],
                                           sumas[j - 1], g[j + 1], sumas[j + 1]) != GSL_SUCCESS)
        return;
    for (int iteracion = 0; iteracion < 100; ++iteracion) {
        if (gsl_min_fminimizer_iterate(brent.get()) != GSL_SUCCESS) return;
        if (gsl_min_test_interval(gsl_min_fminimizer_x_lower(brent.get()),
                                  gsl_min_fminimizer_x_upper(brent.get()), 1e-3, 0.0) == GSL_SUCCESS)
            return;
    }
}

}  // namespace

Ajuste_fopdt Ajustar_fopdt(const Serie_escalon& serie, const Modelo_fopdt& arranque,
                           double theta_maximo) {
    Sin_abortos_de_gsl();
    Ajustador ajustador(serie, arranque);
    if (!(theta_maximo > 0.0)) {
        ajustador.Suma_con_theta(0.0);
        return ajustador.Mejor();
    }

    // Grilla gruesa: un periodo de muestreo entre puntos, a lo sumo 60 tramos.
    const double paso = std::max(ajustador.Periodo(), theta_maximo / 60.0);
    const Grilla gruesa{0.0, theta_maximo, std::size_t(std::ceil(theta_maximo / paso))};
    std::vector<double> sumas;
    const std::size_t j = Recorrer(ajustador, gruesa, sumas);

    // Grilla fina entre los vecinos del mejor punto: separa un mínimo en el
    // borde (θ = 0) de uno interior y deja a Brent un tramo con mínimo adentro.
    const Grilla fina{gruesa[j == 0 ? 0 : j - 1], gruesa[std::min(j + 1, gruesa.tramos)], 20};
    const std::size_t k = Recorrer(ajustador, fina, sumas);
    if (k > 0 && k < fina.tramos && sumas[k] < sumas[k - 1] && sumas[k] < sumas[k + 1])
        Refinar_con_brent(ajustador, fina, sumas, k);
    return ajustador.Mejor();
}

}  // namespace sintonia
