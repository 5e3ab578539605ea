// Variante del paso de válvula y de las mediciones que corre al iniciar una
// corrida (Activate y RESET): un solo paso sin rozamiento, sin llegada al
// mando ni tope en 0, con un sorteo que se descarta, y las mediciones en orden
// inverso al del tic (neutralizante primero). Cinco sorteos en total. No lee
// ni fija el rozamiento: Sticking_actual sigue con el valor del último tic.
#include <cmath>

#include "comun/numeros.h"
#include "comun/paso_valvula.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Variante_activacion(Forma_inicio forma) {
    const bool reset = forma == Forma_inicio::Reset;
    pv_flujo_afluente_.fijar_texto(flujo_medio_afluente_.texto());

    const comun::Memoria_valvula valvula = Registro_valvula();
    e_.Comando_valvula = op_esclavo_.numero();
    comun::Fijar_tiempo_reaccion(valvula, tiempo_reaccion_.numero());
    // 100 / Tiempo_reaccion redondeado a 2 decimales, en esta forma (3.33 con 30 s).
    e_.Velocidad_valvula = std::trunc(10000.0 / e_.Tiempo_reaccion + 0.5) / 100.0;
    if (std::fabs(e_.Comando_valvula - e_.Posicion_valvula) > e_.Velocidad_valvula)
        e_.Posicion_valvula = e_.Posicion_valvula +
                              comun::Signo(e_.Comando_valvula - e_.Posicion_valvula) *
                                  e_.Velocidad_valvula;
    (void)generador_.Aleatorio();  // sorteo sin uso
    // Los dos mandos salen del mismo campo: el signo es 0 y no hay banda muerta.
    comun::Aplicar_banda_muerta(valvula, banda_muerta_.numero());
    Mostrar_posicion();

    // Al hacer RESET la curva de igual porcentaje usa base e y las mediciones no
    // se redondean.
    Aplicar_caracteristica(reset);

    // Aquí el neutralizante se mide antes que el ácido.
    Medir_neutralizante(!reset);
    Medir_afluente(!reset);
}

}  // namespace ph
