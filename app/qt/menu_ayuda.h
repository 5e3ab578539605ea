// Menú "Ayuda" de cada ventana del simulador: "Acerca de", qué es el programa.
#pragma once

#include <QMenuBar>
#include <QString>
#include <QWidget>

namespace app::interfaz {

// Agrega el menú a la barra; "Acerca de" abre su cuadro sobre ventana.
void Agregar_menu_ayuda(QMenuBar& barra, QWidget& ventana);

// El texto del cuadro "Acerca de".
QString Texto_acerca_de();

}  // namespace app::interfaz
