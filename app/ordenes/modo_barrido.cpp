/*
 * Runs the variants of a script template and writes their results as one table. Barrido goes in
 * stages: read the arguments, prepare the template, run the variants while each result becomes a
 * row in filas, write the table, then list the variants that failed. Nothing goes to the
 * destination of the table until the run has ended without being cancelled. A signal reaches the
 * run through avance.cancelar, and the number kept in senal_recibida becomes the exit code.
 * Correr_barrido_modo wraps it all with the checked outputs.
 */
#include "app/ordenes/modo_barrido.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/guion/guion.h"
#include "app/nucleo/guion/lector.h"
#include "app/nucleo/archivos/nombre_archivo.h"
#include "app/nucleo/barrido/parametros.h"
#include "app/nucleo/barrido/plantilla.h"
#include "app/nucleo/archivos/salida_verificada.h"
#include "app/nucleo/barrido/filas.h"

namespace app {
namespace {

// Lo único que toca un manejador de señal: dos atómicos sin cerrojo.
std::atomic<bool>* bandera_cancelar = nullptr;
volatile std::sig_atomic_t senal_recibida = 0;

// C linkage because sigaction calls it through a C function pointer. The number is stored before
// the flag, so whoever sees the flag raised finds the number in place.
extern "C" void Al_recibir_senal(int senal) {
    senal_recibida = senal;
    if (bandera_cancelar != nullptr) bandera_cancelar->store(true);
}

static_assert(std::atomic<bool>::is_always_lock_free,
              "la bandera de cancelar se escribe desde un manejador de señal");

// Mientras vive, SIGINT y SIGTERM ponen la bandera en vez de terminar el
// proceso; al destruirse vuelven los manejadores de antes.
class Senales_cancelan {
public:
    // The pointer is set before the handlers, or an early signal would be recorded without
    // cancelling; the destructor undoes both in reverse for the same reason. Being global, the
    // pointer allows one live object at a time.
    explicit Senales_cancelan(std::atomic<bool>& cancelar) {
        bandera_cancelar = &cancelar;
        struct sigaction accion {};
        accion.sa_handler = Al_recibir_senal;
        sigemptyset(&accion.sa_mask);
        sigaction(SIGINT, &accion, &antes_int_);
        sigaction(SIGTERM, &accion, &antes_term_);
    }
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
    explicit Barra_avance(std::ostream& errores)
        : errores_(errores), activa_(::isatty(STDERR_FILENO) == 1) {}
    ~Barra_avance() {
        if (dibujada_) errores_ << "\r\033[K" << std::flush;
    }
    Barra_avance(const Barra_avance&) = delete;
    Barra_avance& operator=(const Barra_avance&) = delete;

    void mostrar(std::size_t hechas, std::size_t total) {
        if (!activa_) return;
        const auto ahora = std::chrono::steady_clock::now();
        // The first call and the one that reaches total are exempt from the 100 ms limit, so the
        // bar appears at once and ends full.
        if (dibujada_ && hechas < total && ahora - ultima_ < std::chrono::milliseconds(100)) return;
        ultima_ = ahora;
        dibujada_ = true;
        constexpr std::size_t ancho = 30;
        // Rounds down: 5 of 12 gives 150 / 12 = 12 marks and 18 dots. With total 0 the bar is full
        // and the division is avoided. hechas must not exceed total, or ancho - llenas would wrap
        // around.
        const std::size_t llenas = total == 0 ? ancho : hechas * ancho / total;
        std::string linea = "\rbarrido [";
        linea.append(llenas, '#');
        linea.append(ancho - llenas, '.');
        linea += "] " + std::to_string(hechas) + "/" + std::to_string(total) + " variantes";
        errores_ << linea << std::flush;
    }

private:
    std::ostream& errores_;
    bool activa_;
    bool dibujada_ = false;
    std::chrono::steady_clock::time_point ultima_{};
};

int Mal(std::ostream& errores, const std::string& motivo) {
    errores << "simulador --barrido: " << motivo << '\n';
    return 2;
}

// Accepts only a whole decimal number in range: "", "4x", "0", "1025" and a value too big for
// unsigned all give false, and hilos is written only on success.
bool Leer_hilos(std::string_view texto, unsigned& hilos) {
    if (texto.empty()) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    unsigned n = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), n, 10);
    if (r.ec != std::errc{} || r.ptr != texto.data() + texto.size()) return false;
    if (n < 1 || n > Max_hilos_barrido) return false;
    hilos = n;
    return true;
}

