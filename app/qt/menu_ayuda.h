// Menú "Ayuda" de cada ventana del simulador: "Acerca de", qué es el programa.
#pragma once

#include <QMenuBar>
#include <QString>
#include <QWidget>

#include "app/nucleo/registro_ventanas.h"

namespace app::interfaz {

// Agrega el menú a la barra; "Acerca de" abre su cuadro sobre ventana.
void Agregar_menu_ayuda(QMenuBar& barra, QWidget& ventana, const Registro_ventanas& registro);

// El texto del cuadro "Acerca de", con una entrada por ventana del registro.
QString Texto_acerca_de(const Registro_ventanas& registro);

}  // namespace app::interfaz
