// Menú "Ver" de cada ventana del simulador: el panel "Indicadores del lazo",
// "Análisis de corridas" (la vista de análisis de la ventana), el panel
// "Asistente de sintonía", "Mapa de sintonía" y "Tamaño original" (15 twips
// por píxel en lugar de
// llenar la ventana).
#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>

namespace app::qt {

// Agrega el menú a la barra. indicadores y asistente son las acciones que
// muestran u ocultan cada panel (las de su QDockWidget); tamano_original
// recibe el estado de la marca; analisis abre la vista de análisis y mapa el
// mapa de sintonía (sin ellas, su entrada no está). Devuelve la acción
// "Tamaño original".
QAction* Agregar_menu_ver(QMenuBar& barra, QAction* indicadores, QAction* asistente,
                          std::function<void(bool)> tamano_original,
                          std::function<void()> analisis = {}, std::function<void()> mapa = {});

}  // namespace app::qt
