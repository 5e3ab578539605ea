// Textos que la tormenta teclea en los campos: un corpus hostil (vacíos,
// basura, notaciones que la lectura no admite, números fuera del rango del
// double o enormes) y valores sensatos alrededor de los textos por omisión.
#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>

namespace estres {

// Textos hostiles fijos; viven todo el programa.
std::span<const std::string> Corpus_hostil();

// Un valor sensato para un campo cuyo texto por omisión es por_omision: el
// número por omisión escalado, un entero de -10 a 110 o un decimal de 0 a 100.
std::string Valor_sensato(std::string_view por_omision, std::mt19937_64& azar);

}  // namespace estres
