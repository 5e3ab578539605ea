/*
 * Fills a view menu from an action the caller already owns, an optional map entry and a checkable
 * size entry, whose action goes back to the caller.
 */
#include "app/qt/menu_ver.h"

#include <QMenu>

namespace app::interfaz {

QAction* Agregar_menu_ver(QMenuBar& barra, QAction* indicadores, std::function<void()> mapa,
                          std::function<void(bool)> tamano_original) {
    QMenu* menu = barra.addMenu(QStringLiteral("Ver"));
    indicadores->setText(QStringLiteral("Indicadores del lazo"));
    menu->addAction(indicadores);
    // An empty std::function throws when called, so the entry exists only with a target.
    if (mapa) {
        QAction* accion = menu->addAction(QStringLiteral("Mapa de sintonía…"));
        QObject::connect(accion, &QAction::triggered, &barra, [mapa] { mapa(); });
    }
    QAction* original = menu->addAction(QStringLiteral("Tamaño original"));
    original->setCheckable(true);
    original->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // toggled also fires when code calls setChecked on the returned action.
    QObject::connect(original, &QAction::toggled, &barra,
                     [tamano_original](bool marcado) { tamano_original(marcado); });
    return original;
}

}  // namespace app::interfaz
