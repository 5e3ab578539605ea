// Los paneles laterales (QDockWidget) que el usuario dejó mostrados en cada
// ventana, recordados entre sesiones con QSettings (clave
// "paneles/VENTANA/PANEL", con los nombres de objeto de la ventana y del
// panel). El tamaño y el lugar de la ventana no se recuerdan: las ventanas
// del simulador abren siempre maximizadas.
#pragma once

#include <QMainWindow>

namespace app::qt {

// Muestra u oculta cada panel de la ventana como quedó la última vez (los que
// no tienen nada recordado quedan como están) y recuerda, desde ahora, cada
// vez que el usuario muestra u oculta uno. Se llama con los paneles ya puestos.
void Recordar_paneles(QMainWindow& ventana);

}  // namespace app::qt
