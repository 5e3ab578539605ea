/*
 * Copies the loop indicators into name and value pairs and leaves the sorting and number format to
 * Agregar_valores, as "estado" does.
 */
#include "app/nucleo/guion/salida_indicadores.h"

#include <utility>
#include <vector>

namespace app {

void Agregar_indicadores(const comun::Ventana& ventana, const Indicadores_lazo& indicadores,
                         Salida_guion& salida) {
    std::vector<comun::Valor_estado> valores;
    for (const Valor_indicador& v : indicadores.valores()) valores.push_back({v.nombre, v.valor});
    Agregar_valores(ventana.nombre(), std::move(valores), salida);
}

}  // namespace app
