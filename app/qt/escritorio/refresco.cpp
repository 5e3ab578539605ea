#include "app/qt/escritorio/refresco.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace app::qt {

Refresco::Refresco(Planificador& planificador, int intervalo_ms, std::function<void()> poner_al_dia)
    : intervalo_ms_(intervalo_ms), poner_al_dia_(std::move(poner_al_dia)) {
    temporizador_.setSingleShot(true);
    temporizador_.setObjectName(QStringLiteral("puesta_al_dia"));  // lo reconocen las mediciones
    connect(&temporizador_, &QTimer::timeout, this, [this] {
        desde_la_ultima_.start();
        poner_al_dia_();
    });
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
    if (!en_marcha_ || temporizador_.isActive()) return;
    const qint64 pasado = desde_la_ultima_.isValid() ? desde_la_ultima_.elapsed() : intervalo_ms_;
    temporizador_.start(int(std::max<qint64>(0, intervalo_ms_ - pasado)));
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

}  // namespace app::qt
