// Textos entre Python y el simulador. El simulador trabaja con bytes (un
// campo guarda lo que se tecleó, sea o no UTF-8) y Python con str: un str
// pasa como UTF-8 y los bytes que no son UTF-8 válido viajan como los
// sustitutos de "surrogateescape", el manejo de errores con que Python lee
// nombres de archivo. Así nada se pierde en ningún sentido:
// texto.encode("utf-8", "surrogateescape") da los bytes exactos.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

namespace modulo {

// Los bytes de un str (UTF-8, con surrogateescape) o de un bytes / bytearray,
// sin copiarlos cuando se puede; vale mientras viva el objeto de Python.
class Bytes_de_python {
public:
    Bytes_de_python() = default;
    // TypeError si el objeto no es ninguno de los tres; que nombra el argumento.
    Bytes_de_python(pybind11::handle objeto, const char* que);
    std::string_view vista() const { return vista_; }
    std::string copia() const { return std::string(vista_); }

private:
    std::string_view vista_;
    pybind11::object codificado_;  // el bytes de un str con sustitutos
};

// str de Python con los bytes: UTF-8, y cada byte que no lo es como sustituto.
pybind11::str Str_de(std::string_view bytes);

// bytes de Python con los bytes tal cual.
pybind11::bytes Bytes_de(std::string_view bytes);

}  // namespace modulo

namespace pybind11::detail {

// Argumentos de texto de las funciones del módulo: str, bytes o bytearray.
template <>
struct type_caster<modulo::Bytes_de_python> {
    PYBIND11_TYPE_CASTER(modulo::Bytes_de_python, const_name("str | bytes"));
    bool load(handle objeto, bool) {
        if (!PyUnicode_Check(objeto.ptr()) && !PyBytes_Check(objeto.ptr()) &&
            !PyByteArray_Check(objeto.ptr()))
            return false;
        value = modulo::Bytes_de_python(objeto, "el texto");
        return true;
    }
};

}  // namespace pybind11::detail
