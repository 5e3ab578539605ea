// Tic de válvula y caudales (Timer2): la válvula de neutralizante avanza hacia
// el mando del esclavo con su tiempo de reacción, su rozamiento estático y su
// banda muerta; luego se miden el caudal ácido y el de neutralizante (4
// sorteos: ruido y deriva de cada uno) y la pileta toma los caudales y la
// química nuevos, sin cortar los grados de disociación.
#include "comun/paso_valvula.h"
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Tic_valvula() {
    // Con los caudales que dejó el tic anterior; se muestra al final.
    Calcular_residencia();
    pv_flujo_afluente_.fijar_texto(flujo_medio_afluente_.texto());

    // Pegada: una diferencia menor que el rozamiento no mueve la válvula; la
    // posición se vuelve a escribir igual. El tope en 0 solo corrige lo
    // negativo, y la banda muerta puede dejarla bajo 0 o pasada del mando.
    comun::Paso_valvula(Registro_valvula(),
                        {op_esclavo_.numero(), rozamiento_.numero(), tiempo_reaccion_.numero(),
                         banda_muerta_.numero()},
                        comun::Tope_en_cero::Bajo_cero);
    Mostrar_posicion();

    // Caudal ácido: el medio con ruido y deriva, a 3 decimales.
    Medir_afluente(true);

    Aplicar_caracteristica(false);

    // Caudal de neutralizante medido, a 3 decimales.
    Medir_neutralizante(true);

    Preparar_pileta(Corte::Sin_cortar);
    Mostrar_pileta();
}

comun::Memoria_valvula Ventana_pH::Registro_valvula() {
    return {e_.Comando_valvula, e_.Comando_valvula_anterior, e_.Posicion_valvula,
            e_.Tiempo_reaccion, e_.Velocidad_valvula,        e_.Sticking_actual};
}

void Ventana_pH::Mostrar_posicion() {
    posicion_real_valvula_.escribir(e_.Posicion_valvula);
    // La apertura es la posición tal como quedó escrita (15 cifras).
    op_fcv_.fijar_texto(posicion_real_valvula_.texto());
    e_.Apertura_valvula = op_fcv_.numero();
}

}  // namespace ph
