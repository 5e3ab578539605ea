// Menú "Ver" de cada ventana del simulador: el panel "Indicadores del lazo",
// "Mapa de sintonía" y "Tamaño original" (15 twips por píxel en lugar de
// llenar la ventana).
#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>

namespace app::interfaz {

// Agrega el menú a la barra. indicadores es la acción que muestra u oculta el
// panel (la de su QDockWidget); mapa abre el mapa de sintonía (sin él no va
// esa entrada); tamano_original recibe el estado de la marca. Devuelve la
// acción "Tamaño original".
QAction* Agregar_menu_ver(QMenuBar& barra, QAction* indicadores, std::function<void()> mapa,
                          std::function<void(bool)> tamano_original);

}  // namespace app::interfaz
