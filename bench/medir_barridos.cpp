// Barridos en todos los procesadores: un mapa de 20 × 20 corridas completas
// de la cascada de pH de 30000 s (la de tests/guion/casos/ref_ph_cascada
// con la ganancia y el tiempo integral del maestro como parámetros), dentro
// del proceso y por la orden entera, y la aceleración con todos los hilos
// frente a uno, medidas en la misma corrida. Tiempos de pared.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/barrido/hilos.h"

extern char** environ;

namespace {

// La corrida de ref_ph_cascada.guion, entera, con la sintonía del maestro
// en lugar de la de omisión, y sus indicadores al final.
constexpr const char* Plantilla_cascada =
    "clic PAUSA\n"
    "ventana ph\n"
    "escribir Text2 \"1\"\n"
    "escribir Ganancia_control_maestro \"{K}\"\n"
    "escribir TI_control_maestro \"{TI}\"\n"
    "clic Command1\n"
    "clic Opcion_automatico_esclavo\n"
    "escribir SP_flujo_en_esclavo \"0.2\"\n"
    "esperar 300\n"
    "mostrar\n"
    "estado\n"
    "clic Opcion_cascada_esclavo\n"
    "esperar 2\n"
    "escribir SP_pH_efluente \"7.00\"\n"
    "esperar 2000\n"
    "mostrar\n"
    "estado\n"
    "escribir SP_pH_efluente \"8.5\"\n"
    "esperar 5000\n"
    "mostrar\n"
    "estado\n"
    "escribir SP_pH_efluente \"6\"\n"
    "escribir TD_control_maestro \"0.05\"\n"
    "esperar 12698\n"
    "mostrar\n"
    "estado\n"
    "esperar 10000\n"
    "mostrar\n"
    "esperar 5\n"
    "mostrar\n"
    "estado\n"
    "indicadores\n";

app::Parametro_barrido Parametro(const char* argumento) {
    app::Parametro_barrido p;
    std::string error;
    if (!app::Leer_parametro_barrido(argumento, p, error)) std::abort();
    return p;
}

app::Plantilla_barrido Plantilla(std::vector<app::Parametro_barrido> parametros) {
    app::Plantilla_barrido p;
    std::string error;
    if (!app::Plantilla_barrido::Preparar(Plantilla_cascada, std::move(parametros), p, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    return p;
}

double Segundos_de(const app::Plantilla_barrido& p, unsigned hilos, std::size_t& bytes) {
    const auto inicio = std::chrono::steady_clock::now();
    app::Opciones_barrido opciones;
    opciones.hilos = hilos;
    const app::Resultados_barrido r = app::Correr_barrido(p, opciones);
    bytes = app::Csv_barrido(p, r.variantes).size();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// El mapa del motor con todos los hilos, con su tabla CSV.
void Barrido_pH_20x20(benchmark::State& estado) {
    const app::Plantilla_barrido mapa =
        Plantilla({Parametro("K=0.02:0.4:20"), Parametro("TI=0.2:4:20")});
    std::size_t bytes = 0;
    for (auto _ : estado) {
        estado.SetIterationTime(Segundos_de(mapa, 0, bytes));
        benchmark::DoNotOptimize(bytes);
    }
    estado.counters["variantes"] = double(mapa.variantes());
    estado.counters["hilos"] = double(app::Procesadores_disponibles());
}

// 2 × (procesadores) variantes con -j 1 y con todos los hilos, una detrás
// de la otra en cada iteración: el cociente no mezcla momentos distintos de
// la máquina.
void Barrido_aceleracion(benchmark::State& estado) {
    const unsigned procesadores = app::Procesadores_disponibles();
    app::Parametro_barrido k;
    k.nombre = "K";
    for (unsigned i = 0; i < 2 * procesadores; ++i) k.valores.push_back(std::to_string(0.02 + 0.01 * i));
    const app::Plantilla_barrido variantes = Plantilla({k, Parametro("TI=1")});
    double uno = 0, todos = 0;
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const double s1 = Segundos_de(variantes, 1, bytes);
        const double sn = Segundos_de(variantes, 0, bytes);
        uno += s1;
        todos += sn;
        estado.SetIterationTime(sn);
    }
    const double n = double(estado.iterations());
    estado.counters["s_j1"] = uno / n;
    estado.counters["s_todos"] = todos / n;
    estado.counters["aceleracion"] = uno / todos;
    estado.counters["meta"] = 0.7 * procesadores;
    estado.counters["variantes"] = double(variantes.variantes());
    estado.counters["hilos"] = double(procesadores);
}

// La orden entera, de un proceso nuevo: "simulador --barrido" con la
// plantilla en un archivo y la tabla a /dev/null.
void Proceso_barrido_pH_20x20(benchmark::State& estado) {
    char ruta[] = "/tmp/medir_barrido_XXXXXX";
    const int fd = mkstemp(ruta);
    const std::string texto = Plantilla_cascada;
    if (fd < 0 || write(fd, texto.data(), texto.size()) != ssize_t(texto.size())) std::abort();
    close(fd);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* args[] = {const_cast<char*>(SIMULADOR_PROGRAMA), const_cast<char*>("--barrido"), ruta,
                    const_cast<char*>("K=0.02:0.4:20"), const_cast<char*>("TI=0.2:4:20"), nullptr};
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        pid_t hijo = 0;
        if (posix_spawn(&hijo, SIMULADOR_PROGRAMA, &acciones, nullptr, args, environ) != 0) {
            estado.SkipWithError("no se pudo correr " SIMULADOR_PROGRAMA);
            break;
        }
        int fin = 0;
        waitpid(hijo, &fin, 0);
        if (!WIFEXITED(fin) || WEXITSTATUS(fin) != 0) {
            estado.SkipWithError("el barrido no terminó bien");
            break;
        }
        estado.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    posix_spawn_file_actions_destroy(&acciones);
    unlink(ruta);
}

BENCHMARK(Barrido_pH_20x20)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(Proceso_barrido_pH_20x20)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(Barrido_aceleracion)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
