/*
 * Turns Python arguments into C++ integers, doubles, paths and texts, or throws an exception that
 * names the argument. A wrong type ends in No_es, which adds the name of the type received.
 * Entero_de keeps the Python int and leaves the range to a later call of entre, while Real_de goes
 * straight to a double. Tecleable_de passes numbers through Real_de before writing them as text.
 * They all work on live Python objects, so the caller must hold the GIL.
 */
#include "python/conversiones.h"

#include <cmath>
#include <cstring>

#include "app/nucleo/archivos/nombre_archivo.h"
#include "comun/numeros.h"
#include "python/errores.h"
#include "python/textos.h"

namespace py = pybind11;

namespace modulo {
namespace {

std::string Nombre_tipo(py::handle objeto) {
    return py::str(py::type::handle_of(objeto).attr("__name__"));
}

[[noreturn]] void No_es(py::handle objeto, const char* que, const char* tipo) {
    throw py::type_error(std::string(que) + " debe ser " + tipo + ", no " + Nombre_tipo(objeto));
}

bool Es_texto(py::handle objeto) {
    PyObject* o = objeto.ptr();
    return PyUnicode_Check(o) || PyBytes_Check(o) || PyByteArray_Check(o);
}

// Un entero de Python (int o con __index__) como double: OverflowError si no
// cabe (10**400), con el número abreviado en el mensaje.
double Entero_a_double(const py::object& entero, const char* que) {
    const double x = PyLong_AsDouble(entero.ptr());
    // -1.0 is both the error mark and the honest result for -1, so only a pending exception tells
    // them apart.
    if (x == -1.0 && PyErr_Occurred()) {
        PyErr_Clear();
        std::string digitos = py::str(entero);
        // 10**400 has 401 digits, so the message shows the first 20 and then "…(401 cifras)".
        if (digitos.size() > 40) digitos = digitos.substr(0, 20) + "…(" + std::to_string(digitos.size()) + " cifras)";
        PyErr_SetString(PyExc_OverflowError,
                        (std::string(que) + " es demasiado grande para la simulación: " + digitos).c_str());
        throw py::error_already_set();
    }
    return x;
}

}  // namespace

bool Es_booleano(py::handle objeto) {
    if (PyBool_Check(objeto.ptr())) return true;
    // numpy.bool_ tiene __index__ (obsoleto): no se lo toma por entero.
    const PyTypeObject* tipo = Py_TYPE(objeto.ptr());
    return std::strcmp(tipo->tp_name, "numpy.bool_") == 0;
}

std::int64_t Entero_py::entre(const char* que, std::int64_t minimo, std::int64_t maximo) const {
    int desborde = 0;
    // A number beyond 64 bits sets desborde and returns -1 without raising, so it gets past the
    // exception test and ends in the range message below. Both limits are accepted values.
    const long long n = PyLong_AsLongLongAndOverflow(valor.ptr(), &desborde);
    if (n == -1 && PyErr_Occurred()) throw py::error_already_set();
    if (desborde != 0 || n < minimo || n > maximo)
        throw Error_valor(std::string(que) + " va de " + std::to_string(minimo) + " a " +
                          std::to_string(maximo) + ": " + std::string(py::str(valor)));
    return n;
}

Entero_py Entero_de(py::handle objeto, const char* que) {
    // bool derives from int and has __index__, so it needs its own test; a float such as 3.0 has
    // no __index__ and is refused too.
    if (Es_booleano(objeto) || !PyIndex_Check(objeto.ptr())) No_es(objeto, que, "un entero (int)");
    PyObject* entero = PyNumber_Index(objeto.ptr());
    if (entero == nullptr) throw py::error_already_set();
    return Entero_py{py::reinterpret_steal<py::object>(entero)};
}

double Real_de(py::handle objeto, const char* que) {
    PyObject* o = objeto.ptr();
    if (Es_booleano(objeto) || Es_texto(objeto)) No_es(objeto, que, "un número (int o float)");
    // numpy.float64 derives from float and also leaves here. NaN and infinities pass, so callers
    // that need a finite number must check for it.
    if (PyFloat_Check(o)) return PyFloat_AS_DOUBLE(o);
    if (PyLong_Check(o)) return Entero_a_double(py::reinterpret_borrow<py::object>(objeto), que);
    // Los demás reales: los enteros y los float de numpy que no son float de
    // Python (float32), Decimal, Fraction; un entero solo con __index__.
    if (Py_TYPE(o)->tp_as_number == nullptr || Py_TYPE(o)->tp_as_number->nb_float == nullptr) {
        if (PyIndex_Check(o)) return Entero_a_double(Entero_de(objeto, que).valor, que);
        No_es(objeto, que, "un número (int o float)");
    }
    const double x = PyFloat_AsDouble(o);
    if (x == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return x;
}

std::string Ruta_de(py::handle objeto) {
    PyObject* camino = PyOS_FSPath(objeto.ptr());
    if (camino == nullptr) {
        // The pending Python exception is dropped so that the TypeError with this module's wording
        // takes its place.
        PyErr_Clear();
        No_es(objeto, "la ruta", "str, bytes o un os.PathLike (pathlib.Path)");
    }
    const py::object fspath = py::reinterpret_steal<py::object>(camino);
    return Bytes_de_python(fspath, "la ruta").copia();
}

void Exigir_nombre_aceptable(const Ruta_py& ruta) {
    std::string motivo;
    if (!app::Nombre_archivo_aceptable(ruta.bytes, motivo)) throw Error_valor(motivo);
}

std::string Tecleable_de(py::handle objeto) {
    if (Es_texto(objeto)) return Bytes_de_python(objeto, "el texto").copia();
    if (Es_booleano(objeto)) No_es(objeto, "el texto", "str, bytes o un número");
    PyObject* o = objeto.ptr();
    // Tested before Real_de so that the message for a wrong type says that text is accepted as
    // well.
    const bool numero = PyFloat_Check(o) || PyIndex_Check(o) ||
                        (Py_TYPE(o)->tp_as_number != nullptr && Py_TYPE(o)->tp_as_number->nb_float != nullptr);
    if (!numero) No_es(objeto, "el texto", "str, bytes o un número");
    const double x = Real_de(objeto, "el número");
    if (!std::isfinite(x)) throw Error_valor("el número no es finito: " + std::string(py::repr(objeto)));
    return comun::Texto_numero(x);
}

std::string Texto_de(py::handle objeto, const char* que) {
    if (!Es_texto(objeto)) No_es(objeto, que, "str");
    return Bytes_de_python(objeto, que).copia();
}

}  // namespace modulo
