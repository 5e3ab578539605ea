// Los números con nombre del registro de estado de una ventana, como una
// tabla de lecturas: de la misma tabla salen la lista de "estado" y la
// lectura de un número por su nombre (la tendencia, los indicadores), así
// que los nombres se escriben una sola vez.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "comun/ventana.h"

namespace comun {

template <class Estado>
struct Numero_con_nombre {
    std::string_view nombre;
    double (*leer)(const Estado&);
};

template <class Miembro>
struct Clase_del_miembro;
template <class Clase, class Tipo>
struct Clase_del_miembro<Tipo Clase::*> {
    using tipo = Clase;
};

// Lectura de un miembro del registro (Numero o Numero_simple) como double:
// {"Alfa", Leer_miembro<&Estado_pH::Alfa>}.
template <auto Miembro>
double Leer_miembro(const typename Clase_del_miembro<decltype(Miembro)>::tipo& e) {
    return e.*Miembro;
}

// Todos los números de la tabla con su valor, en su orden.
template <class Estado>
std::vector<Valor_estado> Valores_de(std::span<const Numero_con_nombre<Estado>> tabla,
                                     const Estado& e) {
    std::vector<Valor_estado> valores;
    valores.reserve(tabla.size());
    for (const Numero_con_nombre<Estado>& n : tabla) valores.push_back({n.nombre, n.leer(e)});
    return valores;
}

// La lectura del número con ese nombre (el registro debe vivir más que ella),
// o vacía si la tabla no lo tiene.
template <class Estado>
std::function<double()> Lector_de(std::span<const Numero_con_nombre<Estado>> tabla,
                                  const Estado& e, std::string_view nombre) {
    for (const Numero_con_nombre<Estado>& n : tabla)
        if (n.nombre == nombre) return [&e, leer = n.leer] { return leer(e); };
    return {};
}

}  // namespace comun
