// Controlador esclavo de caudal de neutralizante: PID posicional de acción
// directa sobre el caudal medido en % del rango; su salida es el mando de la
// válvula. Su modo fija el del maestro en cada paso: Manual y Automatico lo
// dejan en manual, Cascada en automático.
#include "ph/ley_pid.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Control_flujo() {
    if (opcion_manual_esclavo_.activa()) {
        // El mando lo teclea el usuario; la consigna sigue a la medición y el
        // sesgo guarda el mando (en precisión simple) para pasar sin salto.
        opcion_manual_maestro_.seleccionar();
        sp_flujo_.fijar_texto(pv_flujo_neutralizante_.texto());
        e_.Bias_esclavo = op_esclavo_.numero();
        e_.Integral_esclavo = 0.0;
        return;
    }
    if (opcion_automatico_esclavo_.activa()) opcion_manual_maestro_.seleccionar();
    else if (opcion_cascada_esclavo_.activa()) opcion_automatico_maestro_.seleccionar();

    double minimo = minimo_flujo_.numero();
    double maximo = maximo_flujo_.numero();
    const double sp = (sp_flujo_.numero() - minimo) * 100.0 / (maximo - minimo);
    const double Kc = ganancia_esclavo_.numero();
    const double TI = ti_esclavo_.numero();  // min
    const double TD = td_esclavo_.numero();  // min
    minimo = minimo_flujo_.numero();
    maximo = maximo_flujo_.numero();
    const double pv = (pv_flujo_neutralizante_.numero() - minimo) * 100.0 / (maximo - minimo);

    // En manual no se renuevan el tiempo ni el error anteriores: el primer paso
    // automático integra y deriva sobre todo el lapso desde el último.
    Paso_pid({e_.OP_esclavo, e_.Error_esclavo, e_.Error_anterior_esclavo, e_.Integral_esclavo,
              e_.Tiempo_anterior_esclavo},
             sp - pv, e_.Bias_esclavo, Kc, TI, TD, e_.Tiempo_simulado, generador_);
    op_esclavo_.escribir(e_.OP_esclavo);
}

}  // namespace ph
