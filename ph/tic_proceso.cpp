// Tic de proceso (Timer1): un segundo simulado, cualquiera sea el intervalo
// del temporizador. No sortea nada por sí mismo: los sorteos del tic son los
// del analizador (2) y los de cada controlador (a lo sumo 1), en ese orden.
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Tic_proceso() {
    // Fin de la corrida: detiene los dos temporizadores, pero el tic se completa.
    if (e_.Tiempo_simulado > e_.Tiempo_limite) Pausar();
    e_.Tiempo_simulado = e_.Tiempo_simulado + e_.Paso_integracion;
    Paso_pileta();
    tiempo_corrida_.escribir(e_.Tiempo_simulado);
    ph_proceso_.escribir(e_.pH_efluente);

    Analizador();
    Control_pH();
    Control_flujo();
    Actualizar_grafico();
}

}  // namespace ph
