// Válvula de control de nivel: se acerca al mando del controlador un segundo
// por llamada, con sus tres defectos de válvula real: stiction (no se mueve
// hasta que el mando se aleja lo bastante), velocidad limitada por el tiempo
// de carrera, y banda muerta (mientras el mando se mueve la posición queda
// una banda por detrás). No sortea nada.
#include "comun/paso_valvula.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Dinamica_de_valvula() {
    const comun::Memoria_valvula valvula{e_.Comando_valvula,   e_.Comando_valvula_anterior,
                                         e_.Posicion_valvula,  e_.Tiempo_reaccion,
                                         e_.Velocidad_valvula, e_.Stiction_actual};
    // Pegada: ni se mueve ni se reescribe la posición; el mando anterior
    // tampoco cambia. El tope en 0 deja en +0 lo que no pasa de 0.
    if (!comun::Paso_valvula(valvula,
                             {op_controlador_.numero(), rozamiento_.numero(),
                              tiempo_de_reaccion_.numero(), banda_muerta_.numero()},
                             comun::Tope_en_cero::Hasta_cero))
        return;
    posicion_real_valvula_.escribir(e_.Posicion_valvula);
}

}  // namespace nivel
