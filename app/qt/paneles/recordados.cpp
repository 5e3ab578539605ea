#include "app/qt/paneles/recordados.h"

#include <QAction>
#include <QDockWidget>
#include <QSettings>

namespace app::qt {

void Recordar_paneles(QMainWindow& ventana) {
    for (QDockWidget* panel : ventana.findChildren<QDockWidget*>()) {
        if (ventana.objectName().isEmpty() || panel->objectName().isEmpty() ||
            panel->property("sin_recordar").toBool())
            continue;
        const QString clave = QStringLiteral("paneles/%1/%2").arg(ventana.objectName(), panel->objectName());
        const QVariant mostrado = QSettings().value(clave);
        if (mostrado.isValid()) panel->setVisible(mostrado.toBool());
        // La acción del menú sigue si el panel está oculto a propósito (por el
        // menú o por su botón de cerrar), no si se oculta con su ventana; y
        // al borrarse la ventana, ya oculta, sus paneles se ocultan también:
        // eso no es una elección del usuario.
        // (Vale también con el panel suelto, fuera de la ventana.)
        QMainWindow* propia = &ventana;  // vive más que el panel, su hijo
        QObject::connect(panel->toggleViewAction(), &QAction::toggled, panel, [clave, propia](bool visible) {
            if (propia->isVisible()) QSettings().setValue(clave, visible);
        });
    }
}

}  // namespace app::qt
