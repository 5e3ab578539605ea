/*
 * Redraws an out-of-range output in place; 0, 100 and anything between consume no draw.
 */
#include "comun/saturacion.h"

namespace comun {

void Sortear_en_saturacion(Numero& salida, Generador& generador) {
    if (salida < 0.0) salida = generador.Aleatorio() - 0.5;
    if (salida > 100.0) salida = 100.5 - generador.Aleatorio();
}

}  // namespace comun
