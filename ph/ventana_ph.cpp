/*
 * Ties the window to its named controls, routes button clicks and timer expiries to the simulation
 * methods, and lets other code read or clone the numeric state. After construction, control comes
 * in through Activar or through those callbacks. The methods they run share the record e_ and the
 * text fields: the valve tick reads flows and chemistry from the fields into e_, the process tick
 * integrates the charge from there and writes pH and time back to fields. Process steps between
 * two valve ticks therefore reuse the inlet loads last left in e_.
 */
#include "ph/ventana_ph.h"

#include <type_traits>

#include "ph/descriptor_ph.h"

namespace ph {

// The base is built first from Descriptor_pH, so campo, opcion, temporizador and superficie can
// already look controls up by name here. The members are references bound once: generador must
// outlive the window, and each name must match the descriptor's spelling exactly, including odd
// ones such as Relacion_molasr_afluente.
Ventana_pH::Ventana_pH(comun::Reloj& reloj, comun::Generador& generador,
                       const comun::Registro_dibujos* registro)
    : comun::Ventana(Descriptor_pH, reloj, registro),
      generador_(generador),
      pv_flujo_afluente_(campo("PV_flujo_afluente")),
      concentracion_afluente_(campo("Concentracion_afluente")),
      ka_afluente_(campo("KA_afluente")),
      relacion_afluente_(campo("Relacion_molasr_afluente")),
      pv_flujo_neutralizante_(campo("PV_flujo_neutralizante")),
      concentracion_neutralizante_(campo("Concentracion_neutralizante")),
      kb_neutralizante_(campo("Kb_neutralizante")),
      relacion_neutralizante_(campo("Relacion_molar_neutralizante")),
      op_fcv_(campo("OP_FCV")),
      disociacion_afluente_(campo("Disociacion_afluente")),
      disociacion_neutralizante_(campo("Disociacion_neutralizante")),
      tiempo_residencia_(campo("Residence_time")),
      volumen_piscina_(campo("Volumen_piscina")),
      ph_proceso_(campo("ph_proceso")),
      tiempo_corrida_(campo("Tiempo_corrida")),
      ph_analisis_(campo("ph_analisis")),
      pv_salida_analizador_(campo("PV_salida_analizador")),
      minimo_ph_(campo("Minimo_pH_analizador")),
      maximo_ph_(campo("Maximo_pH_analizador")),
      tiempo_muestreo_(campo("Tiempo_muestreo_analizador")),
      tiempo_analisis_(campo("Tiempo_analisis_analizador")),
      ruido_analizador_(campo("Nivel_ruido_analizador")),
      deriva_analizador_(campo("Deriva_analizador")),
      ganancia_maestro_(campo("Ganancia_control_maestro")),
      ti_maestro_(campo("TI_control_maestro")),
      td_maestro_(campo("TD_control_maestro")),
      sp_ph_(campo("SP_pH_efluente")),
      pv_maestro_(campo("PV_al_controlador_maestro")),
      op_maestro_(campo("OP_del_controlador_maestro")),
      opcion_manual_maestro_(opcion("Opcion_manual_maestro")),
      opcion_automatico_maestro_(opcion("Opcion_automatico_maestro")),
      ganancia_esclavo_(campo("Ganancia_control_esclavo")),
      ti_esclavo_(campo("TI_control_esclavo")),
      td_esclavo_(campo("TD_control_esclavo")),
      sp_flujo_(campo("SP_flujo_en_esclavo")),
      op_esclavo_(campo("OP_controlador_esclavo")),
      opcion_manual_esclavo_(opcion("Opcion_manual_esclavo")),
      opcion_automatico_esclavo_(opcion("Opcion_automatico_esclavo")),
      opcion_cascada_esclavo_(opcion("Opcion_cascada_esclavo")),
      minimo_flujo_(campo("Minimo_flujo_neutralizante")),
      maximo_flujo_(campo("Maximo_flujo_neutralizante")),
      ruido_neutralizante_(campo("Nivel_ruido_flujo_neutralizante")),
      deriva_neutralizante_(campo("Deriva_flujo_neutralizante")),
      opcion_igual_porcentaje_(opcion("Opcion_valvula_igual_porcentaje")),
      opcion_lineal_(opcion("Opcion_valvula_lineal")),
      banda_muerta_(campo("Banda_muerta_valvula")),
      rozamiento_(campo("Sticking_valvula")),
      tiempo_reaccion_(campo("Tiempo_reaccion_valvula")),
      posicion_real_valvula_(campo("Posicion_real_valvula")),
      flujo_medio_afluente_(campo("Flujo_medio_afluente")),
      deriva_afluente_(campo("Deriva_en_flujo_afluente")),
      ruido_afluente_(campo("Ruido_senal_flujo_afluente")),
      ms_por_tic_(campo("Text2")),
      temporizador_proceso_(temporizador("Timer1")),
      temporizador_valvula_(temporizador("Timer2")),
      grafico_(superficie("Grafico_senal_tiempo")) {
    // The callbacks capture this, so the window must stay at the same address for as long as its
    // buttons and timers can fire.
    boton("Command1").al_pulsar = [this] { Marchar(); };
    boton("Command2").al_pulsar = [this] { Pausar(); };
    // Clears only the drawing; the record e_, the simulated time and the timers are untouched, so
    // a running simulation carries on.
    boton("Command3").al_pulsar = [this] { grafico_.borrar(); };
    boton("Command4").al_pulsar = [this] { Inicializar(Forma_inicio::Reset); };
    temporizador_proceso_.al_vencer = [this] { Tic_proceso(); };
    temporizador_valvula_.al_vencer = [this] { Tic_valvula(); };
}

void Ventana_pH::Activar() { Inicializar(Forma_inicio::Activacion); }

std::vector<comun::Valor_estado> Ventana_pH::valores_estado() const {
    return Valores_estado(e_);
}

std::function<double()> Ventana_pH::lector_estado(std::string_view nombre) const {
    return Lector_estado(e_, nombre);
}

// El registro es trivialmente copiable (números de doble y simple precisión):
// copiarlo entero es copiar cada valor tal cual, sin redondeos.
static_assert(std::is_trivially_copyable_v<Estado_pH>);

bool Ventana_pH::copiar_estado_de(const comun::Ventana& otra) {
    // The pointer form of dynamic_cast gives null for a window of another class instead of
    // throwing, so the caller gets false and e_ keeps its values.
    const auto* misma = dynamic_cast<const Ventana_pH*>(&otra);
    if (misma == nullptr) return false;
    // Only the record is copied. Field texts, timers and the random generator stay this window's
    // own, and the next Preparar_pileta reads the fields again, so two windows keep evolving alike
    // only if those match too.
    e_ = misma->e_;
    return true;
}

}  // namespace ph
