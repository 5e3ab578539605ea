// Errores del módulo: lo que el ejecutor de guiones informaría como línea mala
// llega a Python como excepción, con el mismo mensaje, y el programa queda
// como estaba antes de la llamada. Las funciones de sesion.cpp y de los
// enlaces lanzan estas excepciones de C++; Registrar_errores las traduce.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace modulo {

// ValueError: un control, una ventana, un lazo o un argumento que no vale.
struct Error_valor : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// OSError: un archivo que no se puede leer ni escribir.
struct Error_archivo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// simulador.ErrorGuion (subclase de ValueError): una línea mala de un guion
// corrido sobre un programa vivo; lleva el número de línea y lo que el guion
// ya había impreso antes de ella.
struct Error_guion : std::runtime_error {
    Error_guion(std::string mensaje, std::size_t en_linea, std::string impreso)
        : std::runtime_error(std::move(mensaje)), linea(en_linea), salida(std::move(impreso)) {}
    std::size_t linea;
    std::string salida;
};

// simulador.Rechazo (subclase de ValueError): la identificación o la regla de
// sintonía se niegan; motivo es el código corto ("sin_escalon", "signo"...).
struct Rechazo : std::runtime_error {
    Rechazo(std::string mensaje, std::string por_que)
        : std::runtime_error(std::move(mensaje)), motivo(std::move(por_que)) {}
    std::string motivo;
};

// Un DeprecationWarning con ese texto, atribuido a quien llamó (un nombre
// viejo que sigue valiendo); si el aviso se volvió error (-W error), lo levanta.
void Avisar_obsoleto(const char* texto);

// Crea simulador.ErrorGuion y simulador.Rechazo y traduce las cuatro (y los
// errores de conversión de pybind11, como TypeError).
void Registrar_errores(pybind11::module_& m);

}  // namespace modulo
