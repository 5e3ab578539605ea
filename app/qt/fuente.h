// Letra de los controles de las ventanas del simulador.
#pragma once

#include <QFont>

namespace app::interfaz {

// Letra sin serifa de 11 px de alto: un campo de 285 twips (19 px) la muestra
// entera con el marco del campo, y los títulos caben en los anchos de diseño.
QFont Fuente_controles();

}  // namespace app::interfaz
