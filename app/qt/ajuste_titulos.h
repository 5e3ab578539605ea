// Ajuste de etiquetas y opciones para que su título se lea entero con la
// letra de la pantalla, que no mide lo mismo que la del diseño en twips.
#pragma once

#include <QWidget>

namespace app::interfaz {

// Recorre el contenedor y sus marcos. Cada título que no cabe en su ancho de
// diseño crece hacia la derecha hasta donde empieza el próximo control de su
// fila o el borde de su marco; una etiqueta que ni así cabe se parte en
// líneas y crece hacia abajo. Nada se achica ni se mueve de su lugar.
void Ajustar_titulos(QWidget& contenedor);

}  // namespace app::interfaz
