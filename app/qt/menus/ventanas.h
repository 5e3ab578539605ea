// Menú "Ventana" de la barra de menús de cada ventana del simulador: una
// entrada por ventana del registro, con el título de menú de su descriptor
// ("Control de nivel", "Control de pH"), y la marca en la propia.
#pragma once

#include <QMenuBar>
#include <functional>

#include "app/plantas/registro.h"
#include "comun/descriptor_ventana.h"

namespace app::qt {

// Agrega el menú a la barra de la ventana propia; elegir una entrada llama a
// ir_a con esa ventana.
void Agregar_menu_ventanas(QMenuBar& barra, const Registro_ventanas& registro,
                           const comun::Descriptor_ventana& propia,
                           std::function<void(const comun::Descriptor_ventana&)> ir_a);

}  // namespace app::qt
