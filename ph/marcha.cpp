// Marcha de la corrida: RUN y PAUSA solo tocan los intervalos de los dos
// temporizadores; ni inicializan ni borran nada, así que PAUSA y luego RUN
// siguen la misma corrida.
#include "comun/numeros.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Marchar() {
    // El campo se lee una vez para cada temporizador.
    timer1_.fijar_intervalo(comun::Milisegundos_enteros(text2_.numero()));
    timer2_.fijar_intervalo(comun::Milisegundos_enteros(text2_.numero()));
}

void Ventana_pH::Pausar() {
    timer1_.fijar_intervalo(0);
    timer2_.fijar_intervalo(0);
}

}  // namespace ph
