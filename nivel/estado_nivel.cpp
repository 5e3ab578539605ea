#include "nivel/estado_nivel.h"

namespace nivel {

std::vector<comun::Valor_estado> Valores_estado(const Estado_nivel& e) {
    return {
        {"Nivel_real", e.Nivel_real},
        {"Caudal_entrada", e.Caudal_entrada},
        {"Caudal_salida", e.Caudal_salida},
        {"Diametro", e.Diametro},
        {"Altura", e.Altura},
        {"Volumen_tanque", e.Volumen_tanque},
        {"Capacitancia_tanque", e.Capacitancia_tanque},
        {"Tiempo_simulado", e.Tiempo_simulado},
        {"Paso_integracion", e.Paso_integracion},
        {"Tiempo_limite", e.Tiempo_limite},
        {"Contador_grafico", e.Contador_grafico},
        {"SP_nivel", e.SP_nivel},
        {"PV_nivel", e.PV_nivel},
        {"Error_nivel", e.Error_nivel},
        {"Error_anterior_nivel", e.Error_anterior_nivel},
        {"Ganancia_nivel", e.Ganancia_nivel},
        {"TI_nivel", e.TI_nivel},
        {"TD_nivel", e.TD_nivel},
        {"Integral_nivel", e.Integral_nivel},
        {"Bias_nivel", e.Bias_nivel},
        {"OP_nivel", e.OP_nivel},
        {"Comando_valvula", e.Comando_valvula},
        {"Comando_valvula_anterior", e.Comando_valvula_anterior},
        {"Posicion_valvula", e.Posicion_valvula},
        {"Tiempo_reaccion", e.Tiempo_reaccion},
        {"Velocidad_valvula", e.Velocidad_valvula},
        {"Stiction_actual", e.Stiction_actual},
    };
}

}  // namespace nivel
