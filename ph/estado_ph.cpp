#include "ph/estado_ph.h"

namespace ph {

std::vector<comun::Valor_estado> Valores_estado(const Estado_pH& e) {
    return {
        {"Tiempo_simulado", e.Tiempo_simulado},
        {"Paso_integracion", e.Paso_integracion},
        {"Tiempo_limite", e.Tiempo_limite},
        {"Tiempo_residencia", e.Tiempo_residencia},
        {"pH_efluente", e.pH_efluente},
        {"Carga_piscina", e.Carga_piscina},
        {"Delta_carga", e.Delta_carga},
        {"Carga_afluente", e.Carga_afluente},
        {"Carga_neutralizante", e.Carga_neutralizante},
        {"Alfa", e.Alfa},
        {"Beta", e.Beta},
        {"Volumen_mezcla", e.Volumen_mezcla},
        {"Conc_afluente", e.Conc_afluente},
        {"Conc_neutralizante", e.Conc_neutralizante},
        {"Relacion_afluente", e.Relacion_afluente},
        {"Relacion_neutralizante", e.Relacion_neutralizante},
        {"Constante_Ka", e.Constante_Ka},
        {"Constante_Kb", e.Constante_Kb},
        {"Flujo_afluente", e.Flujo_afluente},
        {"Flujo_neutralizante", e.Flujo_neutralizante},
        {"Comando_valvula", e.Comando_valvula},
        {"Comando_valvula_anterior", e.Comando_valvula_anterior},
        {"Posicion_valvula", e.Posicion_valvula},
        {"Apertura_valvula", e.Apertura_valvula},
        {"Velocidad_valvula", e.Velocidad_valvula},
        {"Tiempo_reaccion", e.Tiempo_reaccion},
        {"Sticking_actual", e.Sticking_actual},
        {"Flujo_neutralizante_medido", e.Flujo_neutralizante_medido},
        {"OP_maestro", e.OP_maestro},
        {"Error_maestro", e.Error_maestro},
        {"Bias_maestro", e.Bias_maestro},
        {"Error_anterior_maestro", e.Error_anterior_maestro},
        {"Integral_maestro", e.Integral_maestro},
        {"Tiempo_anterior_maestro", e.Tiempo_anterior_maestro},
        {"OP_esclavo", e.OP_esclavo},
        {"Error_esclavo", e.Error_esclavo},
        {"Bias_esclavo", e.Bias_esclavo},
        {"Error_anterior_esclavo", e.Error_anterior_esclavo},
        {"Integral_esclavo", e.Integral_esclavo},
        {"Tiempo_anterior_esclavo", e.Tiempo_anterior_esclavo},
    };
}

}  // namespace ph
