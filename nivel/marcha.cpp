// RUN y PAUSA: solo cambian los intervalos de los dos temporizadores; el
// tiempo simulado sigue donde estaba.
#include "comun/numeros.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Marchar() {
    // Milisegundos reales por tic; 0 (o negativo) deja los temporizadores parados.
    temporizador_geometria_.fijar_intervalo(
        comun::Milisegundos_enteros(tiempo_simulacion_.numero()));
    temporizador_tanque_.fijar_intervalo(
        comun::Milisegundos_enteros(tiempo_simulacion_.numero()));
}

void Ventana_nivel::Pausar() {
    temporizador_geometria_.fijar_intervalo(0);
    temporizador_tanque_.fijar_intervalo(0);
}

}  // namespace nivel
