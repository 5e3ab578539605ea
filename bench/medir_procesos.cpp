// El programa entero, arranque incluido: cada iteración corre un proceso
// nuevo de "simulador --guion" y el tiempo que se informa es el de
// procesador de ese proceso (usuario + sistema, de wait4), que es lo que
// paga quien corre un guion. La corrida vacía es el arranque solo.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern char** environ;

namespace {

// Escribe el guion en un archivo temporal que dura lo que la medición.
class Guion_temporal {
public:
    explicit Guion_temporal(std::string_view texto) {
        char plantilla[] = "/tmp/medir_guion_XXXXXX";
        const int fd = mkstemp(plantilla);
        if (fd < 0 || write(fd, texto.data(), texto.size()) != ssize_t(texto.size())) std::abort();
        close(fd);
        ruta_ = plantilla;
    }
    ~Guion_temporal() { unlink(ruta_.c_str()); }
    const std::string& ruta() const { return ruta_; }

private:
    std::string ruta_;
};

double Segundos(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

void Correr_proceso(benchmark::State& estado, std::string_view guion) {
    const Guion_temporal archivo(guion);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* args[] = {const_cast<char*>(SIMULADOR_PROGRAMA), const_cast<char*>("--guion"),
                    const_cast<char*>(archivo.ruta().c_str()), nullptr};
    for (auto _ : estado) {
        pid_t hijo = 0;
        if (posix_spawn(&hijo, SIMULADOR_PROGRAMA, &acciones, nullptr, args, environ) != 0) {
            estado.SkipWithError("no se pudo correr " SIMULADOR_PROGRAMA);
            break;
        }
        int fin = 0;
        rusage uso{};
        wait4(hijo, &fin, 0, &uso);
        if (!WIFEXITED(fin) || WEXITSTATUS(fin) != 0) {
            estado.SkipWithError("el guion no terminó bien");
            break;
        }
        estado.SetIterationTime(Segundos(uso.ru_utime) + Segundos(uso.ru_stime));
    }
    posix_spawn_file_actions_destroy(&acciones);
}

void Proceso_arranque_solo(benchmark::State& e) { Correr_proceso(e, "# nada\n"); }
// El primer gráfico abre la biblioteca de figuras (Cairo y Pango): lo que
// cuesta de más que el arranque solo es esa carga y la codificación del PNG.
void Proceso_grafico_png(benchmark::State& e) {
    char carpeta[] = "/tmp/medir_grafico_XXXXXX";
    if (mkdtemp(carpeta) == nullptr) std::abort();
    const std::string png = std::string(carpeta) + "/g.png";
    Correr_proceso(e, "esperar 100\ngrafico \"" + png + "\"\n");
    unlink(png.c_str());
    rmdir(carpeta);
}
void Proceso_nivel_por_omision(benchmark::State& e) { Correr_proceso(e, "esperar 36200\nestado\n"); }
void Proceso_pH_30000_s(benchmark::State& e) {
    Correr_proceso(e,
                   "ventana ph\n"
                   "escribir Text2 \"1\"\n"
                   "clic Command1\n"
                   "esperar 30100\n"
                   "estado\n");
}

BENCHMARK(Proceso_arranque_solo)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(Proceso_grafico_png)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(Proceso_nivel_por_omision)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(Proceso_pH_30000_s)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
