// Banco de pruebas de Ventana_pH: el banco común de una ventana con los dos
// temporizadores de esta por su trabajo.
#pragma once

#include "ph/ventana_ph.h"
#include "tests/apoyo/banco.h"

namespace prueba {

class Banco_ph : public Banco<ph::Ventana_pH> {
public:
    // Tic de proceso (Timer1): un segundo de pileta, analizador y controladores.
    void tic_proceso(int veces = 1) { tic("Timer1", veces); }
    // Tic de válvula (Timer2): válvula, mediciones de caudal y pileta.
    void tic_valvula(int veces = 1) { tic("Timer2", veces); }
};

}  // namespace prueba
