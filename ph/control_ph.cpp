// Controlador maestro de pH: PID posicional de acción directa en %, con la
// señal del analizador como medición. En automático su salida, en % del rango
// de caudal, es la consigna del esclavo; en manual calcula igual pero sigue a
// la planta (consigna = pH analizado, sesgo = consigna del esclavo, integral a
// 0) para pasar a automático sin salto.
#include "ph/ley_pid.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Control_pH() {
    if (opcion_manual_maestro_.activa()) e_.Integral_maestro = 0.0;
    pv_maestro_.fijar_texto(pv_salida_analizador_.texto());

    // Consigna en % del rango del analizador, tomada antes de la copia de manual.
    const double minimo = minimo_ph_.numero();
    const double maximo = maximo_ph_.numero();
    const double sp = (sp_ph_.numero() - minimo) * 100.0 / (maximo - minimo);
    const double Kc = ganancia_maestro_.numero();
    const double TI = ti_maestro_.numero();  // min
    const double TD = td_maestro_.numero();  // min
    if (opcion_manual_maestro_.activa()) sp_ph_.fijar_texto(ph_analisis_.texto());

    Paso_pid({e_.OP_maestro, e_.Error_maestro, e_.Error_anterior_maestro, e_.Integral_maestro,
              e_.Tiempo_anterior_maestro},
             sp - pv_maestro_.numero(), e_.Bias_maestro, Kc, TI, TD, e_.Tiempo_simulado, generador_);

    if (opcion_manual_maestro_.activa()) {
        // Sesgo: la consigna del esclavo en % del rango de caudal.
        const double minimo_f = minimo_flujo_.numero();
        const double maximo_f = maximo_flujo_.numero();
        const double x = (sp_flujo_.numero() - minimo_f) * 100.0 / (maximo_f - minimo_f);
        op_maestro_.escribir(x);
        e_.Bias_maestro = x;
    }
    if (opcion_automatico_maestro_.activa()) op_maestro_.escribir(e_.OP_maestro);
    if (opcion_manual_maestro_.activa()) return;

    // La consigna del esclavo sale del texto mostrado (15 cifras), sin límites.
    const double minimo_f = minimo_flujo_.numero();
    const double maximo_f = maximo_flujo_.numero();
    sp_flujo_.escribir(op_maestro_.numero() / 100.0 * (maximo_f - minimo_f) + minimo_f);
}

}  // namespace ph
