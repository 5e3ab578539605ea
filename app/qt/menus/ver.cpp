/*
 * Fills a view menu in the given bar: it relabels the two actions it receives and adds entries
 * that forward to the callbacks. An empty analisis or mapa leaves its entry out, while
 * tamano_original is called without a check and must hold a function.
 */
#include "app/qt/menus/ver.h"

#include <QMenu>

namespace app::qt {

QAction* Agregar_menu_ver(QMenuBar& barra, QAction* indicadores, QAction* asistente,
                          std::function<void(bool)> tamano_original, std::function<void()> analisis,
                          std::function<void()> mapa) {
    QMenu* menu = barra.addMenu(QStringLiteral("&Ver"));
    indicadores->setText(QStringLiteral("&Indicadores del lazo"));
    menu->addAction(indicadores);
    if (analisis) {
        QAction* a = menu->addAction(QStringLiteral("&Análisis de corridas"));
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
        QObject::connect(a, &QAction::triggered, &barra, [analisis] { analisis(); });
    }
    asistente->setText(QStringLiteral("Asistente de &sintonía"));
    menu->addAction(asistente);
    if (mapa) {
        QAction* a = menu->addAction(QStringLiteral("&Mapa de sintonía…"));
        QObject::connect(a, &QAction::triggered, &barra, [mapa] { mapa(); });
    }
    QAction* original = menu->addAction(QStringLiteral("&Tamaño original"));
    original->setCheckable(true);
    original->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // toggled also fires when code changes the check on the returned action, so the callback
    // follows both clicks and setChecked.
    QObject::connect(original, &QAction::toggled, &barra,
                     [tamano_original](bool marcado) { tamano_original(marcado); });
    return original;
}

}  // namespace app::qt
