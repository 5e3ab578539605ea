// Letra de los controles de las ventanas del simulador.
#pragma once

#include <QFont>

namespace app::qt {

// Letra sin serifa de 11 px de alto y angostada al 78 %: un campo de 255 o
// 285 twips (17 o 19 px) la muestra entera con su marco, y los títulos caben
// en los anchos de diseño, pensados para una letra de pantalla angosta.
QFont Fuente_controles();
// La misma letra a esta escala (píxeles por cada píxel de 15 twips).
QFont Fuente_controles(double escala);

}  // namespace app::qt
