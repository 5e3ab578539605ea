// La tendencia como CSV: texto UTF-8, una fila de cabecera con las unidades y
// una fila por tic, cada número escrito como lo escriben los campos
// (Texto_numero) en el dialecto pedido (tendencia/dialecto_csv.h: coma y punto decimal,
// o punto y coma y coma decimal). Un campo en blanco da una celda vacía.
#pragma once

#include <string>

#include "app/nucleo/tendencia/dialecto_csv.h"
#include "app/nucleo/tendencia/tendencia.h"

namespace app {

// Texto completo del CSV, cada fila terminada en salto de línea.
std::string Texto_csv(const Tendencia& tendencia, Dialecto_csv dialecto = Dialecto_csv::Coma);

}  // namespace app
