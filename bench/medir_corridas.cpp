// Corridas completas por el mismo camino que "simulador --guion": la corrida
// por omisión de la ventana de nivel (301 s) y una corrida de 30000 s de la
// de pH a 1 ms por tic.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string_view>

#include "app/nucleo/guion/guion.h"

namespace {

void Correr(benchmark::State& estado, std::string_view guion) {
    for (auto _ : estado) {
        std::ostringstream salida, errores;
        const int codigo = app::Ejecutar_guion(guion, salida, errores);
        benchmark::DoNotOptimize(codigo);
    }
}

// A 120 ms por tic, 301 tics son 36120 ms de tiempo virtual.
void Corrida_nivel_por_omision(benchmark::State& e) { Correr(e, "esperar 36200\nestado\n"); }

void Corrida_pH_30000_s(benchmark::State& e) {
    Correr(e,
           "ventana ph\n"
           "escribir Text2 \"1\"\n"
           "clic Command1\n"
           "esperar 30100\n"
           "estado\n");
}

BENCHMARK(Corrida_nivel_por_omision)->Unit(benchmark::kMillisecond);
BENCHMARK(Corrida_pH_30000_s)->Unit(benchmark::kMillisecond);

}  // namespace
