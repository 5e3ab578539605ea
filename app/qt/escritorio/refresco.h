// Puesta al día de las vistas con el modelo a ritmo de pantalla, y solo
// cuando hay algo que mostrar: a lo sumo una vez por intervalo tras cada
// despertar del planificador que entregó tics, o tras un evento del usuario
// (un clic, una tecla, activar o agrandar una ventana). Sin tics ni eventos,
// no despierta.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "app/qt/escritorio/planificador.h"

namespace app::qt {

class Refresco : public QObject {
    Q_OBJECT

public:
    Refresco(Planificador& planificador, int intervalo_ms, std::function<void()> poner_al_dia);
    ~Refresco() override;

    // Empieza a atender tics y eventos, con una primera puesta al día.
    void arrancar();
    // Pide una puesta al día, si no hay ya una pedida: un intervalo después
    // de la anterior, o enseguida si la anterior fue hace más.
    void pedir();
    bool pedido() const { return temporizador_.isActive(); }

protected:
    bool eventFilter(QObject* receptor, QEvent* evento) override;

private:
    QTimer temporizador_;
    QElapsedTimer desde_la_ultima_;  // para que con tics seguidos el ritmo sea el del intervalo
    int intervalo_ms_;
    std::function<void()> poner_al_dia_;
    bool en_marcha_ = false;
};

}  // namespace app::qt
