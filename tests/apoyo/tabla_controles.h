// Reglas que cumple la tabla de controles de toda ventana, para revisar una
// tabla sin volver a teclear sus lugares: cada control dentro de su marco,
// ningún control que se lee o se pulsa encima de otro de su mismo marco, el
// diagrama entero dentro de la ventana, nombres únicos y ayuda en cada
// entrada.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "comun/declaracion.h"

namespace prueba {

// La pantalla más chica en la que la ventana se ve entera a escala 1: 800 ×
// 600 píxeles de 15 twips.
inline constexpr int Ancho_pantalla_twips = 800 * 15;
inline constexpr int Alto_pantalla_twips = 600 * 15;

// Cada regla que la tabla no cumple, una línea por control; vacío si las
// cumple todas.
std::vector<std::string> Problemas_de_tabla(std::span<const comun::Declaracion> tabla);

}  // namespace prueba
