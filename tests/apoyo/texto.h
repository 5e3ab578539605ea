// Cortes de un texto de salida en sus líneas y de una fila de CSV en sus celdas.
#pragma once

#include <string>
#include <vector>

namespace prueba {

// Las líneas de un texto terminadas en '\n' (la última sin salto, si la hay).
std::vector<std::string> Lineas(const std::string& texto);

// Las celdas de una fila de CSV sin comillas.
std::vector<std::string> Celdas(const std::string& fila);

}  // namespace prueba
