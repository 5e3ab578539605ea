#include "nivel/estado_nivel.h"

#include <iterator>

namespace nivel {
namespace {

template <auto Miembro>
double leer(const Estado_nivel& e) {
    return e.*Miembro;
}

// Cada número del registro con su nombre, en el orden de declaración: de
// aquí salen tanto "estado" como las lecturas por nombre.
struct Numero_con_nombre {
    std::string_view nombre;
    double (*leer)(const Estado_nivel&);
};

constexpr Numero_con_nombre numeros[] = {
    {"Nivel_real", leer<&Estado_nivel::Nivel_real>},
    {"Caudal_entrada", leer<&Estado_nivel::Caudal_entrada>},
    {"Caudal_salida", leer<&Estado_nivel::Caudal_salida>},
    {"Diametro", leer<&Estado_nivel::Diametro>},
    {"Altura", leer<&Estado_nivel::Altura>},
    {"Volumen_tanque", leer<&Estado_nivel::Volumen_tanque>},
    {"Capacitancia_tanque", leer<&Estado_nivel::Capacitancia_tanque>},
    {"Tiempo_simulado", leer<&Estado_nivel::Tiempo_simulado>},
    {"Paso_integracion", leer<&Estado_nivel::Paso_integracion>},
    {"Tiempo_limite", leer<&Estado_nivel::Tiempo_limite>},
    {"Contador_grafico", leer<&Estado_nivel::Contador_grafico>},
    {"SP_nivel", leer<&Estado_nivel::SP_nivel>},
    {"PV_nivel", leer<&Estado_nivel::PV_nivel>},
    {"Error_nivel", leer<&Estado_nivel::Error_nivel>},
    {"Error_anterior_nivel", leer<&Estado_nivel::Error_anterior_nivel>},
    {"Ganancia_nivel", leer<&Estado_nivel::Ganancia_nivel>},
    {"TI_nivel", leer<&Estado_nivel::TI_nivel>},
    {"TD_nivel", leer<&Estado_nivel::TD_nivel>},
    {"Integral_nivel", leer<&Estado_nivel::Integral_nivel>},
    {"Bias_nivel", leer<&Estado_nivel::Bias_nivel>},
    {"OP_nivel", leer<&Estado_nivel::OP_nivel>},
    {"Comando_valvula", leer<&Estado_nivel::Comando_valvula>},
    {"Comando_valvula_anterior", leer<&Estado_nivel::Comando_valvula_anterior>},
    {"Posicion_valvula", leer<&Estado_nivel::Posicion_valvula>},
    {"Tiempo_reaccion", leer<&Estado_nivel::Tiempo_reaccion>},
    {"Velocidad_valvula", leer<&Estado_nivel::Velocidad_valvula>},
    {"Stiction_actual", leer<&Estado_nivel::Stiction_actual>},
};

}  // namespace

std::vector<comun::Valor_estado> Valores_estado(const Estado_nivel& e) {
    std::vector<comun::Valor_estado> valores;
    valores.reserve(std::size(numeros));
    for (const Numero_con_nombre& n : numeros) valores.push_back({n.nombre, n.leer(e)});
    return valores;
}

std::function<double()> Lector_estado(const Estado_nivel& e, std::string_view nombre) {
    for (const Numero_con_nombre& n : numeros)
        if (n.nombre == nombre) return [&e, leer = n.leer] { return leer(e); };
    return {};
}

}  // namespace nivel
