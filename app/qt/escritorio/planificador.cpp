#include "app/qt/escritorio/planificador.h"

#include <utility>

namespace app::qt {

Planificador::Planificador(comun::Reloj& reloj, Fuente_tiempo fuente, QObject* padre)
    : QObject(padre), nucleo_(reloj, std::move(fuente)) {
    temporizador_.setTimerType(Qt::PreciseTimer);
    temporizador_.setObjectName(QStringLiteral("despertador"));  // lo reconocen las mediciones
    connect(&temporizador_, &QTimer::timeout, this, &Planificador::despertar);
    nucleo_.al_cambiar_espera = [this] { espera_cambiada(); };
}

void Planificador::arrancar() {
    nucleo_.arrancar();
    programar();
}

void Planificador::detener() {
    nucleo_.detener();
    temporizador_.stop();
}

void Planificador::programar() {
    const int ms = nucleo_.espera_ms();
    if (ms < 0) {
        temporizador_.stop();  // nada vence: a dormir hasta que algo se arme
        return;
    }
    // Uno que ya está armado con el mismo intervalo despierta a tiempo o
    // antes (lo que le queda nunca pasa de su intervalo): no se rearma, y a
    // 1 ms por tic el temporizador de Qt sigue su ritmo sin tocarlo.
    if (!temporizador_.isActive() || temporizador_.interval() != ms) temporizador_.start(ms);
}

void Planificador::espera_cambiada() {
    // El nuevo vencimiento se conoce al terminar de armarse: se programa en
    // cuanto vuelve el bucle de eventos, una vez por tanda de cambios.
    if (programar_pendiente_) return;
    programar_pendiente_ = true;
    QTimer::singleShot(0, this, [this] {
        programar_pendiente_ = false;
        if (!nucleo_.despierto()) programar();
    });
}

void Planificador::despertar() {
    if (nucleo_.despierto()) return;  // un manejador que corriera el bucle de eventos no entra dos veces
    const bool entregado = nucleo_.despertar();
    programar();
    if (entregado) emit entrego();
}

}  // namespace app::qt
