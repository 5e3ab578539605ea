/*
 * Builds the level window and ties its controls to the simulation. The constructor finds each
 * control by name once and keeps a reference, then hooks the buttons and the two timers to member
 * functions. From there the timers drive the work: one rebuilds the geometry, the other advances
 * the tank by one step. Both the numbers in the control texts and the record e_ feed those steps,
 * but the state methods at the end list, read and copy e_ alone.
 */
#include "nivel/ventana_nivel.h"

#include <type_traits>

#include "nivel/descriptor_nivel.h"

namespace nivel {

// The base is built first, from Descriptor_nivel, because the lookups in the list run on it.
// References cannot be rebound later, so every control must be found here, under the exact name
// given as its string. Members are initialised in the order the class declares them, whatever the
// order of this list.
Ventana_nivel::Ventana_nivel(comun::Reloj& reloj, comun::Generador& generador,
                             const comun::Registro_dibujos* registro)
    : comun::Ventana(Descriptor_nivel, reloj, registro),
      generador_(generador),
      diametro_tanque_(campo("Diametro_tanque")),
      altura_tanque_(campo("Altura_tanque")),
      capacitancia_(campo("Capacitancia")),
      volumen_(campo("Volumen")),
      flujo_entrada_promedio_(campo("Flujo_entrada_promedio")),
      sigma_flujo_(campo("Sigma_flujo")),
      cv_valvula_(campo("CV_valvula")),
      banda_muerta_(campo("Banda_muerta")),
      rozamiento_(campo("Stiction")),
      tiempo_de_reaccion_(campo("Tiempo_de_reaccion")),
      posicion_real_valvula_(campo("Posicion_real_valvula")),
      opcion_lineal_(opcion("Opcion_lineal")),
      opcion_igual_porcentaje_(opcion("Opcion_igual_porcentaje")),
      opcion_manual_(opcion("Opcion_manual")),
      ganancia_(campo("Ganancia")),
      tiempo_integral_(campo("Tiempo_integral")),
      tiempo_derivativo_(campo("Tiempo_derivativo")),
      consigna_(campo("Setpoint")),
      pv_controlador_(campo("PV_controlador")),
      op_controlador_(campo("OP_controlador")),
      densidad_(campo("Densidad")),
      flujo_entrada_(campo("Flujo_entrada")),
      ruido_nivel_(campo("Ruido_nivel")),
      deriva_nivel_(campo("Deriva_nivel")),
      presion_fondo_(campo("Presion_fondo")),
      flujo_salida_(campo("Flujo_salida")),
      elevacion_liquido_(campo("Elevacion_liquido")),
      tiempo_(campo("tiempo")),
      tiempo_simulacion_(campo("Tiempo_simulacion")),
      limite_tiempo_(campo("Limite_tiempo")),
      temporizador_geometria_(temporizador("Timer1")),
      temporizador_tanque_(temporizador("Timer2")),
      grafico_(superficie("Grafico")),
      sombra_(figura("Sombra")) {
    // The callbacks capture this, so the window must stay at the same address and outlive any call
    // to them.
    boton("RUN").al_pulsar = [this] { Marchar(); };
    boton("RESET").al_pulsar = [this] { Inicializar(); };
    boton("PAUSA").al_pulsar = [this] { Pausar(); };
    temporizador_geometria_.al_vencer = [this] { Refrescar_geometria(); };
    // This is the callback that moves simulated time; the geometry timer has its own, so stopping
    // one timer does not stop the other.
    temporizador_tanque_.al_vencer = [this] { Paso_tanque(); };
}

// Sharing Inicializar with RESET makes opening the window and resetting it start from the same
// state.
void Ventana_nivel::Activar() { Inicializar(); }

std::vector<comun::Valor_estado> Ventana_nivel::valores_estado() const {
    return Valores_estado(e_);
}

std::function<double()> Ventana_nivel::lector_estado(std::string_view nombre) const {
    return Lector_estado(e_, nombre);
}

// El registro es trivialmente copiable (números de doble y simple precisión):
// copiarlo entero es copiar cada valor tal cual, sin redondeos.
static_assert(std::is_trivially_copyable_v<Estado_nivel>);

bool Ventana_nivel::copiar_estado_de(const comun::Ventana& otra) {
    // The pointer form of the cast yields null for a window of another class instead of throwing,
    // so the method can answer false with e_ untouched.
    const auto* misma = dynamic_cast<const Ventana_nivel*>(&otra);
    if (misma == nullptr) return false;
    // Only the record is copied: texts, options, timers and generator stay as they are here. The
    // valve step also reads the command, stiction, reaction time and dead band from the fields, so
    // two windows with equal records can still diverge if those texts differ. Passing the window
    // itself changes nothing and returns true.
    e_ = misma->e_;
    return true;
}

}  // namespace nivel
