// El módulo de Python medido desde dentro de un intérprete: build/bench/mediciones_python.
// Las corridas están en bench/python/corridas_ph.py (una corrida de pH de
// 30000 s a 1 ms por tic, manejada llamada a llamada, como guion o con una
// sola espera). Tiempos de pared; en cada iteración se miden las dos cosas
// que se comparan, una detrás de la otra, para que el cociente no mezcle
// momentos distintos de una máquina compartida.
//
// - Python_por_llamada: el bucle de Python escribir + esperar(1000) frente
//   al ejecutor con el mismo guion dentro del proceso (correr_guion, que es
//   app::Ejecutar_guion sin el GIL). Meta: el bucle cuesta menos del doble.
// - Python_hilos/0 (el bucle) y /1 (una espera): ocho programas uno tras
//   otro y en ocho hilos. Meta: en hilos, cuatro veces más rápido o más.
#include <benchmark/benchmark.h>
#include <pybind11/embed.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

namespace py = pybind11;

namespace {

constexpr int Programas = 8;

template <class F>
double Segundos(F&& f) {
    const auto inicio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

py::module_ Corridas() { return py::module_::import("corridas_ph"); }

void Python_por_llamada(benchmark::State& estado) {
    py::module_ corridas = Corridas();
    py::object bucle = corridas.attr("bucle_python");
    py::object correr_guion = py::module_::import("simulador").attr("correr_guion");
    const py::object guion = corridas.attr("guion_de")(0);
    const double llamadas = 2.0 * corridas.attr("SEGUNDOS").cast<double>();
    double s_bucle = 0, s_ejecutor = 0;
    for (auto _ : estado) {
        const double b = Segundos([&] { bucle(0); });
        const double e = Segundos([&] { correr_guion(guion); });
        s_bucle += b;
        s_ejecutor += e;
        estado.SetIterationTime(b);
    }
    const double n = double(estado.iterations());
    estado.counters["s_bucle"] = s_bucle / n;
    estado.counters["s_ejecutor"] = s_ejecutor / n;
    estado.counters["cociente"] = s_bucle / s_ejecutor;
    estado.counters["meta"] = 2.0;
    // Lo que agrega cada llamada de Python sobre la línea de guion que hace lo mismo.
    estado.counters["ns_por_llamada"] = (s_bucle - s_ejecutor) / n / llamadas * 1e9;
}

void Python_hilos(benchmark::State& estado) {
    py::module_ corridas = Corridas();
    py::object corrida = corridas.attr(estado.range(0) == 0 ? "bucle_python" : "espera_larga");
    // Los hilos son de Python, como los de un cuaderno; el mismo grupo en
    // todas las iteraciones, para no medir su creación.
    py::object grupo = py::module_::import("concurrent.futures").attr("ThreadPoolExecutor")(Programas);
    py::object indices = py::module_::import("builtins").attr("range")(Programas);
    double s_secuencia = 0, s_hilos = 0;
    for (auto _ : estado) {
        const double s = Segundos([&] {
            for (int i = 0; i < Programas; ++i) corrida(i);
        });
        const double h = Segundos([&] { py::list(grupo.attr("map")(corrida, indices)); });
        s_secuencia += s;
        s_hilos += h;
        estado.SetIterationTime(h);
    }
    grupo.attr("shutdown")();
    estado.counters["s_secuencia"] = s_secuencia / double(estado.iterations());
    estado.counters["s_hilos"] = s_hilos / double(estado.iterations());
    estado.counters["aceleracion"] = s_secuencia / s_hilos;
    estado.counters["meta"] = 4.0;
    estado.counters["procesadores"] = double(std::thread::hardware_concurrency());
}

BENCHMARK(Python_por_llamada)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Python_hilos)
    ->ArgName("espera_larga")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    py::scoped_interpreter interprete;
    try {
        // El módulo construido y las corridas, antes que cualquier otra ruta.
        py::list rutas = py::module_::import("sys").attr("path");
        rutas.insert(0, SIMULADOR_CORRIDAS_PYTHON);
        rutas.insert(0, SIMULADOR_MODULO_PYTHON);
        Corridas().attr("comprobar")();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mediciones_python: %s\n", e.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
