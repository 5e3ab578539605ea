// Reconoce los textos que puede escribir Texto_numero: la forma que un campo
// de salida muestra cuando un manejador le escribe un número.
#pragma once

#include <string_view>

namespace estres {

// true si el texto tiene la forma exacta de un Texto_numero de un número
// finito: "-" opcional, a lo sumo 15 cifras significativas, sin ceros
// sobrantes, y exponente "E±dd" solo por debajo de 1E-04 o desde 1E+15.
bool Es_texto_de_numero(std::string_view texto);

}  // namespace estres
