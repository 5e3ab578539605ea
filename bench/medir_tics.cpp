// Costo de un tic de cada manejador de proceso, con su dibujo incluido. Los
// temporizadores están detenidos: cada iteración llama al manejador a mano.
#include <benchmark/benchmark.h>

#include "app/nucleo/programa.h"

namespace {

// Corre el manejador del temporizador una vez por iteración.
void Medir_tic(benchmark::State& estado, app::Cual cual, const char* temporizador) {
    app::Programa programa;
    comun::Ventana& ventana = programa.activar(cual);
    comun::Temporizador& t = ventana.temporizador(temporizador);
    for (const char* nombre : {"Timer1", "Timer2"}) ventana.temporizador(nombre).fijar_intervalo(0);
    for (auto _ : estado) {
        t.al_vencer();
    }
}

void Tic_tanque_nivel(benchmark::State& e) { Medir_tic(e, app::Cual::Nivel, "Timer2"); }
void Tic_proceso_pH(benchmark::State& e) { Medir_tic(e, app::Cual::PH, "Timer1"); }
void Tic_valvula_pH(benchmark::State& e) { Medir_tic(e, app::Cual::PH, "Timer2"); }

BENCHMARK(Tic_tanque_nivel);
BENCHMARK(Tic_proceso_pH);
BENCHMARK(Tic_valvula_pH);

}  // namespace
