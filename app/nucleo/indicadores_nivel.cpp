/*
 * Gathers the level loop's error integrals and valve movement from three window fields, and lists
 * them as four named values.
 */
#include "app/nucleo/indicadores_nivel.h"

namespace app {

// posicion_valvula_ is declared before valvula_, so it is already bound when the starting position
// is read through it.
Indicadores_nivel::Indicadores_nivel(nivel::Ventana_nivel& ventana)
    : Indicadores_lazo(ventana.superficie("Grafico")),
      setpoint_(ventana.campo("Setpoint")),
      pv_controlador_(ventana.campo("PV_controlador")),
      posicion_valvula_(ventana.campo("Posicion_real_valvula")),
      valvula_(posicion_valvula_.numero()) {}

void Indicadores_nivel::reiniciar(bool desde_ahora) {
    error_.reiniciar();
    if (desde_ahora) valvula_.reiniciar(posicion_valvula_.numero());
    else valvula_.reiniciar();
}

void Indicadores_nivel::muestrear() {
    // A setpoint of 50 and a reading of 47 add 3 to the absolute integral and 9 to the squared
    // one, as the step is 1 s.
    error_.agregar(setpoint_.numero() - pv_controlador_.numero(), Paso_tic_s);
    valvula_.agregar(posicion_valvula_.numero());
}

std::vector<Valor_indicador> Indicadores_nivel::listar() const {
    return {
        {"IAE", error_.absoluta(), "% · s", "Integral del error absoluto de nivel (SP − PV)"},
        {"ISE", error_.cuadratica(), "%² · s", "Integral del error cuadrático de nivel"},
        {"Recorrido_valvula", valvula_.recorrido(), "%", "Recorrido de la válvula de nivel"},
        {"Inversiones_valvula", double(valvula_.inversiones()), "",
         "Inversiones del sentido de la válvula de nivel"},
    };
}

}  // namespace app
