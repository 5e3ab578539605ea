// Válvula de control de nivel: se acerca al mando del controlador un segundo
// por llamada, con sus tres defectos de válvula real: stiction (no se mueve
// hasta que el mando se aleja lo bastante), velocidad limitada por el tiempo
// de carrera, y banda muerta (mientras el mando se mueve la posición queda
// una banda por detrás). No sortea nada.
#include <cmath>

#include "comun/numeros.h"
#include "comun/paso_valvula.h"
#include "nivel/ventana_nivel.h"

namespace nivel {

void Ventana_nivel::Dinamica_de_valvula() {
    e_.Comando_valvula = op_controlador_.numero();
    e_.Stiction_actual = stiction_.numero();
    // Pegada: ni se mueve ni se reescribe la posición; el mando anterior
    // tampoco cambia.
    if (std::fabs(e_.Comando_valvula - e_.Posicion_valvula) < e_.Stiction_actual) return;

    // Recorrido por segundo, % (una carrera completa en Tiempo_reaccion s).
    e_.Tiempo_reaccion = tiempo_de_reaccion_.numero();
    if (e_.Tiempo_reaccion <= 0.0) e_.Tiempo_reaccion = 1.0;
    e_.Velocidad_valvula = 100.0 / e_.Tiempo_reaccion;

    comun::Acercar_al_mando(e_.Posicion_valvula, e_.Comando_valvula, e_.Velocidad_valvula);
    if (e_.Posicion_valvula <= 0.0) e_.Posicion_valvula = 0.0;

    // Banda muerta según el sentido del mando; va después del tope en 0, así
    // que puede dejar la posición por debajo de 0. Arriba nada la limita.
    e_.Posicion_valvula =
        e_.Posicion_valvula -
        banda_muerta_.numero() * comun::Signo(e_.Comando_valvula - e_.Comando_valvula_anterior);
    e_.Comando_valvula_anterior = e_.Comando_valvula;
    posicion_real_valvula_.escribir(e_.Posicion_valvula);
}

}  // namespace nivel
