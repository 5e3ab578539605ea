// Costo de identificar un modelo sobre una prueba escalón: el ajuste recorre
// unos cien valores de θ con un Levenberg–Marquardt cada uno, así que crece
// con el largo de los datos. Dos largos: una prueba del tanque (700 muestras,
// τ = 100 s) y una corrida de pH entera (30000, τ = 2000 s).
#include <benchmark/benchmark.h>
#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>

#include "app/sintonia/identificacion.h"

namespace {

sintonia::Serie_escalon Serie(double tau, double theta, double fin) {
    gsl_rng* azar = gsl_rng_alloc(gsl_rng_mt19937);
    sintonia::Modelo_fopdt m;
    m.K = 2.0;
    m.tau = tau;
    m.theta = theta;
    m.base = 40.0;
    m.instante_escalon = fin / 6.0;
    m.tamano_escalon = 10.0;
    sintonia::Serie_escalon s;
    for (double t = 0.0; t <= fin; t += 1.0) {
        s.t.push_back(t);
        s.op.push_back(t >= m.instante_escalon ? 60.0 : 50.0);
        s.pv.push_back(m.Valor(t) + gsl_ran_gaussian(azar, 0.5));
    }
    gsl_rng_free(azar);
    return s;
}

void Identificar_prueba_escalon(benchmark::State& estado) {
    const double fin = double(estado.range(0));
    const sintonia::Serie_escalon serie =
        fin < 1000.0 ? Serie(100.0, 20.0, fin) : Serie(2000.0, 300.0, fin);
    for (auto _ : estado) {
        const auto r = sintonia::Identificar(serie);
        if (!r) estado.SkipWithError(r.mensaje.c_str());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Identificar_prueba_escalon)->Arg(700)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
