// Números escritos para leer en una figura: punto decimal, el mismo que los
// campos de las ventanas (la regla de todo texto que solo se lee, ver
// docs/estilo.md), el signo menos tipográfico (−), los miles separados por
// un espacio fino a partir de cinco cifras (12 500, 30 000; 2500 va junto) y
// la notación 2.5·10⁻⁵ para lo muy chico o muy grande. No dependen del
// locale del proceso.
#pragma once

#include <string>
#include <vector>

#include "app/figuras/modelo.h"

namespace figuras {

// Rótulos de las marcas de un eje con marcas cada paso: tantos decimales
// como pide el paso (0.2 → uno; 0.05 → dos) y ninguno de más. La notación es
// la misma en todo el eje: 2·10⁻⁵ si todas son menores que 0.001 con un paso
// menor que 0.0001, o si alguna llega al millón.
std::vector<std::string> Textos_marcas(const std::vector<double>& marcas, double paso);

// Valor leído (cursor, mejor celda) con cifras cifras significativas; "—"
// si no es finito.
std::string Texto_valor(double valor, int cifras = 4);

// Con decimales fijos (los miles agrupados y la coma como en los demás).
std::string Texto_fijo(double valor, int decimales);

// Con los decimales justos para escribirlo (hasta diez): 0.5; 120; 0.025.
std::string Texto_corto(double valor);

// "rotulo (unidad)", o solo uno de los dos si el otro está vacío o si son
// el mismo ("pH", no "pH (pH)").
std::string Con_unidad(const std::string& rotulo, const std::string& unidad);

}  // namespace figuras
