// Recuperación tras una tormenta: con todos los campos y opciones de nuevo en
// su valor por omisión, RESET y Activate de cada ventana, los tics siguientes
// deben dar valores finitos y, pasado el transitorio, dentro de los rangos
// físicos de la planta por omisión. Es la única parte de las pruebas de
// estrés que conoce nombres.
#pragma once

#include <string>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "tests/estres/vigilante.h"

namespace estres {

struct Resultado_recuperacion {
    std::string problema;            // el primero, o vacío
    std::vector<std::string> notas;  // lo que no se pudo comprobar y por qué
};

// tics: rondas de Timer1 y Timer2 de cada ventana; los rangos se comprueban
// en la segunda mitad.
Resultado_recuperacion Recuperar(app::Programa& programa, Vigilante& vigilante, int tics = 1000);

}  // namespace estres
