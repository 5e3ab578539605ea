// El dibujante de figuras sin Cairo ni Pango: compone con la misma
// composición que el de Cairo (series.h, mapa.h) midiendo con FreeType
// (letra_libre.h) y escribe solo SVG (superficie_svg.h), con el texto como
// contornos de glifos. Es el de la edición para el navegador
// (Dibujante_cargado lo devuelve allí); en el escritorio lo usan las pruebas.
// PNG, PDF y las tramas no los hace: fallan con su motivo (la página pasa el
// SVG a PNG por su cuenta).
#pragma once

#include "app/figuras/dibujante.h"

namespace figuras {

const Dibujante& Dibujante_svg();

}  // namespace figuras
