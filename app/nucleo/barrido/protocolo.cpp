/*
 * Turns the state of a live window into the text of a script that runs a closed-loop test in a
 * fresh program. Fotografiar copies the input texts and active options out of the window;
 * Guion_de_prueba works from that copy and never touches the window, appending commands in the
 * order they must run. Step sizes are added to the same edited copy that the first commands are
 * written from, so the starting values and the steps agree. A failure comes back as false with a
 * message.
 */
#include "app/nucleo/barrido/protocolo.h"

#include <cmath>
#include <limits>

#include "app/nucleo/textos/texto_guion.h"
#include "comun/controles.h"
#include "comun/numeros.h"

namespace app {
namespace {

void Agregar_escribir(std::string& guion, std::string_view campo, std::string_view texto) {
    guion += "escribir ";
    guion += campo;
    guion += ' ';
    Agregar_texto_de_guion(guion, texto);
    guion += '\n';
}

// The pointer leads into foto and holds while its field list is unchanged; nullptr tells a missing
// field from one whose text is empty.
const std::string* Texto_en_foto(const Foto_ventana& foto, std::string_view campo) {
    for (const auto& [nombre, texto] : foto.campos)
        if (nombre == campo) return &texto;
    return nullptr;
}

}  // namespace

Foto_ventana Fotografiar(const comun::Descriptor_ventana& d, const comun::Ventana& ventana) {
    Foto_ventana foto;
    const auto tabla = ventana.tabla();
    // The outer loop follows the descriptor, which is what gives campos its order. The class check
    // makes the static_cast valid, and an entry with no matching text field in the table is left
    // out.
    for (std::string_view entrada : d.entradas)
        for (std::size_t i = 0; i < tabla.size(); ++i)
            if (tabla[i].nombre == entrada && tabla[i].clase == comun::Clase_control::Campo)
                foto.campos.emplace_back(
                    std::string(entrada),
                    static_cast<const comun::Campo&>(ventana.control(i)).texto());
    for (std::size_t i = 0; i < tabla.size(); ++i)
        if (tabla[i].clase == comun::Clase_control::Opcion &&
            static_cast<const comun::Opcion&>(ventana.control(i)).activa())
            foto.opciones.emplace_back(tabla[i].nombre);
    return foto;
}

bool Milisegundos_de_tics(const comun::Descriptor_ventana& d, std::int64_t tics, std::int64_t& ms) {
    const comun::Declaracion* t = comun::Buscar_en_tabla(d, d.tic_proceso);
    if (t == nullptr || t->intervalo <= 0 || tics < 0) return false;
    // Dividing first detects an overflow before the product can cause it. With an interval of
    // 1000, 300 ticks pass and give 300000; on false, ms keeps its old value.
    if (tics > std::numeric_limits<std::int64_t>::max() / t->intervalo) return false;
    ms = tics * t->intervalo;
    return true;
}

// Appends to g without clearing it. The checks on times and step sizes run before the first
// append, but a later failure, such as a missing field or a loop without a manual mode, leaves a
// partial script in g.
bool Guion_de_prueba(const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
                     const Foto_ventana& foto, const Tiempos_prueba& tiempos,
                     const std::vector<std::pair<std::string, std::string>>& sintonia,
                     const Escenario_prueba& escenario, std::string& g, std::string& error) {
    std::int64_t previo_ms = 0, duracion_ms = 0, manual_ms = 0;
    // The settling time may be 0, the test time may not. The last condition keeps their sum within
    // half the int64_t range, so the additions that make up the time limit below cannot overflow.
    if (tiempos.previo_s < 0 || tiempos.duracion_s <= 0 ||
        !Milisegundos_de_tics(d, tiempos.previo_s, previo_ms) ||
        !Milisegundos_de_tics(d, tiempos.duracion_s, duracion_ms) ||
        !Milisegundos_de_tics(d, Escenario_prueba::Tics_en_manual, manual_ms) ||
        tiempos.previo_s > std::numeric_limits<std::int64_t>::max() / 2 - tiempos.duracion_s) {
        error = "el asentamiento previo y la duración van en segundos, la duración mayor que 0";
        return false;
    }
    for (const std::optional<double>* escalon : {&escenario.escalon_consigna, &escenario.escalon_carga})
        if (*escalon && !std::isfinite(**escalon)) {
            error = "el tamaño de un escalón no es un número finito";
            return false;
        }
    g += "ventana ";
    g += d.nombre_en_guion;
    g += '\n';
    // El límite de la corrida, el que la prueba necesita (con un margen de
    // unos tics).
    // 1. La planta de la ventana viva con la sintonía que se prueba y, si el
    // escenario lo pide, otra consigna de partida.
    Foto_ventana partida = foto;
    // Names are checked against the untouched photo and texts are replaced in partida. If sintonia
    // repeats a field, its last text wins.
    for (const auto& [campo, texto] : sintonia) {
        if (Texto_en_foto(foto, campo) == nullptr) {
            error = "la ventana no tiene el campo " + campo;
            return false;
        }
        for (auto& [nombre, valor] : partida.campos)
            if (nombre == campo) valor = texto;
    }
    if (escenario.consigna_de_partida)
        for (auto& [campo, texto] : partida.campos)
            if (campo == lazo.sp) texto = *escenario.consigna_de_partida;
    for (const auto& [campo, texto] : partida.campos) {
        // The live limit is skipped here because a limit computed for this test is written after
        // the loop.
        if (campo == d.campo_limite) continue;
        Agregar_escribir(g, campo, texto);
    }
    if (!d.campo_limite.empty() && Texto_en_foto(foto, d.campo_limite) != nullptr) {
        // With the default times this gives 300 + 600 + 10 = 910, or 970 when the scenario goes
        // through manual.
        const std::int64_t limite = tiempos.previo_s + tiempos.duracion_s +
                                    (escenario.desde_manual ? Escenario_prueba::Tics_en_manual : 0) + 10;
        Agregar_escribir(g, d.campo_limite, std::to_string(limite));
    }
    // 2. Los campos que la ventana lee solo al inicializarse rigen desde su
    // RESET, como cuando el usuario los teclea.
    for (const comun::Cierre_corrida& cierre : d.cierres)
        if (cierre.como == "reset") {
            g += "clic ";
            g += cierre.boton;
            g += '\n';
            // One RESET is enough, so the search stops at the first closure of that kind; with
            // none, no click is written.
            break;
        }
    for (const std::string& opcion : foto.opciones) g += "clic " + opcion + '\n';
    if (!lazo.modos.automatico.empty()) {
        g += "clic ";
        g += lazo.modos.automatico;
        g += '\n';
    }
    // 3. El asentamiento previo, con la sintonía que se prueba.
    if (previo_ms > 0)
        g += "esperar " + std::to_string(previo_ms) + "  # asentamiento previo, " +
             std::to_string(tiempos.previo_s) + " s\n";
    // Printed even when there is no settling wait, so that a complete script has two printouts to
    // subtract.
    g += "indicadores\n";
    // 4. El escenario.
    const auto escalon = [&](std::string_view campo, double tamano) -> bool {
        // Reads partida rather than foto, so a setpoint replaced by the scenario counts: a
        // starting text of 50 and a step of 5 write 55.
        const std::string* texto = Texto_en_foto(partida, campo);
        if (texto == nullptr) {
            error = "la ventana no tiene el campo " + std::string(campo);
            return false;
        }
        const double nuevo = comun::Leer_campo(*texto) + tamano;
        if (!std::isfinite(nuevo)) {
            error = "el escalón de " + std::string(campo) + " no da un número finito";
            return false;
        }
        Agregar_escribir(g, campo, comun::Texto_numero(nuevo));
        return true;
    };
    // Without a setpoint step, desde_manual adds no commands here. Both mode names are required
    // because the loop has to leave automatic and come back.
    if (escenario.desde_manual && escenario.escalon_consigna) {
        if (lazo.modos.manual.empty() || lazo.modos.automatico.empty()) {
            error = "el lazo " + std::string(lazo.titulo) + " no tiene modos manual y automático";
            return false;
        }
        g += "clic ";
        g += lazo.modos.manual;
        g += '\n';
        g += "esperar " + std::to_string(manual_ms) + "  # en manual, " +
             std::to_string(Escenario_prueba::Tics_en_manual) + " s\n";
        g += "clic ";
        g += lazo.modos.automatico;
        g += '\n';
    }
    // The new setpoint is written after the return to automatic with no wait in between, and the
    // load step follows at once, so the final wait covers both.
    if (escenario.escalon_consigna && !escalon(lazo.sp, *escenario.escalon_consigna)) return false;
    if (escenario.escalon_carga) {
        if (lazo.carga.empty()) {
            error = "el lazo " + std::string(lazo.titulo) + " no tiene un campo de carga";
            return false;
        }
        if (!escalon(lazo.carga, *escenario.escalon_carga)) return false;
    }
    g += "esperar " + std::to_string(duracion_ms) + "  # la prueba, " +
         std::to_string(tiempos.duracion_s) + " s\n";
    g += "indicadores\n";
    return true;
}

}  // namespace app
