/*
 * Pairs the name of each number in the pH state record with a small reader for that member, so
 * callers can reach the simulation's internals by text instead of by C++ member. Both public
 * functions work from this one constant table: one goes through it whole to list the values, the
 * other picks a row by name. The table holds no values itself, which is why each call also takes
 * the record to read. A member added to the record without a row here still compiles, but neither
 * function can reach it.
 */
#include "ph/estado_ph.h"

#include "comun/registro_estado.h"

namespace ph {
namespace {

// Cada número del registro con su nombre, en el orden de declaración.
constexpr comun::Numero_con_nombre<Estado_pH> Numeros[] = {
    {"Tiempo_simulado", comun::Leer_miembro<&Estado_pH::Tiempo_simulado>},
    {"Paso_integracion", comun::Leer_miembro<&Estado_pH::Paso_integracion>},
    {"Tiempo_limite", comun::Leer_miembro<&Estado_pH::Tiempo_limite>},
    {"Tiempo_residencia", comun::Leer_miembro<&Estado_pH::Tiempo_residencia>},
    {"pH_efluente", comun::Leer_miembro<&Estado_pH::pH_efluente>},
    {"Carga_piscina", comun::Leer_miembro<&Estado_pH::Carga_piscina>},
    {"Delta_carga", comun::Leer_miembro<&Estado_pH::Delta_carga>},
    {"Carga_afluente", comun::Leer_miembro<&Estado_pH::Carga_afluente>},
    {"Carga_neutralizante", comun::Leer_miembro<&Estado_pH::Carga_neutralizante>},
    {"Alfa", comun::Leer_miembro<&Estado_pH::Alfa>},
    {"Beta", comun::Leer_miembro<&Estado_pH::Beta>},
    {"Volumen_mezcla", comun::Leer_miembro<&Estado_pH::Volumen_mezcla>},
    {"Conc_afluente", comun::Leer_miembro<&Estado_pH::Conc_afluente>},
    {"Conc_neutralizante", comun::Leer_miembro<&Estado_pH::Conc_neutralizante>},
    {"Relacion_afluente", comun::Leer_miembro<&Estado_pH::Relacion_afluente>},
    {"Relacion_neutralizante", comun::Leer_miembro<&Estado_pH::Relacion_neutralizante>},
    {"Constante_Ka", comun::Leer_miembro<&Estado_pH::Constante_Ka>},
    {"Constante_Kb", comun::Leer_miembro<&Estado_pH::Constante_Kb>},
    {"Flujo_afluente", comun::Leer_miembro<&Estado_pH::Flujo_afluente>},
    {"Flujo_neutralizante", comun::Leer_miembro<&Estado_pH::Flujo_neutralizante>},
    {"Comando_valvula", comun::Leer_miembro<&Estado_pH::Comando_valvula>},
    {"Comando_valvula_anterior", comun::Leer_miembro<&Estado_pH::Comando_valvula_anterior>},
    {"Posicion_valvula", comun::Leer_miembro<&Estado_pH::Posicion_valvula>},
    {"Apertura_valvula", comun::Leer_miembro<&Estado_pH::Apertura_valvula>},
    {"Velocidad_valvula", comun::Leer_miembro<&Estado_pH::Velocidad_valvula>},
    {"Tiempo_reaccion", comun::Leer_miembro<&Estado_pH::Tiempo_reaccion>},
    {"Sticking_actual", comun::Leer_miembro<&Estado_pH::Sticking_actual>},
    {"Flujo_neutralizante_medido", comun::Leer_miembro<&Estado_pH::Flujo_neutralizante_medido>},
    {"OP_maestro", comun::Leer_miembro<&Estado_pH::OP_maestro>},
    {"Error_maestro", comun::Leer_miembro<&Estado_pH::Error_maestro>},
    {"Bias_maestro", comun::Leer_miembro<&Estado_pH::Bias_maestro>},
    {"Error_anterior_maestro", comun::Leer_miembro<&Estado_pH::Error_anterior_maestro>},
    {"Integral_maestro", comun::Leer_miembro<&Estado_pH::Integral_maestro>},
    {"Tiempo_anterior_maestro", comun::Leer_miembro<&Estado_pH::Tiempo_anterior_maestro>},
    {"OP_esclavo", comun::Leer_miembro<&Estado_pH::OP_esclavo>},
    {"Error_esclavo", comun::Leer_miembro<&Estado_pH::Error_esclavo>},
    {"Bias_esclavo", comun::Leer_miembro<&Estado_pH::Bias_esclavo>},
    {"Error_anterior_esclavo", comun::Leer_miembro<&Estado_pH::Error_anterior_esclavo>},
    {"Integral_esclavo", comun::Leer_miembro<&Estado_pH::Integral_esclavo>},
    {"Tiempo_anterior_esclavo", comun::Leer_miembro<&Estado_pH::Tiempo_anterior_esclavo>},
};

}  // namespace

// The values are those of the moment of the call, in mixed units as the record keeps them:
// pH_efluente in pH, but Error_maestro in % of range. Bias_esclavo, the single-precision member,
// goes through the same kind of reader as the rest.
std::vector<comun::Valor_estado> Valores_estado(const Estado_pH& e) {
    return comun::Valores_de<Estado_pH>(Numeros, e);
}

// The name must match a row's text, and the compiler can't check it: the descriptor asks for
// "pH_efluente" and "Flujo_neutralizante" as plain strings, so renaming a row means changing them
// there too. Near names are different quantities: "Flujo_neutralizante" is the flow before noise
// and drift are applied, "Flujo_neutralizante_medido" the one after.
std::function<double()> Lector_estado(const Estado_pH& e, std::string_view nombre) {
    return comun::Lector_de<Estado_pH>(Numeros, e, nombre);
}

}  // namespace ph
