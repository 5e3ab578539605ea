#include "comun/paso_valvula.h"

#include <cmath>

#include "comun/numeros.h"

namespace comun {

void Acercar_al_mando(Numero& posicion, double mando, double velocidad) {
    if (std::fabs(mando - posicion) > velocidad * 0.5)
        posicion = posicion + Signo(mando - posicion) * velocidad;
    if (std::fabs(mando - posicion) <= velocidad) posicion = mando;
}

}  // namespace comun
