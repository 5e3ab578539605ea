// RUN y PAUSA: solo cambian los intervalos de los dos temporizadores; el
// tiempo simulado sigue donde estaba.
#include "comun/numeros.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Marchar() {
    // Milisegundos reales por tic; 0 (o negativo) deja los temporizadores parados.
    timer1_.fijar_intervalo(comun::Milisegundos_enteros(tiempo_simulacion_.numero()));
    timer2_.fijar_intervalo(comun::Milisegundos_enteros(tiempo_simulacion_.numero()));
}

void Ventana_nivel::Pausar() {
    timer1_.fijar_intervalo(0);
    timer2_.fijar_intervalo(0);
}

}  // namespace nivel
