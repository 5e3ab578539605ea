// La tendencia como CSV: texto UTF-8, una fila de cabecera con las unidades y
// una fila por tic; separador coma, punto decimal y cada número escrito como
// lo escriben los campos (Texto_numero). Un campo en blanco da una celda vacía.
#pragma once

#include <string>

#include "app/nucleo/tendencia.h"

namespace app {

// Texto completo del CSV, cada fila terminada en salto de línea.
std::string Texto_csv(const Tendencia& tendencia);

}  // namespace app
