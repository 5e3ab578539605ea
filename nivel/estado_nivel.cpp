/*
 * Gives read access by name to the numbers of Estado_nivel, without exposing the struct's layout
 * to the caller. One constant table pairs each name with a reader for one member, and both
 * functions work from it, so the full list and the single lookup agree on names. The table is
 * written by hand: a member added to the struct without a row here still compiles, but appears in
 * neither function.
 */
#include "nivel/estado_nivel.h"

#include "comun/registro_estado.h"

namespace nivel {
namespace {

// Cada número del registro con su nombre, en el orden de declaración.
constexpr comun::Numero_con_nombre<Estado_nivel> Numeros[] = {
    {"Nivel_real", comun::Leer_miembro<&Estado_nivel::Nivel_real>},
    {"Caudal_entrada", comun::Leer_miembro<&Estado_nivel::Caudal_entrada>},
    {"Caudal_salida", comun::Leer_miembro<&Estado_nivel::Caudal_salida>},
    {"Diametro", comun::Leer_miembro<&Estado_nivel::Diametro>},
    {"Altura", comun::Leer_miembro<&Estado_nivel::Altura>},
    {"Volumen_tanque", comun::Leer_miembro<&Estado_nivel::Volumen_tanque>},
    {"Capacitancia_tanque", comun::Leer_miembro<&Estado_nivel::Capacitancia_tanque>},
    {"Tiempo_simulado", comun::Leer_miembro<&Estado_nivel::Tiempo_simulado>},
    {"Paso_integracion", comun::Leer_miembro<&Estado_nivel::Paso_integracion>},
    {"Tiempo_limite", comun::Leer_miembro<&Estado_nivel::Tiempo_limite>},
    {"Contador_grafico", comun::Leer_miembro<&Estado_nivel::Contador_grafico>},
    {"SP_nivel", comun::Leer_miembro<&Estado_nivel::SP_nivel>},
    {"PV_nivel", comun::Leer_miembro<&Estado_nivel::PV_nivel>},
    {"Error_nivel", comun::Leer_miembro<&Estado_nivel::Error_nivel>},
    {"Error_anterior_nivel", comun::Leer_miembro<&Estado_nivel::Error_anterior_nivel>},
    {"Ganancia_nivel", comun::Leer_miembro<&Estado_nivel::Ganancia_nivel>},
    {"TI_nivel", comun::Leer_miembro<&Estado_nivel::TI_nivel>},
    {"TD_nivel", comun::Leer_miembro<&Estado_nivel::TD_nivel>},
    {"Integral_nivel", comun::Leer_miembro<&Estado_nivel::Integral_nivel>},
    {"Bias_nivel", comun::Leer_miembro<&Estado_nivel::Bias_nivel>},
    {"OP_nivel", comun::Leer_miembro<&Estado_nivel::OP_nivel>},
    {"Comando_valvula", comun::Leer_miembro<&Estado_nivel::Comando_valvula>},
    {"Comando_valvula_anterior", comun::Leer_miembro<&Estado_nivel::Comando_valvula_anterior>},
    {"Posicion_valvula", comun::Leer_miembro<&Estado_nivel::Posicion_valvula>},
    {"Tiempo_reaccion", comun::Leer_miembro<&Estado_nivel::Tiempo_reaccion>},
    {"Velocidad_valvula", comun::Leer_miembro<&Estado_nivel::Velocidad_valvula>},
    {"Stiction_actual", comun::Leer_miembro<&Estado_nivel::Stiction_actual>},
};

}  // namespace

// PV_nivel, SP_nivel and OP_nivel hold the values of the last automatic call, so in manual they
// can differ from what the window's fields show.
std::vector<comun::Valor_estado> Valores_estado(const Estado_nivel& e) {
    return comun::Valores_de<Estado_nivel>(Numeros, e);
}

// An unknown name gives an empty function, and calling that throws std::bad_function_call, so test
// the result first. The table is static; only the record has to outlive the reader.
std::function<double()> Lector_estado(const Estado_nivel& e, std::string_view nombre) {
    return comun::Lector_de<Estado_nivel>(Numeros, e, nombre);
}

}  // namespace nivel
