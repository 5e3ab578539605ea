// El mapa de calor de las pruebas del dibujante de SVG: 5 × 4 celdas con
// valores repartidos y una sin valor (la 6), que se dibuja rayada. Lo usan
// las pruebas nativas (prueba_svg.cpp) y las figuras que el navegador dibuja
// por node (tests/web/figuras_de_prueba.cpp), para comparar el mismo mapa.
#pragma once

#include <limits>

#include "app/figuras/modelo.h"

namespace prueba_figuras {

inline figuras::Mapa_calor Mapa_de_prueba() {
    figuras::Mapa_calor m;
    m.titulo = "Mapa de sintonía";
    m.x = {"Ganancia Kc", "", {0.5, 1, 2, 4, 8}, {}};
    m.y = {"Tiempo integral Ti", "s", {5, 10, 20, 40}, {}};
    for (int i = 0; i < 20; ++i)
        m.valores.push_back(i == 6 ? std::numeric_limits<double>::quiet_NaN()
                                   : 300 + 40.0 * ((i * 7) % 11));
    m.indicador = "IAE";
    m.unidad = "% · s";
    return m;
}

}  // namespace prueba_figuras
