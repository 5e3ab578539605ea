// Los límites de un lienzo y la resolución con que se recortan las series,
// iguales en todos los dibujantes.
#pragma once

#include <string>

#include "app/figuras/modelo.h"

namespace figuras {

// Lienzo posible: de 160 × 90 a 16384 × 16384 píxeles lógicos, escala de
// 0,25 a 8, y a lo sumo 16384 píxeles por lado y 2^26 en total en la trama.
bool Validar_lienzo(const Lienzo& lienzo, std::string& error);

// Píxeles de trama por píxel lógico para recortar las series: la escala en
// las tramas; en SVG y PDF dos por píxel, que alcanzan para imprimir.
double Resolucion(Formato formato, const Lienzo& lienzo);

}  // namespace figuras