// Lo que pide la línea de órdenes: la plantilla, sus parámetros, los hilos
// (0: uno por procesador disponible) y el archivo de la tabla (vacío: la
// salida estándar).
struct Argumentos_barrido {
    std::string plantilla;
    std::vector<Parametro_barrido> parametros;
    unsigned hilos = 0;
    std::string salida;
    Dialecto_csv dialecto = Dialecto_csv::Coma;
};

// On false, error says why and argumentos may be half filled. Options are told apart by corta,
// which also covers the long forms because both lead to the same row. A repeated option overwrites
// the earlier one: -j 2 -j 4 leaves 4.
bool Leer_argumentos(const Invocacion& invocacion, Argumentos_barrido& argumentos,
                     std::string& error) {
    argumentos.plantilla = invocacion.argumento;
    for (const auto& [opcion, valor] : invocacion.opciones) {
        if (opcion->corta == 'j') {
            if (!Leer_hilos(valor, argumentos.hilos)) {
                error = "HILOS debe ser un número entero de 1 a " +
                        std::to_string(Max_hilos_barrido) + ": \"" + Palabra_para_mensaje(valor) +
                        "\"";
                return false;
            }
        } else if (opcion->corta == 'd') {
            const std::optional<Dialecto_csv> d = Dialecto_de_nombre(valor);
            if (!d) {
                error = "DIALECTO es coma o punto_y_coma: \"" + Palabra_para_mensaje(valor) + "\"";
                return false;
            }
            argumentos.dialecto = *d;
        } else if (*valor == '\0') {
            // An empty salida already means standard output, so -o "" cannot be let through.
            error = "falta el nombre del archivo de -o";
            return false;
        } else {
            argumentos.salida = valor;
        }
    }
    for (const char* suelto : invocacion.sueltos) {
        Parametro_barrido parametro;
        if (!Leer_parametro_barrido(suelto, parametro, error)) return false;
        argumentos.parametros.push_back(std::move(parametro));
    }
    return true;
}

// Los parámetros de la variante para un mensaje: "Ganancia=0.5, TI=2".
std::string Descripcion(const Plantilla_barrido& plantilla, std::size_t variante) {
    std::string texto;
    const std::vector<std::string> textos = plantilla.textos(variante);
    for (std::size_t k = 0; k < textos.size(); ++k) {
        if (k > 0) texto += ", ";
        texto += plantilla.parametros()[k].nombre + "=" + textos[k];
    }
    return texto;
}

}  // namespace

// Outside the unnamed namespace because modos.cpp refers to it. A new row needs its own branch in
// Leer_argumentos, whose last case takes any other letter as the output file.
const Opcion_modo Opciones_barrido_linea[3] = {
    {'j', "hilos", "HILOS", "variantes a la vez (por omisión, una por procesador)"},
    {'o', "salida", "RESULTADOS.csv", "escribe la tabla en ese archivo, entera al final"},
    {'d', "dialecto", "DIALECTO",
     "coma (por omisión) o punto_y_coma: ';' y coma decimal, para una planilla en español"},
};

