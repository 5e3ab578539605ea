// Salida de un controlador fuera de escala, común al controlador de nivel y a
// los dos de la cascada de pH: en lugar de quedar clavada en el límite, tiembla
// a su alrededor con un sorteo.
#pragma once

#include "comun/aleatorio.h"
#include "comun/numero.h"

namespace comun {

// Una salida (%) bajo 0 pasa a un sorteo de -0.5 a 0.5; una sobre 100, a uno
// de 99.5 a 100.5. La segunda comparación ve la salida ya sorteada, que queda
// bajo 0.5: a lo sumo un sorteo por llamada.
void Sortear_en_saturacion(Numero& salida, Generador& generador);

}  // namespace comun
