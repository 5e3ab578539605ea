// Ajuste de etiquetas y opciones para que su título se lea entero, en una
// sola línea, con la letra de la pantalla, que no mide lo mismo que la del
// diseño en twips.
#pragma once

#include <QWidget>

namespace app::qt {

// Recorre el área y sus marcos. Cada título que no cabe en su ancho de
// diseño crece hacia la derecha hasta donde empieza el próximo control de su
// fila (de su marco o de un marco vecino) o hasta lo de dentro del recuadro
// de su marco; si ni así cabe, su letra se achica hasta que cabe. Nada se
// parte en líneas, se achica ni se mueve de su lugar.
void Ajustar_titulos(QWidget& area);

// Devuelve a cada título la letra del área (la que heredan), antes de volver
// a ajustarlos a otra escala.
void Soltar_letras(QWidget& area);

}  // namespace app::qt
