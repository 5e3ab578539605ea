// Inicialización de la corrida: la hacen el evento Activate y RESET. Mueve la
// válvula un paso, mide los caudales, prepara la pileta como si solo tuviera
// afluente ácido y borra las memorias de los dos controladores. No toca los
// temporizadores, las opciones, las salidas ni los sesgos de los controladores,
// ni los campos del analizador.
#include "ph/ventana_ph.h"

namespace ph {

void Ventana_pH::Inicializar(Forma_inicio forma) {
    // El mando actual como anterior: la variante de activación no aplica
    // banda muerta, y el primer tic de válvula solo la aplica si el mando cambió.
    e_.Comando_valvula_anterior = op_esclavo_.numero();
    grafico_.borrar();
    Calcular_residencia();
    e_.Tiempo_limite = 30000.0;
    e_.Paso_integracion = 1.0;

    Variante_activacion(forma);

    // Grados de disociación cortados a 4 decimales; con grados no negativos los
    // dos cortes dan lo mismo.
    Preparar_pileta(forma == Forma_inicio::Reset ? Corte::Hacia_cero : Corte::Hacia_abajo);
    // La pileta arranca llena de afluente ácido: el primer pH es el del ácido.
    e_.Carga_piscina = e_.Carga_afluente;
    Mostrar_pileta();

    // Tras RESET la corrida cuenta su tiempo desde un tiempo de residencia.
    if (forma == Forma_inicio::Activacion) e_.Tiempo_simulado = 0.0;
    else e_.Tiempo_simulado = e_.Tiempo_residencia;

    e_.Tiempo_anterior_maestro = 0.0;
    e_.Tiempo_anterior_esclavo = 0.0;
    e_.Error_anterior_maestro = 0.0;
    e_.Error_anterior_esclavo = 0.0;
    e_.Integral_maestro = 0.0;
    e_.Integral_esclavo = 0.0;
    e_.Delta_carga = 0.0;
}

void Ventana_pH::Calcular_residencia() {
    // Con los caudales tal como se muestran ahora, antes de cualquier medición
    // nueva; si suman 0 el tiempo de residencia conserva su valor anterior.
    const double afluente = pv_flujo_afluente_.numero();
    const double neutralizante = pv_flujo_neutralizante_.numero();
    const double volumen = volumen_piscina_.numero();
    e_.Tiempo_residencia = volumen / (neutralizante + afluente);
}

}  // namespace ph
