/*
 * Checks and carries out what script orders do to a window's controls and to the clock.
 * Buscar_control finds a control by name, a class check such as Como_campo or Es_pulsable accepts
 * it, and Pulsar or Correr_tics then act on it. A check that fails writes its reason to error; one
 * that succeeds leaves error as it was. The actions report nothing, so the checks belong before
 * them.
 */
#include "app/nucleo/guion/ordenes_control.h"

#include "app/nucleo/guion/lector.h"

namespace app {
namespace {

std::string Citar(std::string_view palabra) { return Palabra_para_mensaje(palabra); }

}  // namespace

comun::Control* Buscar_control(comun::Ventana& ventana, std::string_view nombre,
                               std::string& error) {
    comun::Control* control = ventana.buscar(nombre);
    if (control == nullptr)
        error = std::string(ventana.nombre()) + " no tiene el control " + Citar(nombre);
    return control;
}

comun::Campo* Como_campo(comun::Control& control, std::string& error) {
    const comun::Clase_control clase = control.clase();
    // Both classes are handed out as Campo, so callers need not tell one-line and multiline fields
    // apart.
    if (clase == comun::Clase_control::Campo || clase == comun::Clase_control::Campo_multilinea)
        return static_cast<comun::Campo*>(&control);
    error = Citar(control.nombre()) + " no es un campo de texto";
    return nullptr;
}

bool Es_pulsable(const comun::Control& control, std::string& error) {
    const comun::Clase_control clase = control.clase();
    if (clase == comun::Clase_control::Boton || clase == comun::Clase_control::Opcion) return true;
    error = Citar(control.nombre()) + " no es un botón ni una opción";
    return false;
}

comun::Temporizador* Como_temporizador(comun::Control& control, std::string& error) {
    if (control.clase() == comun::Clase_control::Temporizador)
        return static_cast<comun::Temporizador*>(&control);
    error = Citar(control.nombre()) + " no es un temporizador";
    return nullptr;
}

bool Tics_validos(std::int64_t veces, std::string& error) {
    if (veces >= 1) return true;
    error = "el número de tics debe ser al menos 1";
    return false;
}

std::string Ventana_desconocida(std::string_view nombre) {
    return "ventana desconocida: " + Citar(nombre);
}

void Pulsar(comun::Control& control) {
    // A control of another class is silently ignored here; Es_pulsable is what produces the
    // message.
    if (control.clase() == comun::Clase_control::Boton) static_cast<comun::Boton&>(control).pulsar();
    else if (control.clase() == comun::Clase_control::Opcion)
        static_cast<comun::Opcion&>(control).seleccionar();
}

void Correr_tics(comun::Temporizador& temporizador, std::int64_t veces) {
    if (!temporizador.al_vencer) return;
    for (std::int64_t i = 0; i < veces; ++i) temporizador.al_vencer();
}

std::int64_t Instante_de_espera(const comun::Reloj& reloj, std::int64_t ms) {
    const std::int64_t ahora = reloj.ahora();
    // The wait is compared with the room left, because adding first could overflow. With 10 ms
    // left, a wait of 50 gives Tiempo_guion_maximo, and a wait of 4 gives ahora + 4.
    return ms > Tiempo_guion_maximo - ahora ? Tiempo_guion_maximo : ahora + ms;
}

void Esperar(comun::Reloj& reloj, std::int64_t ms) { reloj.avanzar_hasta(Instante_de_espera(reloj, ms)); }

}  // namespace app
