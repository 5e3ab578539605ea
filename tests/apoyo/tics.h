// Dar tics de proceso a una ventana sin mover el reloj: cada uno es un
// segundo simulado de su planta, el temporizador que dice su descriptor.
#pragma once

#include "comun/controles.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace prueba {

inline void Tics_de_proceso(comun::Ventana& v, const comun::Descriptor_ventana& d, int n) {
    comun::Temporizador& t = v.temporizador(d.tic_proceso);
    for (int i = 0; i < n; ++i) t.al_vencer();
}

}  // namespace prueba
