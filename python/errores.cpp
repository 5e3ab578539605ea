#include "python/errores.h"

#include "python/textos.h"

namespace py = pybind11;

namespace modulo {
namespace {

// Las clases de excepción propias, creadas una vez al importar el módulo y
// guardadas en él (viven lo que el intérprete).
PyObject* clase_error_guion = nullptr;
// Null until Registrar_errores runs; the translator relies on both pointers being set.
PyObject* clase_rechazo = nullptr;

PyObject* Crear_clase(py::module_& m, const char* nombre, const char* ayuda) {
    const std::string completo = std::string("simulador.") + nombre;
    PyObject* clase = PyErr_NewExceptionWithDoc(completo.c_str(), ayuda, PyExc_ValueError, nullptr);
    if (clase == nullptr) throw py::error_already_set();
    // add_object takes a reference of its own, so the one from creation stays with the static
    // pointer.
    m.add_object(nombre, py::handle(clase));
    return clase;
}

// Lanza en Python una instancia de clase con el mensaje y los atributos dados.
void Lanzar(PyObject* clase, const char* mensaje, const py::dict& atributos) {
    // The instance is built first because the attributes must be on it before it is raised.
    py::object excepcion = py::reinterpret_borrow<py::object>(clase)(Str_de(mensaje));
    for (auto [clave, valor] : atributos) py::setattr(excepcion, clave, valor);
    PyErr_SetObject(clase, excepcion.ptr());
}

}  // namespace

void Avisar_obsoleto(const char* texto) {
    if (PyErr_WarnEx(PyExc_DeprecationWarning, texto, 1) != 0) throw py::error_already_set();
}

void Registrar_errores(py::module_& m) {
    clase_error_guion = Crear_clase(
        m, "ErrorGuion",
        "Línea mala de un guion corrido con Programa.correr: el mensaje es el del ejecutor "
        "(\"guion:N: motivo\"); linea es N y salida lo que el guion imprimió antes.");
    clase_rechazo = Crear_clase(
        m, "Rechazo",
        "La identificación o la sintonía se niegan: el mensaje dice por qué y motivo es su "
        "código corto (\"sin_escalon\", \"ruidoso\", \"signo\"...).");
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const py::cast_error& e) {
            // Una conversión que ninguna comprobación propia atajó: es un tipo
            // que no vale, no un error del programa (pybind11 daría RuntimeError).
            PyErr_SetObject(PyExc_TypeError,
                            Str_de(std::string("un argumento no es del tipo esperado (") + e.what() + ")").ptr());
        } catch (const Error_valor& e) {
            PyErr_SetObject(PyExc_ValueError, Str_de(e.what()).ptr());
        } catch (const Error_archivo& e) {
            PyErr_SetObject(PyExc_OSError, Str_de(e.what()).ptr());
        } catch (const Error_guion& e) {
            py::dict atributos;
            atributos["linea"] = e.linea;
            atributos["salida"] = Str_de(e.salida);
            Lanzar(clase_error_guion, e.what(), atributos);
        } catch (const Rechazo& e) {
            py::dict atributos;
            atributos["motivo"] = e.motivo;
            Lanzar(clase_rechazo, e.what(), atributos);
        }
    });
}

}  // namespace modulo
