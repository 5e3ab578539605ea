// Los nombres de antes de las clases del módulo (Error_guion, Resultado_guion,
// con "_" como en C++), que siguen valiendo para los guiones de Python ya
// escritos: el __getattr__ del módulo los da con un DeprecationWarning que
// dice el nombre nuevo (CapWords, como el resto de Python).
#include <string>

#include "python/enlaces.h"
#include "python/errores.h"

namespace py = pybind11;

namespace modulo {
namespace {

struct Nombre_viejo {
    const char* viejo;
    const char* nuevo;
};
constexpr Nombre_viejo Nombres_viejos[] = {
    {"Error_guion", "ErrorGuion"},
    {"Resultado_guion", "ResultadoGuion"},
};

}  // namespace

void Enlazar_nombres_viejos(py::module_& m) {
    py::object modulo_py = m;
    m.def(
        "__getattr__",
        [modulo_py](const std::string& nombre) -> py::object {
            for (const Nombre_viejo& n : Nombres_viejos) {
                if (nombre != n.viejo) continue;
                const std::string aviso = "simulador." + nombre + " se llama ahora simulador." + n.nuevo;
                Avisar_obsoleto(aviso.c_str());
                return modulo_py.attr(n.nuevo);
            }
            throw py::attribute_error("el módulo simulador no tiene " + nombre);
        },
        py::arg("nombre"));
}

}  // namespace modulo
