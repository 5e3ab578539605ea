/*
 * Runs a parameter sweep from the command line: it reads the arguments and the script, prepares
 * the template, runs the variants and writes one CSV table. While the sweep runs, a signal only
 * raises the cancel flag shared through Avance_barrido, and a bar on the error output shows
 * progress. The exit code is 0 when all variants end well, 1 when some variant fails, 2 when the
 * sweep cannot be prepared, run or written, and 128 plus the signal number when it is cancelled.
 */
#include "app/nucleo/orden_barrido.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>

#include "app/nucleo/argumentos_barrido.h"
#include "app/nucleo/barrido.h"
#include "app/nucleo/escritura_atomica.h"
#include "app/nucleo/guion.h"
#include "app/nucleo/plantilla_barrido.h"

namespace app {
namespace {

// Lo único que toca un manejador de señal: dos atómicos sin cerrojo.
std::atomic<bool>* bandera_cancelar = nullptr;
// A type that a handler may write; 0 means that no signal has arrived.
volatile std::sig_atomic_t senal_recibida = 0;

extern "C" void al_recibir_senal(int senal) {
    senal_recibida = senal;
    if (bandera_cancelar != nullptr) bandera_cancelar->store(true);
}

// A handler that waited on a lock held by the interrupted thread would never return, so a platform
// without a lock-free flag must not compile.
static_assert(std::atomic<bool>::is_always_lock_free,
              "la bandera de cancelar se escribe desde un manejador de señal");

// Mientras vive, SIGINT y SIGTERM ponen la bandera en vez de terminar el
// proceso; al destruirse vuelven los manejadores de antes.
class Senales_cancelan {
public:
    // The flag pointer is set before the handlers are installed; the other way round, an early
    // signal would find it null and the cancellation would be lost. The pointer is global, so only
    // one instance may be alive at a time.
    explicit Senales_cancelan(std::atomic<bool>& cancelar) {
        bandera_cancelar = &cancelar;
        struct sigaction accion {};
        accion.sa_handler = al_recibir_senal;
        sigemptyset(&accion.sa_mask);
        sigaction(SIGINT, &accion, &antes_int_);
        sigaction(SIGTERM, &accion, &antes_term_);
    }
    // Undoes the constructor in reverse: the old handlers return first, and only then is the
    // pointer cleared.
    ~Senales_cancelan() {
        sigaction(SIGINT, &antes_int_, nullptr);
        sigaction(SIGTERM, &antes_term_, nullptr);
        bandera_cancelar = nullptr;
    }
    Senales_cancelan(const Senales_cancelan&) = delete;
    Senales_cancelan& operator=(const Senales_cancelan&) = delete;

private:
    struct sigaction antes_int_ {};
    struct sigaction antes_term_ {};
};

// Barra de avance en la salida de errores, redibujada a lo sumo cada 100 ms
// y borrada al terminar; solo si la salida de errores es una terminal.
class Barra_avance {
public:
    Barra_avance() : activa_(::isatty(STDERR_FILENO) == 1) {}
    ~Barra_avance() {
        if (dibujada_) std::cerr << "\r\033[K" << std::flush;
    }
    Barra_avance(const Barra_avance&) = delete;
    Barra_avance& operator=(const Barra_avance&) = delete;