namespace {

// The arguments and the template are checked before the signal handlers are replaced, so Ctrl-C
// while the template is being read still acts as it did before.
int Barrido(const Invocacion& invocacion, std::ostream& salida, std::ostream& errores) {
    Argumentos_barrido argumentos;
    std::string error;
    if (!Leer_argumentos(invocacion, argumentos, error)) return Mal(errores, error);

    std::string texto;
    if (!Leer_guion_archivo(argumentos.plantilla.c_str(), texto, errores)) return 2;
    Plantilla_barrido plantilla;
    if (!Plantilla_barrido::Preparar(std::move(texto), std::move(argumentos.parametros), plantilla,
                                     error)) {
        // Los errores de una línea salen como los del guion: "guion:N: ...".
        if (error.rfind("guion:", 0) == 0) {
            errores << error << '\n';
            return 2;
        }
        return Mal(errores, error);
    }

    // Declared before senales so that it is destroyed after it: the handler writes to
    // avance.cancelar while senales lives.
    Avance_barrido avance;
    Senales_cancelan senales(avance.cancelar);
    // Cada variante se reduce a su fila al terminar (barrido/filas.h): la
    // memoria no crece con lo que imprimen.
    std::optional<Filas_barrido> filas;
    bool cancelado = false;
    {
        // The block ends the life of the bar, and so erases it, before the messages that follow it
        // are written. filas is declared outside because the table is written later.
        Barra_avance barra(errores);
        Opciones_barrido opciones;
        opciones.hilos = argumentos.hilos;
        opciones.avance = &avance;
        opciones.vigilar = [&barra](std::size_t hechas, std::size_t total) {
            barra.mostrar(hechas, total);
        };
        try {
            filas.emplace(plantilla.variantes());
            cancelado = Correr_barrido_entregando(
                plantilla, opciones,
                [&filas](std::size_t v, const Resultado_variante& r) { filas->agregar(v, r); });
        } catch (const std::exception& e) {
            // Sin memoria o sin hilos: nada de la tabla se escribe.
            return Mal(errores, std::string("no se pudo correr el barrido: ") + e.what());
        }
    }
    if (cancelado) {
        errores << "simulador --barrido: cancelado; no se escribió "
                  << (argumentos.salida.empty() ? std::string("nada") : Nombre_citado(argumentos.salida)) << '\n';
        // Signal 2, SIGINT, gives 130, which is also the answer if no number was recorded.
        return 128 + (senal_recibida != 0 ? int(senal_recibida) : SIGINT);
    }

    std::vector<std::string> nombres;
    for (const Parametro_barrido& p : plantilla.parametros()) nombres.push_back(p.nombre);
    const auto textos = [&plantilla](std::size_t v) { return plantilla.textos(v); };
    if (argumentos.salida.empty()) {
        // Si la salida falla, terminar() lo dice y el código es el de fallo de salida.
        const bool leidas = filas->escribir_csv(nombres, textos, argumentos.dialecto, [&](std::string_view trozo) {
            salida.write(trozo.data(), std::streamsize(trozo.size()));
            return bool(salida);
        });
        salida.flush();
        // leidas is also false when the stream refused a piece. If salida is still good, the rows
        // are to blame.
        if (!leidas && salida) return Mal(errores, "no se pudieron leer las filas del temporal del barrido");
    } else {
        // Entera al final, como siempre: el destino cambia de una vez al terminar.
        Escritor_seguro escritor;
        if (!escritor.abrir(argumentos.salida, error)) return Mal(errores, error);
        const bool leidas = filas->escribir_csv(nombres, textos, argumentos.dialecto,
                                                [&](std::string_view trozo) { return escritor.escribir(trozo); });
        // The same distinction as for standard output, with an empty write to ask the writer
        // whether it still works. If it does, the partial table is dropped; if not,
        // terminar(error) gives the reason.
        if (!leidas && escritor.escribir({})) {
            escritor.descartar();
            return Mal(errores, "no se pudieron leer las filas del temporal del barrido");
        }
        if (!escritor.terminar(error)) return Mal(errores, error);
    }

    int codigo = 0;
    filas->por_cada_falla([&](std::size_t v, int codigo_variante, std::string_view mensaje) {
        // Variants count from 0 inside and from 1 in messages. A line break is added only when
        // mensaje is empty, so a message must bring its own.
        errores << "variante " << v + 1 << " (" << Descripcion(plantilla, v) << "): código "
                << codigo_variante << (mensaje.empty() ? "\n" : ": ") << mensaje;
        codigo = 1;
    });
    return codigo;
}

}  // namespace

int Correr_barrido_modo(const Invocacion& invocacion) {
    Salidas_verificadas salidas;
    // By the time terminar runs, Barrido has returned and its locals are gone, so the earlier
    // signal handlers are back.
    return salidas.terminar(Barrido(invocacion, salidas.salida(), salidas.errores()));
}

}  // namespace app
