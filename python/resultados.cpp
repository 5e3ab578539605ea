#include "python/resultados.h"

#include <pybind11/eval.h>

#include "resultados_py.h"  // Codigo_resultados: el texto de resultados.py

namespace py = pybind11;

namespace modulo {
namespace {

constexpr const char* Clases_resultado[] = {"Identificacion", "Candidata", "ResultadoSintonia", "Corrida"};

}  // namespace

void Enlazar_resultados(py::module_& m) {
    // En un espacio propio con el nombre del módulo: las clases quedan como
    // simulador.Identificacion (así las encuentra pickle) y nada más que
    // ellas pasa al módulo.
    // dataclasses busca el módulo de la clase en sys.modules, donde Python
    // pone el módulo recién al terminar de importarlo: se lo pone antes.
    py::module_::import("sys").attr("modules")["simulador"] = m;
    py::dict espacio;
    espacio["__name__"] = "simulador";
    espacio["__builtins__"] = py::module_::import("builtins");
    py::exec(Codigo_resultados, espacio);
    for (const char* clase : Clases_resultado) m.add_object(clase, espacio[clase]);
}

py::object Resultado(const char* clase, const py::dict& campos) {
    return py::module_::import("simulador").attr(clase)(**campos);
}

}  // namespace modulo
