// Colores de las figuras: los de las series (distinguibles también con las
// formas más comunes de daltonismo y sobre fondo blanco), el estilo de línea
// de cada corrida superpuesta y la escala de colores del mapa de calor.
#pragma once

#include <cstddef>

#include "app/figuras/modelo.h"

namespace figuras {

// Color de la i-ésima variable; se repiten después de ocho.
Color Color_serie(std::size_t i);

// Estilo de la k-ésima corrida superpuesta: 0 sólida, 1 guiones, 2 puntos,
// 3 guion-punto, y de nuevo.
Trazo Trazo_corrida(std::size_t k);

// Escala de colores perceptual para u en [0, 1]: de un violeta oscuro a un
// amarillo claro pasando por azul y verde, con la luminosidad creciendo en
// forma pareja (interpolada en el espacio Oklab), así que valores iguales se
// ven a distancias iguales y la escala se lee también en gris.
Color Color_escala(double u);

// Luminosidad relativa (0 negro, 1 blanco) para elegir texto claro u oscuro.
double Luminosidad(Color color);

}  // namespace figuras