    void mostrar(std::size_t hechas, std::size_t total) {
        if (!activa_) return;
        const auto ahora = std::chrono::steady_clock::now();
        // The first and the last call get past the time limit, so the bar appears at once and can
        // reach its full count.
        if (dibujada_ && hechas < total && ahora - ultima_ < std::chrono::milliseconds(100)) return;
        ultima_ = ahora;
        dibujada_ = true;
        constexpr std::size_t ancho = 30;
        // Integer division rounds down: 5 of 20 fills 5 * 30 / 20 = 7 marks, and all 30 appear
        // only when every variant is done. An empty sweep counts as full, which avoids dividing by
        // zero.
        const std::size_t llenas = total == 0 ? ancho : hechas * ancho / total;
        std::string linea = "\rbarrido [";
        linea.append(llenas, '#');
        linea.append(ancho - llenas, '.');
        linea += "] " + std::to_string(hechas) + "/" + std::to_string(total) + " variantes";
        std::cerr << linea << std::flush;
    }

private:
    bool activa_;
    bool dibujada_ = false;
    std::chrono::steady_clock::time_point ultima_{};
};

// Returns the exit code, so that callers can report and leave in one statement.
int mal(const std::string& motivo, bool con_uso = false) {
    std::cerr << "simulador --barrido: " << motivo << '\n';
    if (con_uso) std::cerr << Uso_barrido << '\n';
    return 2;
}

// Los parámetros de la variante para un mensaje: "Ganancia=0.5, TI=2".
std::string descripcion(const Plantilla_barrido& plantilla, std::size_t variante) {
    std::string texto;
    const std::vector<std::string> textos = plantilla.textos(variante);
    for (std::size_t k = 0; k < textos.size(); ++k) {
        if (k > 0) texto += ", ";
        texto += plantilla.parametros()[k].nombre + "=" + textos[k];
    }
    return texto;
}

}  // namespace

int Orden_barrido(int argc, char** argv) {
    Argumentos_barrido argumentos;
    std::string error;
    if (!Leer_argumentos_barrido(argc, argv, argumentos, error)) return mal(error, true);

    std::string texto;
    if (!Leer_guion_archivo(argumentos.plantilla.c_str(), texto, std::cerr)) return 2;
    Plantilla_barrido plantilla;
    if (!Plantilla_barrido::Preparar(std::move(texto), std::move(argumentos.parametros), plantilla,
                                     error)) {
        // Los errores de una línea salen como los del guion: "guion:N: ...".
        if (error.rfind("guion:", 0) == 0) {
            std::cerr << error << '\n';
            return 2;
        }
        return mal(error);
    }

    Avance_barrido avance;
    // Declared after avance and so destroyed before it: the handlers never point at a flag that is
    // gone.
    Senales_cancelan senales(avance.cancelar);
    Resultados_barrido resultados;
    {
        // The bar lives only in this block, so it is erased before the cancellation and variant
        // messages below. The lambda holds it by reference, which is why it is declared before
        // opciones.
        Barra_avance barra;
        Opciones_barrido opciones;
        opciones.hilos = argumentos.hilos;
        opciones.avance = &avance;
        opciones.vigilar = [&barra](std::size_t hechas, std::size_t total) {
            barra.mostrar(hechas, total);
        };
        try {
            resultados = Correr_barrido(plantilla, opciones);
        } catch (const std::exception& e) {
            // Sin memoria o sin hilos: nada de la tabla se escribe.
            return mal(std::string("no se pudo correr el barrido: ") + e.what());
        }
    }
    if (resultados.cancelado) {
        std::cerr << "simulador --barrido: cancelado; no se escribió "
                  << (argumentos.salida.empty() ? "nada" : "\"" + argumentos.salida + "\"") << '\n';
        // Follows the shell convention: SIGINT, number 2, gives 130. A cancellation without a
        // recorded signal is reported as SIGINT.
        return 128 + (senal_recibida != 0 ? int(senal_recibida) : SIGINT);
    }

    const std::string csv = Csv_barrido(plantilla, resultados.variantes);
    if (argumentos.salida.empty()) {
        std::cout.write(csv.data(), std::streamsize(csv.size()));
        std::cout.flush();
        // Checked after the flush, because a full disk or a closed reader may show up only when
        // the buffer is emptied.
        if (!std::cout) return mal("no se pudo escribir la salida estándar");
    } else if (!Escribir_archivo_entero(argumentos.salida, csv, error)) {
        return mal(error);
    }

    int codigo = 0;
    // The table is already written, so failed variants do not hold back the good ones; they are
    // listed here, counted from 1, and turn the exit code into 1. No line break is added after
    // r.errores, only when it is empty.
    for (std::size_t v = 0; v < resultados.variantes.size(); ++v) {
        const Resultado_variante& r = resultados.variantes[v];
        if (r.codigo == 0) continue;
        std::cerr << "variante " << v + 1 << " (" << descripcion(plantilla, v) << "): código "
                  << r.codigo << (r.errores.empty() ? "\n" : ": ") << r.errores;
        codigo = 1;
    }
    return codigo;
}

}  // namespace app
