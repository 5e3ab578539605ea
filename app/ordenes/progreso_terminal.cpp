#include "app/ordenes/progreso_terminal.h"

#include <unistd.h>

#include <ostream>
#include <string>

namespace app {
namespace {

// Desde cuándo y cada cuánto se muestra.
constexpr auto Desde = std::chrono::milliseconds(500);
constexpr auto Cada = std::chrono::milliseconds(250);

}  // namespace

bool Progreso_terminal::Conviene() {
    return ::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 0;
}

void Progreso_terminal::empezar(std::size_t lineas) {
    lineas_ = lineas;
    inicio_ = Reloj::now();
}

void Progreso_terminal::linea(std::size_t numero, std::int64_t ms) {
    linea_ = numero;
    mirar(ms);
}

void Progreso_terminal::tiempo(std::int64_t ms) { mirar(ms); }

void Progreso_terminal::mirar(std::int64_t ms) {
    // El reloj de pared se mira una vez cada 64 avisos: un guion de millones
    // de líneas cortas no lo paga en cada una.
    if (++llamadas_ % 64 != 0) return;
    const Reloj::time_point ahora = Reloj::now();
    if (ahora - inicio_ < Desde || (mostrado_ && ahora - mostrado_en_ < Cada)) return;
    // \r vuelve al principio de la línea y ESC [ K borra lo que quedaba.
    const std::string texto = "\rsimulador: línea " + std::to_string(linea_) + " de " +
                              std::to_string(lineas_) + ", tiempo virtual " +
                              std::to_string(ms / 1000) + " s\x1b[K";
    errores_.write(texto.data(), std::streamsize(texto.size()));
    errores_.flush();
    mostrado_ = true;
    mostrado_en_ = ahora;
}

void Progreso_terminal::borrar() {
    if (!mostrado_) return;
    errores_.write("\r\x1b[K", 4);
    errores_.flush();
    mostrado_ = false;
}

}  // namespace app
