// Tamaño del círculo de las opciones de un diagrama escalado.
#pragma once

#include <QWidget>

namespace app::qt {

// A cada opción del área y de sus marcos le da un círculo del tamaño del
// estilo crecido con la escala (píxeles por cada píxel de 15 twips), salvo
// que no quepa: nunca más alto que la opción ni tanto que toque el de una
// opción apilada encima o debajo (en el diseño hay opciones a menos de un
// círculo de distancia). Las opciones de un mismo marco llevan todas el
// mismo, el menor de los que caben.
void Ajustar_circulos(QWidget& area, double escala);

}  // namespace app::qt
