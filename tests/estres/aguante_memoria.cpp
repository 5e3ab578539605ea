// Aguante de memoria: diez millones de tics de cada temporizador de las dos
// ventanas sin pantalla, con el pico de memoria residente al principio, tras
// el calentamiento y al final. La memoria debe quedar plana: un tic no
// reserva nada que no devuelva, y lo que el programa guarda por tic (la
// tendencia de cada gráfico) tiene un tope. Ventana_nivel repite corridas de
// 300 s con RESET, como un alumno; Ventana_pH sigue una sola corrida larga,
// que llena la tendencia hasta su tope antes de que acabe el calentamiento.
//
//   aguante_memoria [TICS]    (10000000 por omisión)
//
// Sale con 1 si el pico creció más de 1 MiB entre el final del calentamiento
// (250000 tics) y el final de la corrida.
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/nucleo/programa/programa.h"
#include "comun/controles.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace {

// Pico de memoria residente del proceso hasta ahora, KiB.
long Pico_rss_kib() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Memoria residente de ahora mismo, KiB (de /proc; 0 si no se puede leer).
long Rss_actual_kib() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0;
    long paginas_total = 0, paginas_residentes = 0;
    const int leidos = std::fscanf(f, "%ld %ld", &paginas_total, &paginas_residentes);
    std::fclose(f);
    return leidos == 2 ? paginas_residentes * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void Informar(const char* momento, std::uint64_t tics) {
    std::printf("%-22s tics %10llu   pico RSS %7ld KiB   RSS %7ld KiB\n", momento,
                static_cast<unsigned long long>(tics), Pico_rss_kib(), Rss_actual_kib());
    std::fflush(stdout);
}

// Un tic de cada temporizador de la ventana (Timer1 y luego Timer2).
void Tics(comun::Ventana& v) {
    v.temporizador("Timer1").al_vencer();
    v.temporizador("Timer2").al_vencer();
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t total = 10000000;
    if (argc > 2 || (argc == 2 && std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), total).ec != std::errc{})) {
        std::fprintf(stderr, "uso: %s [TICS]\n", argv[0]);
        return 2;
    }
    constexpr std::uint64_t calentamiento = 250000;
    // Largo de una corrida de nivel en tics de proceso: su límite por omisión.
    constexpr std::uint64_t corrida_nivel = 300;

    app::Programa programa;
    Informar("arranque", 0);
    comun::Ventana& nivel = *programa.ventana(nivel::Descriptor_nivel);
    comun::Ventana& ph = programa.activar(ph::Descriptor_pH);
    comun::Boton* reset_nivel = nivel.buscar("RESET") ? &nivel.boton("RESET") : nullptr;

    long pico_tras_calentamiento = 0;
    const auto inicio = std::chrono::steady_clock::now();
    for (std::uint64_t n = 1; n <= total; ++n) {
        Tics(nivel);
        Tics(ph);
        if (n % corrida_nivel == 0 && reset_nivel) reset_nivel->pulsar();
        if (n == calentamiento || (n == total && total < calentamiento)) {
            pico_tras_calentamiento = Pico_rss_kib();
            Informar("tras el calentamiento", n);
        } else if (n % 1000000 == 0) {
            Informar("", n);
        }
    }
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    Informar("final", total);
    const long crecimiento = Pico_rss_kib() - pico_tras_calentamiento;
    std::printf("%llu tics de cada temporizador en %.1f s; el pico creció %ld KiB tras el calentamiento\n",
                static_cast<unsigned long long>(total), segundos, crecimiento);
    return crecimiento > 1024 ? 1 : 0;
}
