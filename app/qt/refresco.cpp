#include "app/qt/refresco.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace app::interfaz {

Refresco::Refresco(Planificador& planificador, int intervalo_ms, std::function<void()> poner_al_dia)
    : poner_al_dia_(std::move(poner_al_dia)) {
    temporizador_.setSingleShot(true);
    temporizador_.setInterval(intervalo_ms);
    connect(&temporizador_, &QTimer::timeout, this, [this] { poner_al_dia_(); });
    connect(&planificador, &Planificador::entrego, this, &Refresco::pedir);
}

Refresco::~Refresco() {
    if (en_marcha_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

void Refresco::arrancar() {
    if (!en_marcha_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
    en_marcha_ = true;
    pedir();
}

void Refresco::pedir() {
    if (en_marcha_ && !temporizador_.isActive()) temporizador_.start();
}

bool Refresco::eventFilter(QObject* receptor, QEvent* evento) {
    // Lo que el usuario hace puede cambiar el modelo sin que ningún tic lo
    // muestre (activar una ventana la inicializa): se mira una vez después.
    // Solo eventos de entrada y de ventana, nunca los de pintado, que la
    // propia puesta al día provoca.
    switch (evento->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::WindowActivate: pedir(); break;
        case QEvent::Resize:
            if (auto* w = qobject_cast<QWidget*>(receptor); w != nullptr && w->isWindow()) pedir();
            break;
        default: break;
    }
    return QObject::eventFilter(receptor, evento);
}

}  // namespace app::interfaz
