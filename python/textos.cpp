/*
 * Converts text in both directions between Python objects and raw bytes. Incoming objects are
 * exposed as a view into memory that Python owns, and an encoded copy is made only for a str that
 * plain UTF-8 cannot express.
 */
#include "python/textos.h"

namespace py = pybind11;

namespace modulo {

Bytes_de_python::Bytes_de_python(py::handle objeto, const char* que) {
    PyObject* o = objeto.ptr();
    if (PyUnicode_Check(o)) {
        // Lo común: el UTF-8 que Python ya guarda junto al str.
        Py_ssize_t largo = 0;
        if (const char* p = PyUnicode_AsUTF8AndSize(o, &largo)) {
            vista_ = std::string_view(p, std::size_t(largo));
            return;
        }
        PyErr_Clear();  // tiene sustitutos: vuelven a ser sus bytes
        PyObject* b = PyUnicode_AsEncodedString(o, "utf-8", "surrogateescape");
        if (b == nullptr) throw py::error_already_set();
        // The encoder returns a new reference, which is taken over without another increment. It
        // has to be kept in the member because vista_ points inside it.
        codificado_ = py::reinterpret_steal<py::object>(b);
        vista_ = std::string_view(PyBytes_AS_STRING(b), std::size_t(PyBytes_GET_SIZE(b)));
    } else if (PyBytes_Check(o)) {
        vista_ = std::string_view(PyBytes_AS_STRING(o), std::size_t(PyBytes_GET_SIZE(o)));
    } else if (PyByteArray_Check(o)) {
        vista_ = std::string_view(PyByteArray_AS_STRING(o), std::size_t(PyByteArray_GET_SIZE(o)));
    } else {
        throw py::type_error(std::string(que) + " debe ser str o bytes, no " +
                             std::string(py::str(py::type::handle_of(objeto).attr("__name__"))));
    }
}

py::str Str_de(std::string_view bytes) {
    // A lone byte 0xFF becomes the surrogate U+DCFF, which the constructor above encodes back to
    // 0xFF.
    PyObject* s = PyUnicode_DecodeUTF8(bytes.data(), Py_ssize_t(bytes.size()), "surrogateescape");
    if (s == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(s);
}

py::bytes Bytes_de(std::string_view bytes) { return py::bytes(bytes.data(), bytes.size()); }

}  // namespace modulo
