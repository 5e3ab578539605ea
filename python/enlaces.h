// Cada tema del módulo se enlaza en su archivo; modulo.cpp los llama en este
// orden (las clases que un tema usa en sus firmas, antes).
#pragma once

#include <pybind11/pybind11.h>

namespace modulo {

void Enlazar_guion(pybind11::module_& m);        // correr_guion y su resultado
void Enlazar_descriptor(pybind11::module_& m);   // Lazo y Control: la ficha de una ventana
void Enlazar_programa(pybind11::module_& m);     // Programa y Ventana
void Enlazar_sintonia(pybind11::module_& m);     // Modelo, identificar, Sintonia, sintonizar
void Enlazar_corridas(pybind11::module_& m);     // Ventana: corridas, informe
void Enlazar_asistente(pybind11::module_& m);    // Ventana: identificar, sintonizar
void Enlazar_barrido(pybind11::module_& m);      // barrido
void Enlazar_nombres_viejos(pybind11::module_& m);  // Error_guion y los demás, obsoletos

}  // namespace modulo
