// Menú "Ventana" de la barra de menús de cada ventana del simulador: lleva a
// "Control de nivel" y a "Control de pH".
#pragma once

#include <QMenuBar>
#include <functional>

#include "app/nucleo/programa.h"

namespace app::interfaz {

// Agrega el menú a la barra; elegir una entrada llama a ir_a con esa ventana.
void Agregar_menu_ventanas(QMenuBar& barra, std::function<void(Cual)> ir_a);

}  // namespace app::interfaz
