// Marcha de la corrida: RUN y PAUSA solo tocan los intervalos de los dos
// temporizadores; ni inicializan ni borran nada, así que PAUSA y luego RUN
// siguen la misma corrida.
#include "comun/numeros.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Marchar() {
    // El campo se lee una vez para cada temporizador.
    temporizador_proceso_.fijar_intervalo(
        comun::Milisegundos_enteros(ms_por_tic_.numero()));
    temporizador_valvula_.fijar_intervalo(
        comun::Milisegundos_enteros(ms_por_tic_.numero()));
}

void Ventana_pH::Pausar() {
    temporizador_proceso_.fijar_intervalo(0);
    temporizador_valvula_.fijar_intervalo(0);
}

}  // namespace ph
