// Corridas archivadas (o la copia de la en curso) como CSV, en cualquiera de
// los dos dialectos (tendencia/dialecto_csv.h). Una corrida da exactamente el CSV que
// daba su tendencia justo antes de cerrarse.
#pragma once

#include <span>
#include <string>

#include "app/nucleo/corridas/corrida.h"
#include "app/nucleo/tendencia/dialecto_csv.h"

namespace app {

std::string Texto_csv(const Corrida& corrida, Dialecto_csv dialecto = Dialecto_csv::Coma);

// Varias corridas de una misma ventana en un solo CSV: con una, el de ella;
// con más, una primera columna "Corrida" con el número de cada una y después
// las de la tendencia, las filas de cada corrida una tras otra en el orden dado.
std::string Texto_csv_corridas(std::span<const Corrida* const> corridas, Dialecto_csv dialecto);

}  // namespace app
