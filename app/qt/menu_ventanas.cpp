/*
 * Adds a menu with two fixed entries, each of which passes its own Cual value to the caller's
 * function.
 */
#include "app/qt/menu_ventanas.h"

#include <QAction>
#include <QMenu>

namespace app::interfaz {

void Agregar_menu_ventanas(QMenuBar& barra, std::function<void(Cual)> ir_a) {
    QMenu* menu = barra.addMenu(QStringLiteral("Ventana"));
    QAction* nivel = menu->addAction(QStringLiteral("Control de nivel"));
    QAction* ph = menu->addAction(QStringLiteral("Control de pH"));
    // Each lambda holds a copy of ir_a, because the parameter ends with this call.
    QObject::connect(nivel, &QAction::triggered, &barra, [ir_a] { ir_a(Cual::Nivel); });
    QObject::connect(ph, &QAction::triggered, &barra, [ir_a] { ir_a(Cual::PH); });
}

}  // namespace app::interfaz
