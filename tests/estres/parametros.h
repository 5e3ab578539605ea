// Semilla y número de pasos de la tormenta: de la línea de órdenes
// (--semilla=N, --pasos=N), si no de las variables de entorno ESTRES_SEMILLA
// y ESTRES_PASOS, si no los valores fijos por omisión.
#pragma once

#include <cstdint>

namespace estres {

struct Parametros {
    std::uint64_t semilla;
    std::uint64_t pasos;
};

// Valores por omisión: semilla fija; un millón de pasos, o menos en una
// compilación con sanitizadores (ESTRES_PASOS_SANITIZADORES).
Parametros Parametros_por_omision();

// Lee los argumentos que GoogleTest dejó y el entorno; false ante un
// argumento que no entiende.
bool Leer_parametros(int argc, char** argv, Parametros& p);

// Los parámetros de esta corrida (los fija main).
Parametros& Parametros_de_corrida();

}  // namespace estres
