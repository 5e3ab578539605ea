#include "ph/estado_ph.h"

#include <iterator>

namespace ph {
namespace {

template <auto Miembro>
double leer(const Estado_pH& e) {
    return e.*Miembro;
}

// Cada número del registro con su nombre, en el orden de declaración: de
// aquí salen tanto "estado" como las lecturas por nombre.
struct Numero_con_nombre {
    std::string_view nombre;
    double (*leer)(const Estado_pH&);
};

constexpr Numero_con_nombre numeros[] = {
    {"Tiempo_simulado", leer<&Estado_pH::Tiempo_simulado>},
    {"Paso_integracion", leer<&Estado_pH::Paso_integracion>},
    {"Tiempo_limite", leer<&Estado_pH::Tiempo_limite>},
    {"Tiempo_residencia", leer<&Estado_pH::Tiempo_residencia>},
    {"pH_efluente", leer<&Estado_pH::pH_efluente>},
    {"Carga_piscina", leer<&Estado_pH::Carga_piscina>},
    {"Delta_carga", leer<&Estado_pH::Delta_carga>},
    {"Carga_afluente", leer<&Estado_pH::Carga_afluente>},
    {"Carga_neutralizante", leer<&Estado_pH::Carga_neutralizante>},
    {"Alfa", leer<&Estado_pH::Alfa>},
    {"Beta", leer<&Estado_pH::Beta>},
    {"Volumen_mezcla", leer<&Estado_pH::Volumen_mezcla>},
    {"Conc_afluente", leer<&Estado_pH::Conc_afluente>},
    {"Conc_neutralizante", leer<&Estado_pH::Conc_neutralizante>},
    {"Relacion_afluente", leer<&Estado_pH::Relacion_afluente>},
    {"Relacion_neutralizante", leer<&Estado_pH::Relacion_neutralizante>},
    {"Constante_Ka", leer<&Estado_pH::Constante_Ka>},
    {"Constante_Kb", leer<&Estado_pH::Constante_Kb>},
    {"Flujo_afluente", leer<&Estado_pH::Flujo_afluente>},
    {"Flujo_neutralizante", leer<&Estado_pH::Flujo_neutralizante>},
    {"Comando_valvula", leer<&Estado_pH::Comando_valvula>},
    {"Comando_valvula_anterior", leer<&Estado_pH::Comando_valvula_anterior>},
    {"Posicion_valvula", leer<&Estado_pH::Posicion_valvula>},
    {"Apertura_valvula", leer<&Estado_pH::Apertura_valvula>},
    {"Velocidad_valvula", leer<&Estado_pH::Velocidad_valvula>},
    {"Tiempo_reaccion", leer<&Estado_pH::Tiempo_reaccion>},
    {"Sticking_actual", leer<&Estado_pH::Sticking_actual>},
    {"Flujo_neutralizante_medido", leer<&Estado_pH::Flujo_neutralizante_medido>},
    {"OP_maestro", leer<&Estado_pH::OP_maestro>},
    {"Error_maestro", leer<&Estado_pH::Error_maestro>},
    {"Bias_maestro", leer<&Estado_pH::Bias_maestro>},
    {"Error_anterior_maestro", leer<&Estado_pH::Error_anterior_maestro>},
    {"Integral_maestro", leer<&Estado_pH::Integral_maestro>},
    {"Tiempo_anterior_maestro", leer<&Estado_pH::Tiempo_anterior_maestro>},
    {"OP_esclavo", leer<&Estado_pH::OP_esclavo>},
    {"Error_esclavo", leer<&Estado_pH::Error_esclavo>},
    {"Bias_esclavo", leer<&Estado_pH::Bias_esclavo>},
    {"Error_anterior_esclavo", leer<&Estado_pH::Error_anterior_esclavo>},
    {"Integral_esclavo", leer<&Estado_pH::Integral_esclavo>},
    {"Tiempo_anterior_esclavo", leer<&Estado_pH::Tiempo_anterior_esclavo>},
};

}  // namespace

std::vector<comun::Valor_estado> Valores_estado(const Estado_pH& e) {
    std::vector<comun::Valor_estado> valores;
    valores.reserve(std::size(numeros));
    for (const Numero_con_nombre& n : numeros) valores.push_back({n.nombre, n.leer(e)});
    return valores;
}

std::function<double()> Lector_estado(const Estado_pH& e, std::string_view nombre) {
    for (const Numero_con_nombre& n : numeros)
        if (n.nombre == nombre) return [&e, leer = n.leer] { return leer(e); };
    return {};
}

}  // namespace ph
