/*
 * Derives a first model from areas under the response, so that single noisy samples weigh little.
 * The base and final averages come first, then one area gives θ + τ, and that sum sets where the
 * second area, which yields τ, stops.
 */
#include "app/sintonia/arranque.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace sintonia {
namespace {

// ∫ f(y) dt por trapecios desde la muestra `desde` hasta el instante `hasta`
// (la última franja, cortada en `hasta` con y interpolada).
template <class F>
double Integral(const Serie_escalon& serie, std::size_t desde, double hasta, F f) {
    double suma = 0.0;
    for (std::size_t k = desde + 1; k < serie.t.size() && serie.t[k - 1] < hasta; ++k) {
        const double t0 = serie.t[k - 1];
        const double y0 = serie.pv[k - 1];
        double t1 = serie.t[k];
        double y1 = serie.pv[k];
        // The last strip ends at `hasta`: from (10, 2) to (20, 6) with `hasta` = 15, y1 becomes 4
        // and t1 15.
        if (t1 > hasta) {
            y1 = y0 + (y1 - y0) * (hasta - t0) / (t1 - t0);
            t1 = hasta;
        }
        suma += 0.5 * (f(y0) + f(y1)) * (t1 - t0);
    }
    return suma;
}

}  // namespace

Modelo_fopdt Estimar_por_areas(const Serie_escalon& serie, const Escalon& escalon) {
    const std::vector<double>& y = serie.pv;
    const std::size_t n = y.size();
    const std::size_t i = escalon.indice;
    const std::size_t despues = n - i;
    // With 200 samples the tail is 20, with 30 it is 5, and with 3 it is all 3.
    const std::size_t cola = std::min(despues, std::max<std::size_t>(5, despues / 10));

    Modelo_fopdt m;
    m.instante_escalon = escalon.instante;
    m.tamano_escalon = escalon.tamano;
    m.base = std::accumulate(y.begin(), y.begin() + std::ptrdiff_t(i), 0.0) / double(i);
    const double final_ = std::accumulate(y.end() - std::ptrdiff_t(cola), y.end(), 0.0) / double(cola);
    const double cambio = final_ - m.base;
    m.K = cambio / escalon.tamano;

    const double duracion = serie.t.back() - escalon.instante;
    m.tau = 0.5 * duracion;
    m.theta = 0.0;
    if (cambio == 0.0) return m;

    const double residencia =
        Integral(serie, i, serie.t.back(), [&](double v) { return final_ - v; }) / cambio;
    if (!(residencia > 0.0)) return m;
    // Integrating 1 − exp(−s/τ) from 0 to τ leaves τ/e, hence the factor e. Dividing by the signed
    // change keeps falling responses positive.
    const double tau =
        std::numbers::e *
        Integral(serie, i, escalon.instante + residencia, [&](double v) { return v - m.base; }) /
        cambio;
    if (!(tau > 0.0)) return m;
    // The cap keeps θ from going negative: τ = 45 with a residence of 40 gives τ = 40, θ = 0.
    m.tau = std::min(tau, residencia);
    m.theta = residencia - m.tau;
    return m;
}

}  // namespace sintonia
