// Las superficies de Cairo de cada salida: PNG, SVG y PDF escritos enteros en
// memoria, y la trama ARGB32 de la pantalla. El dibujo es el mismo para
// todas: una función que dibuja en unidades del lienzo (píxeles lógicos).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "app/figuras/lienzo_valido.h"
#include "app/figuras/modelo.h"

namespace figuras {

using Dibujo = std::function<void(cairo_t*)>;

bool Dibujar_archivo(Formato formato, const Lienzo& lienzo, const std::string& titulo,
                     const Dibujo& dibujo, std::string& bytes, std::string& error);

bool Dibujar_trama(const Lienzo& lienzo, const Dibujo& dibujo, Trama_argb& trama,
                   std::string& error);

// Dibuja encima de lo que ya tiene la trama, que debe ser del tamaño del lienzo.
bool Dibujar_sobre_trama(const Lienzo& lienzo, const Dibujo& dibujo, Trama_argb& trama,
                         std::string& error);

// Los bytes PNG de una superficie de imagen.
bool Escribir_png(cairo_surface_t* superficie, std::string& bytes, std::string& error);

}  // namespace figuras
