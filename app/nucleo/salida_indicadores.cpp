/*
 * Writes a window's loop indicators to the script output as window.name=value lines, sorted by
 * name so the order doesn't depend on how the indicators list them.
 */
#include "app/nucleo/salida_indicadores.h"

#include <algorithm>
#include <vector>

#include "comun/numeros.h"

namespace app {

void Agregar_indicadores(const comun::Ventana& ventana, const Indicadores_lazo& indicadores,
                         Salida_guion& salida) {
    // Sorting works on this local copy; the stable sort keeps equal names in the order they
    // arrived.
    std::vector<Valor_indicador> valores = indicadores.valores();
    // string_view compara como bytes sin signo, igual que "estado".
    std::stable_sort(valores.begin(), valores.end(),
                     [](const Valor_indicador& a, const Valor_indicador& b) {
                         return a.nombre < b.nombre;
                     });
    for (const Valor_indicador& v : valores) {
        salida.agregar(ventana.nombre());
        salida.agregar('.');
        salida.agregar(v.nombre);
        salida.agregar('=');
        salida.agregar(comun::Texto_g17(v.valor));
        salida.agregar('\n');
    }
}

}  // namespace app
