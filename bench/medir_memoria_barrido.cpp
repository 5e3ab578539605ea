// La memoria de un barrido cuyas variantes imprimen mucho: "simulador
// --barrido" de un proceso nuevo con 1 000 y con 10 000 variantes que hacen
// 100 "mostrar" cada una (unos 115 KB impresos por variante, 4 000 celdas de
// su fila), y el pico de memoria residente de cada corrida (VmHWM del hijo,
// leído de /proc cada 5 ms mientras corre: ru_maxrss no sirve, porque el hijo
// hereda al nacer el pico de este proceso). Cada variante se reduce a su fila al terminar y la fila va a un
// temporal (app/nucleo/barrido/filas.h): el pico no debe crecer con las
// variantes más que los 16 bytes por variante de dónde está cada fila
// (docs/barridos.md). La tabla va a /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

// En pausa, sin simular: cada variante solo imprime.
std::string Plantilla_que_imprime() {
    std::string texto = "clic PAUSA\nescribir Ganancia \"{K}\"\n";
    for (int i = 0; i < 100; ++i) texto += "mostrar\n";
    return texto;
}

// El pico de memoria residente, en KiB, de un barrido de variantes
// variantes; -1 si no terminó bien.
long Pico_de_barrido(const char* plantilla, std::size_t variantes) {
    const std::string rango = "K=1:" + std::to_string(variantes) + ":" + std::to_string(variantes);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* args[] = {const_cast<char*>(SIMULADOR_PROGRAMA), const_cast<char*>("--barrido"),
                    const_cast<char*>(plantilla), const_cast<char*>(rango.c_str()),
                    const_cast<char*>("-j"), const_cast<char*>("4"), nullptr};
    pid_t hijo = 0;
    long pico = -1;
    if (posix_spawn(&hijo, SIMULADOR_PROGRAMA, &acciones, nullptr, args, environ) == 0) {
        const std::string estado = "/proc/" + std::to_string(hijo) + "/status";
        long visto = 0;
        int fin = 0;
        while (waitpid(hijo, &fin, WNOHANG) == 0) {
            std::ifstream datos(estado);
            for (std::string linea; std::getline(datos, linea);)
                if (linea.rfind("VmHWM:", 0) == 0) visto = std::max(visto, std::atol(linea.c_str() + 6));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (WIFEXITED(fin) && WEXITSTATUS(fin) == 0) pico = visto;
    }
    posix_spawn_file_actions_destroy(&acciones);
    return pico;
}

void Memoria_barrido_que_imprime(benchmark::State& estado) {
    char ruta[] = "/tmp/medir_memoria_barrido_XXXXXX";
    const int fd = mkstemp(ruta);
    const std::string texto = Plantilla_que_imprime();
    if (fd < 0 || write(fd, texto.data(), texto.size()) != ssize_t(texto.size())) std::abort();
    close(fd);
    long mil = 0, diez_mil = 0;
    for (auto _ : estado) {
        mil = Pico_de_barrido(ruta, 1000);
        diez_mil = Pico_de_barrido(ruta, 10000);
        if (mil < 0 || diez_mil < 0) {
            estado.SkipWithError("el barrido no terminó bien");
            break;
        }
    }
    unlink(ruta);
    estado.counters["pico_1000_MiB"] = double(mil) / 1024.0;
    estado.counters["pico_10000_MiB"] = double(diez_mil) / 1024.0;
    estado.counters["crecimiento_MiB"] = double(diez_mil - mil) / 1024.0;
    // Lo que cuesta cada variante de más, en bytes.
    estado.counters["bytes_por_variante"] = double(diez_mil - mil) * 1024.0 / 9000.0;
}

BENCHMARK(Memoria_barrido_que_imprime)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
