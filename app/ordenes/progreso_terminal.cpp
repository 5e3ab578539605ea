/*
 * Keeps a one-line progress message on the error output while a script runs. empezar() must come
 * first, since it sets the start time and the line total; linea() and tiempo() both go through
 * mirar(), which decides whether to redraw, and borrar() wipes the line.
 */
#include "app/ordenes/progreso_terminal.h"

#include <unistd.h>

#include <ostream>
#include <string>
#include <utility>

namespace app {

bool Progreso_terminal::Conviene() {
    return ::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 0;
}

void Progreso_terminal::empezar(std::size_t lineas) {
    lineas_ = lineas;
    inicio_ = reloj_();
}

void Progreso_terminal::linea(std::size_t numero, std::int64_t ms) {
    linea_ = numero;
    mirar(ms);
}

void Progreso_terminal::tiempo(std::int64_t ms) { mirar(ms); }

void Progreso_terminal::mirar(std::int64_t ms) {
    // Reads the clock once every avisos_por_lectura calls, a number that must not be 0.
    if (++llamadas_ % plazos_.avisos_por_lectura != 0) return;
    const Reloj::time_point ahora = reloj_();
    if (ahora - inicio_ < plazos_.desde || (mostrado_ && ahora - mostrado_en_ < plazos_.cada))
        return;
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
    // Four bytes: \r, ESC, [ and K.
    errores_.write("\r\x1b[K", 4);
    errores_.flush();
    mostrado_ = false;
}

}  // namespace app
