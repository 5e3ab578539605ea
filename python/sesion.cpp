#include "python/sesion.h"

#include <sstream>

#include "app/nucleo/anfitrion_programa.h"
#include "app/nucleo/escritor_seguro.h"
#include "app/nucleo/exportar.h"
#include "app/nucleo/guion_ejecutor.h"
#include "app/nucleo/ordenes_control.h"
#include "app/nucleo/practica.h"
#include "python/errores.h"

namespace modulo {
namespace {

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

Sesion::Sesion() = default;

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

void Sesion::clic(const Descriptor& d, std::string_view control) {
    comun::Control& c = Exigir_control(cargada(d), control);
    std::string error;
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

void Sesion::exportar(const Descriptor& d, const std::string& ruta) {
    std::string error;
    if (!app::Exportar_tendencia(programa_, d, ruta, error)) throw Error_archivo(error);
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
    if (app::Abrir_practica(programa_, ruta, error)) return;
    // Sin línea, el archivo entero: no se pudo leer.
    if (error.linea == 0) throw Error_archivo(error.texto());
    throw Error_valor(error.texto());
}

std::string Sesion::correr(std::string_view guion) {
    app::Anfitrion_programa anfitrion(programa_);
    std::ostringstream salida, errores;
    if (app::Ejecutar_lineas(guion, anfitrion, salida, errores) == 0) return salida.str();
    // errores es "guion:N: motivo\n".
    std::string mensaje = errores.str();
    if (!mensaje.empty() && mensaje.back() == '\n') mensaje.pop_back();
    const std::size_t desde = mensaje.find(':') + 1;
    const std::size_t linea = std::stoull(mensaje.substr(desde, mensaje.find(':', desde) - desde));
    throw Error_guion(mensaje, linea, salida.str());
}

}  // namespace modulo
