// Menú "Ayuda" de cada ventana del simulador: la guía para usuarios (F1) y
// "Acerca de", qué es el programa, su versión y su licencia.
#pragma once

#include <QMenuBar>
#include <QString>
#include <QWidget>

#include "app/plantas/registro.h"

namespace app::qt {

// Agrega el menú a la barra; la guía y "Acerca de" se abren sobre ventana.
void Agregar_menu_ayuda(QMenuBar& barra, QWidget& ventana, const Registro_ventanas& registro);

// El texto del cuadro "Acerca de", con una entrada por ventana del registro,
// la versión y la licencia.
QString Texto_acerca_de(const Registro_ventanas& registro);

}  // namespace app::qt
