// La corrida de pH entera (el caso dorado ref_ph_cascada: 30000 s a 1 ms por
// tic) por el mismo camino que el trabajador de la página (web/pagina/motor.cpp):
// un programa ya arrancado, con tendencias y, con /tramas:1, los gráficos
// rasterizados como los muestra la página, y el guion orden por orden en el
// ejecutor. Es la contraparte nativa de bench/web/medir_chromium.py, que mide
// lo mismo dentro de la página; el arranque del programa queda fuera de la
// medición en las dos.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/guion/salida.h"
#include "app/nucleo/programa/programa.h"

namespace {

// Las órdenes del guion sin comentarios ni líneas vacías, como las manda la página.
std::vector<std::string> Ordenes(const char* ruta) {
    std::ifstream archivo(ruta);
    std::vector<std::string> ordenes;
    for (std::string linea; std::getline(archivo, linea);) {
        linea = linea.substr(0, linea.find('#'));
        const auto inicio = linea.find_first_not_of(" \t\r");
        if (inicio == std::string::npos) continue;
        ordenes.push_back(linea.substr(inicio, linea.find_last_not_of(" \t\r") - inicio + 1));
    }
    return ordenes;
}

void Corrida_como_la_pagina(benchmark::State& estado) {
    const std::vector<std::string> ordenes = Ordenes(SIMULADOR_CASOS "/ref_ph_cascada.guion");
    if (ordenes.empty()) {
        estado.SkipWithError("no se pudo leer ref_ph_cascada.guion");
        return;
    }
    app::Opciones_programa opciones;
    opciones.tramas = estado.range(0) != 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        {
            app::Programa programa(app::Ventanas_del_simulador(), opciones);
            app::Anfitrion_programa anfitrion(programa);
            std::ostringstream impreso;
            app::Salida_guion salida(impreso);
            app::Ejecutor_guion ejecutor(anfitrion, salida);
            estado.ResumeTiming();
            for (const std::string& orden : ordenes)
                if (!ejecutor.ejecutar(orden)) estado.SkipWithError(ejecutor.error().c_str());
            salida.volcar();
            benchmark::DoNotOptimize(impreso.str().size());
            estado.PauseTiming();
        }
        estado.ResumeTiming();
    }
}

BENCHMARK(Corrida_como_la_pagina)->ArgName("tramas")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
