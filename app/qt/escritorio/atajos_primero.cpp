#include "app/qt/escritorio/atajos_primero.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace app::qt {
namespace {

// true si alguna acción activa de la ventana tiene la tecla como atajo.
bool Es_atajo_de(const QWidget& ventana, const QKeyEvent& tecla) {
    // La tecla del teclado numérico vale lo mismo que la otra.
    const QKeyCombination combinacion(tecla.modifiers() & ~Qt::KeypadModifier, Qt::Key(tecla.key()));
    for (const QAction* accion : ventana.findChildren<QAction*>()) {
        if (!accion->isEnabled()) continue;
        for (const QKeySequence& atajo : accion->shortcuts())
            if (atajo.count() == 1 && atajo[0] == combinacion) return true;
    }
    return false;
}

}  // namespace

Atajos_primero::Atajos_primero(QObject* padre) : QObject(padre) {
    QCoreApplication::instance()->installEventFilter(this);
}

Atajos_primero::~Atajos_primero() {
    if (QCoreApplication* aplicacion = QCoreApplication::instance()) aplicacion->removeEventFilter(this);
}

bool Atajos_primero::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType()) return false;
    const QWidget* widget = static_cast<QWidget*>(objeto);
    if (!Es_atajo_de(*widget->window(), *static_cast<QKeyEvent*>(evento))) return false;
    // Sin aceptar: el widget no se queda con la tecla y el atajo corre.
    evento->ignore();
    return true;
}

}  // namespace app::qt
