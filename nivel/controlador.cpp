// Controlador PID de nivel, posicional, en % de la altura, de acción inversa:
// con error = consigna - medición, la salida es el bias menos la ganancia por
// la suma PID, así que un nivel alto abre la válvula de salida. Tiempos
// integral y derivativo en minutos (factor 60 a segundos).
#include "comun/numeros.h"
#include "comun/saturacion.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Controlador() {
    if (opcion_manual_.activa()) {
        // La consigna sigue a la medición y el bias a la salida tecleada, para
        // que el paso a automático arranque sin salto. OP_controlador queda
        // como lo dejó el usuario: la válvula lo sigue directamente.
        consigna_.fijar_texto(pv_controlador_.texto());
        e_.Bias_nivel = op_controlador_.numero();
        e_.Integral_nivel = 0.0;
        return;
    }

    e_.SP_nivel = consigna_.numero();
    e_.PV_nivel = pv_controlador_.numero();
    e_.Error_nivel = e_.SP_nivel - e_.PV_nivel;
    e_.Ganancia_nivel = ganancia_.numero();
    e_.TI_nivel = tiempo_integral_.numero();
    e_.TD_nivel = tiempo_derivativo_.numero();

    // Integración condicionada: solo si la salida anterior quedó estrictamente
    // dentro de 0..100 (evita que la integral crezca con la válvula saturada).
    // Con TI = 0 el cociente no tiene valor y la integral no cambia.
    if (e_.OP_nivel > 0.0 && e_.OP_nivel < 100.0)
        e_.Integral_nivel = e_.Integral_nivel +
                            (e_.Paso_integracion * e_.Error_nivel) / (60.0 * e_.TI_nivel);

    // Forma ideal: la integral se suma al error antes de aplicar la ganancia;
    // la derivada actúa sobre el cambio del error.
    e_.OP_nivel = e_.Bias_nivel -
                  e_.Ganancia_nivel *
                      ((e_.Error_nivel + e_.Integral_nivel) +
                       ((60.0 * e_.TD_nivel) * (e_.Error_nivel - e_.Error_anterior_nivel)) /
                           e_.Paso_integracion);
    e_.OP_nivel = comun::Redondear(e_.OP_nivel, 2);

    // Fuera de escala la salida tiembla alrededor del límite.
    comun::Sortear_en_saturacion(e_.OP_nivel, generador_);

    e_.Error_anterior_nivel = e_.Error_nivel;
    op_controlador_.escribir(e_.OP_nivel);
}

}  // namespace nivel
