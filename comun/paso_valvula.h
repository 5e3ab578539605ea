// Recorrido de una válvula de control hacia su mando en un paso, común a la
// válvula del tanque y a la de neutralizante.
#pragma once

#include "comun/numero.h"

namespace comun {

// Un paso de velocidad (%) hacia el mando (%) si falta más de medio paso, y
// llegada si lo que queda cabe en un paso: una distancia de hasta dos pasos se
// cierra de una vez. El piso y la banda muerta quedan a cargo de cada válvula.
void Acercar_al_mando(Numero& posicion, double mando, double velocidad);

}  // namespace comun
