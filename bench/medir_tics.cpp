// Costo de un tic de cada temporizador de cada ventana del registro, con su
// dibujo incluido (y, en el de proceso, la tendencia y los indicadores). Los
// temporizadores están detenidos: cada iteración llama al manejador a mano.
// Cada medición se llama Tic/VENTANA/TEMPORIZADOR, con "/proceso" en el tic
// de proceso.
#include <benchmark/benchmark.h>

#include <string>

#include "app/nucleo/programa/programa.h"

namespace {

void Medir_tic(benchmark::State& estado, const comun::Descriptor_ventana& d, std::size_t fila) {
    app::Programa programa;
    comun::Ventana& ventana = programa.activar(d);
    for (std::size_t i = 0; i < ventana.tabla().size(); ++i)
        if (ventana.tabla()[i].clase == comun::Clase_control::Temporizador)
            static_cast<comun::Temporizador&>(ventana.control(i)).fijar_intervalo(0);
    auto& t = static_cast<comun::Temporizador&>(ventana.control(fila));
    for (auto _ : estado) {
        t.al_vencer();
    }
}

[[maybe_unused]] const bool Registradas = [] {
    for (const comun::Descriptor_ventana* d : app::Ventanas_del_simulador()) {
        const auto tabla = d->tabla();
        for (std::size_t i = 0; i < tabla.size(); ++i) {
            if (tabla[i].clase != comun::Clase_control::Temporizador) continue;
            std::string nombre = "Tic/" + std::string(d->nombre_en_guion) + "/" +
                                 std::string(tabla[i].nombre);
            if (tabla[i].nombre == d->tic_proceso) nombre += "/proceso";
            benchmark::RegisterBenchmark(nombre.c_str(), [d, i](benchmark::State& estado) {
                Medir_tic(estado, *d, i);
            });
        }
    }
    return true;
}();

}  // namespace
