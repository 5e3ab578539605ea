/*
 * Carries out each order on the session's one program. A method resolves the window or control it
 * was given, calls the matching app function, and turns a false or null result plus its error text
 * into an exception: Error_valor for an argument or state that does not serve, Error_archivo for a
 * file, Error_guion for a script line. The host anfitrion_ is shared state: identificar leaves its
 * model in the host's assistant, sintonizar reads it from there, and correr runs its lines with
 * that same host.
 */
#include "python/sesion.h"

#include <sstream>
#include <vector>

#include "app/figuras/formato.h"
#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/programa/exportar.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/informe.h"
#include "app/nucleo/guion/ordenes_control.h"
#include "app/nucleo/practicas/practica.h"
#include "python/errores.h"

namespace modulo {
namespace {

// Turns the null result of the lookup into an exception, so the methods below can use the returned
// reference without testing it.
comun::Control& Exigir_control(comun::Ventana& v, std::string_view nombre) {
    std::string error;
    comun::Control* c = app::Buscar_control(v, nombre, error);
    if (c == nullptr) throw Error_valor(error);
    return *c;
}

comun::Campo& Exigir_campo(comun::Ventana& v, std::string_view nombre) {
    std::string error;
    comun::Campo* campo = app::Como_campo(Exigir_control(v, nombre), error);
    if (campo == nullptr) throw Error_valor(error);
    return *campo;
}

}  // namespace

Sesion::Sesion() : anfitrion_(programa_, /*anotar=*/true) {}

// The name is looked up before activar, so an unknown one throws while the previously active
// window is still active.
const Descriptor& Sesion::ventana(std::string_view nombre) {
    const Descriptor* d = programa_.registro().buscar(nombre);
    if (d == nullptr) throw Error_valor(app::Ventana_desconocida(nombre));
    programa_.activar(*d);
    return *d;
}

comun::Ventana& Sesion::cargada(const Descriptor& d) {
    comun::Ventana* v = programa_.ventana(d);
    if (v == nullptr) throw Error_valor("la ventana no está abierta");
    return *v;
}

bool Sesion::esperar_tanda(std::int64_t hasta, std::int64_t tope) {
    comun::Reloj& reloj = programa_.reloj();
    // With tope 3 and five tics due, the first call delivers three and returns false; the second
    // delivers two, finds none on its third pass and returns true. With exactly three due, the
    // first call still returns false, because only a failed delivery proves that none is left. A
    // tope of zero returns false without touching the clock, so a caller that loops needs a
    // positive one.
    for (std::int64_t i = 0; i < tope; ++i)
        if (!reloj.entregar_siguiente(hasta)) {
            reloj.avanzar_hasta(hasta);  // no queda ningún tic: solo deja el reloj en hasta
            return true;
        }
    return false;
}

void Sesion::escribir(const Descriptor& d, std::string_view control, std::string_view texto) {
    Exigir_campo(cargada(d), control).fijar_texto(texto);
}

void Sesion::teclear(const Descriptor& d, std::string_view control, std::string_view texto) {
    Exigir_campo(cargada(d), control).teclear(texto);
}

void Sesion::clic(const Descriptor& d, std::string_view control) {
    comun::Control& c = Exigir_control(cargada(d), control);
    std::string error;
    // The check comes before the press, so a refused control throws without having been pressed.
    if (!app::Es_pulsable(c, error)) throw Error_valor(error);
    app::Pulsar(c);
}

comun::Temporizador& Sesion::temporizador(const Descriptor& d, std::string_view nombre) {
    std::string error;
    comun::Temporizador* t = app::Como_temporizador(Exigir_control(cargada(d), nombre), error);
    if (t == nullptr) throw Error_valor(error);
    return *t;
}

const comun::Campo& Sesion::campo(const Descriptor& d, std::string_view control) {
    return Exigir_campo(cargada(d), control);
}

void Sesion::exportar(const Descriptor& d, const std::string& ruta, app::Dialecto_csv dialecto) {
    std::string error;
    if (!app::Exportar_tendencia(programa_, d, ruta, error, dialecto)) throw Error_archivo(error);
}

void Sesion::informe(const Descriptor& d, const std::string& ruta,
                     std::span<const std::uint64_t> corridas, bool desde_su_comienzo) {
    // Lo que no es del archivo ni del disco, antes: así se distingue del
    // error al escribir.
    std::string error;
    // archivadas and formato are filled only to obtain a verdict: Escribir_informe receives the
    // run numbers and the path again. Once both checks have passed, whatever failure it reports
    // becomes Error_archivo.
    std::vector<const app::Corrida*> archivadas;
    if (!app::Corridas_archivadas(programa_.archivo(d), corridas, archivadas, error))
        throw Error_valor(error);
    figuras::Formato formato;
    if (!figuras::Formato_de_ruta(ruta, formato, error)) throw Error_valor(error);
    if (!app::Escribir_informe(programa_, d, ruta, corridas, error, {}, desde_su_comienzo))
        throw Error_archivo(error);
}

const app::Identificacion_lazo& Sesion::identificar(const Descriptor& d,
                                                    std::optional<std::string_view> lazo,
                                                    double desde, double hasta,
                                                    std::string& impreso) {
    std::string error;
    // The order of the condition matters: when no loop is found, Tramo_valido is not called, so
    // error keeps the message about the loop.
    const comun::Lazo_control* l = app::Lazo_a_identificar(d, lazo, error);
    if (l == nullptr || !app::Tramo_valido(desde, hasta, error)) throw Error_valor(error);
    app::Asistente_guion& memoria = *anfitrion_.asistente();
    if (!app::Identificar_orden(programa_, anfitrion_.anotador(), d, *l, desde, hasta, memoria,
                                impreso, error))
        throw Error_valor(error);
    // The reference points into the assistant's memory, not to a copy. Take what is needed from it
    // before another identification, by call or by script line, replaces the model.
    return *memoria.ultimo;
}

app::Resultado_sintonia Sesion::sintonizar(const Descriptor& d, const app::Pedido_sintonia& pedido,
                                           const app::Opciones_barrido& opciones) {
    const app::Asistente_guion& memoria = *anfitrion_.asistente();
    // A diferencia de la orden, que sintoniza el lazo del último modelo sea
    // cual sea la activa, la llamada es de una ventana: teclear en otra
    // sorprendería.
    if (memoria.ultimo && memoria.ultimo->ventana != &d)
        throw Error_valor("sintonizar: el último modelo es del lazo " +
                          std::string(memoria.ultimo->lazo->nombre) + " de " +
                          std::string(memoria.ultimo->ventana->nombre) + ", no de " +
                          std::string(d.nombre));
    app::Resultado_sintonia resultado;
    std::string error;
    if (!app::Sintonizar_orden(programa_, memoria, pedido, resultado, error, opciones))
        throw Error_valor(error);
    return resultado;
}

void Sesion::grafico(const Descriptor& d, const std::string& ruta) {
    std::string error;
    if (!app::Guardar_grafico(programa_, d, ruta, error)) throw Error_archivo(error);
}

std::string Sesion::practica() {
    std::string texto, error;
    if (!app::Texto_practica(programa_, texto, error)) throw Error_valor(error);
    return texto;
}

void Sesion::guardar_practica(const std::string& ruta) {
    // Como app::Guardar_practica, en dos pasos: un campo que no se puede
    // guardar no es un problema del archivo.
    const std::string texto = practica();
    std::string error;
    if (!app::Escribir_archivo_entero(ruta, texto, error)) throw Error_archivo(error);
}

void Sesion::abrir_practica(const std::string& ruta) {
    app::Error_practica error;
    // A nonzero line means the file was read but its content was rejected, which is a value error
    // and not a file error.
    if (app::Abrir_practica(programa_, ruta, error)) return;
    // Sin línea, el archivo entero: no se pudo leer.
    if (error.linea == 0) throw Error_archivo(error.texto());
    throw Error_valor(error.texto());
}

std::string Sesion::correr(std::string_view guion, app::Progreso_guion* progreso,
                          const std::atomic<bool>* cancelar) {
    std::ostringstream salida, errores;
    app::Opciones_guion opciones;
    opciones.progreso = progreso;
    opciones.cancelar = cancelar;
    const int codigo = app::Ejecutar_lineas(guion, anfitrion_, salida, errores, opciones);
    // Cancellation returns normally with partial output, so the caller must consult its own cancel
    // flag to tell it from a finished run.
    if (codigo == 0 || codigo == app::Guion_cancelado) return salida.str();
    // errores es "guion:N: motivo\n".
    std::string mensaje = errores.str();
    if (!mensaje.empty() && mensaje.back() == '\n') mensaje.pop_back();
    // For "guion:12: motivo" the first colon is at 5, so desde is 6; the next is at 8, and the two
    // characters between give 12. The parse depends on that prefix: without digits there, stoull
    // throws instead of Error_guion being raised.
    const std::size_t desde = mensaje.find(':') + 1;
    const std::size_t linea = std::stoull(mensaje.substr(desde, mensaje.find(':', desde) - desde));
    throw Error_guion(mensaje, linea, salida.str());
}

}  // namespace modulo
