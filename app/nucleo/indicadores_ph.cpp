/*
 * Measures the pH cascade with one pair of error integrals for the master loop, another for the
 * slave flow loop, and a record of the valve's movement. reiniciar clears them, muestrear adds one
 * sample to each, and listar turns the totals into six named values.
 */
#include "app/nucleo/indicadores_ph.h"

namespace app {

Indicadores_pH::Indicadores_pH(ph::Ventana_pH& ventana)
    : Indicadores_lazo(ventana.superficie("Grafico_senal_tiempo")),
      ventana_(ventana),
      sp_ph_(ventana.campo("SP_pH_efluente")),
      sp_flujo_(ventana.campo("SP_flujo_en_esclavo")),
      pv_flujo_(ventana.campo("PV_flujo_neutralizante")),
      posicion_valvula_(ventana.campo("Posicion_real_valvula")),
      valvula_(posicion_valvula_.numero()) {}

void Indicadores_pH::reiniciar(bool desde_ahora) {
    error_ph_.reiniciar();
    error_flujo_.reiniciar();
    // Only the valve needs two cases, as the integrals hold no earlier sample to compare with.
    if (desde_ahora) valvula_.reiniciar(posicion_valvula_.numero());
    else valvula_.reiniciar();
}

void Indicadores_pH::muestrear() {
    error_ph_.agregar(sp_ph_.numero() - ventana_.estado().pH_efluente, Paso_tic_s);
    error_flujo_.agregar(sp_flujo_.numero() - pv_flujo_.numero(), Paso_tic_s);
    // A valve that goes from 40 to 45 and back to 40 between two process ticks reads the same
    // here, so that movement is not counted.
    valvula_.agregar(posicion_valvula_.numero());
}

std::vector<Valor_indicador> Indicadores_pH::listar() const {
    return {
        {"IAE_pH", error_ph_.absoluta(), "pH · s", "Integral del error absoluto de pH (SP − pH)"},
        {"ISE_pH", error_ph_.cuadratica(), "pH² · s", "Integral del error cuadrático de pH"},
        {"IAE_flujo", error_flujo_.absoluta(), "l/s · s",
         "Integral del error absoluto de caudal del esclavo (SP − PV)"},
        {"ISE_flujo", error_flujo_.cuadratica(), "(l/s)² · s",
         "Integral del error cuadrático de caudal del esclavo"},
        {"Recorrido_valvula", valvula_.recorrido(), "%", "Recorrido de la válvula de neutralizante"},
        {"Inversiones_valvula", double(valvula_.inversiones()), "",
         "Inversiones del sentido de la válvula de neutralizante"},
    };
}

}  // namespace app
