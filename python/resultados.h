// Los resultados con campos fijos (simulador.Identificacion,
// ResultadoSintonia, Candidata, Corrida) son clases de datos de Python,
// escritas en resultados.py, que el módulo ejecuta al importarse.
#pragma once

#include <pybind11/pybind11.h>

namespace modulo {

// Ejecuta resultados.py y pone sus clases en el módulo.
void Enlazar_resultados(pybind11::module_& m);

// Un resultado: la clase de ese nombre del módulo con esos campos.
pybind11::object Resultado(const char* clase, const pybind11::dict& campos);

}  // namespace modulo
