// Marcas de un eje: pasos de 1, 2 o 5 por una potencia de diez, rangos
// "bonitos" con un margen chico y redondo, y las marcas de una escala
// logarítmica. Solo aritmética: lo usan la composición y las pruebas.
#pragma once

#include <vector>

#include "app/figuras/modelo.h"

namespace figuras {

// El paso 1, 2 o 5 × 10^n más chico con el que [desde, hasta] tiene a lo
// sumo maximo marcas (maximo ≥ 2). Con un rango vacío o no finito, 1.
double Paso_marcas(Rango rango, int maximo);

// Las marcas del paso dentro del rango (los extremos incluidos si caen en
// una marca, con tolerancia de redondeo). Cada marca es k·paso calculado de
// una vez, y la cercana a cero es 0 exacto.
std::vector<double> Marcas(Rango rango, double paso);

// Lo que se extiende un rango más allá de sus datos: un cuarto del paso de
// sus marcas si el paso es 1 o 2 por una potencia de diez, un quinto si es 5
// (siempre un número redondo: 0,25; 0,5; 1).
double Fraccion_de_paso(double paso);

// Rango para ver datos entre minimo y maximo con a lo sumo maximo_marcas
// marcas: extendido hasta un múltiplo de Fraccion_de_paso, que deja un margen
// chico y redondo (de −0,4 a 100,3 con marcas cada 20 se ve de −5 a 105, no
// de −20 a 120); datos que ya caen en esos múltiplos quedan justos en el
// borde (de 0 a 100, de 0 a 100). Un solo valor se abre alrededor
// de él; un ancho menor que una milmillonésima del valor se abre a ese ancho
// (la doble precisión no da marcas distintas más finas); sin datos finitos
// (NaN o minimo > maximo) da [0, 1].
Rango Rango_bonito(double minimo, double maximo, int maximo_marcas);

// Marcas de una escala logarítmica sobre [desde, hasta] (positivos): las
// décadas, y si caben pocas, también 2 y 5 de cada década; si el rango no
// llega a una década, las marcas lineales de Paso_marcas.
std::vector<double> Marcas_logaritmicas(Rango rango, int maximo);

// Unidad del eje de tiempo para un tramo visible de duracion segundos: "s"
// hasta tres horas y "h" más allá. segundos es lo que vale una unidad.
struct Unidad_tiempo {
    const char* nombre;
    double segundos;
};
Unidad_tiempo Unidad_para(double duracion);

}  // namespace figuras
