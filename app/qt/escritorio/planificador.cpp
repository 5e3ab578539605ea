#include "app/qt/escritorio/planificador.h"

#include <algorithm>
#include <limits>

namespace app::qt {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

Planificador::Planificador(comun::Reloj& reloj, Fuente_tiempo fuente, QObject* padre)
    : QObject(padre), reloj_(reloj), fuente_(std::move(fuente)) {
    if (!fuente_) {
        fuente_ = [] {
            return duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
        };
    }
    temporizador_.setTimerType(Qt::PreciseTimer);
    temporizador_.setObjectName(QStringLiteral("despertador"));  // lo reconocen las mediciones
    connect(&temporizador_, &QTimer::timeout, this, &Planificador::despertar);
    reloj_.al_cambiar_intervalo = [this] { intervalo_cambiado(); };
}

Planificador::~Planificador() { reloj_.al_cambiar_intervalo = nullptr; }

void Planificador::arrancar() {
    const nanoseconds pared = fuente_();
    origen_ = pared - milliseconds(reloj_.ahora());
    fin_anterior_ = pared;
    en_marcha_ = true;
    programar();
}

void Planificador::detener() {
    en_marcha_ = false;
    temporizador_.stop();
}

std::int64_t Planificador::objetivo_ms(nanoseconds pared) const {
    return duration_cast<milliseconds>(pared - origen_).count();
}

void Planificador::programar() {
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    if (proximo < 0) {
        // Nada vence: a dormir hasta que algo se arme.
        esperado_ = fin_anterior_;
        temporizador_.stop();
        return;
    }
    esperado_ = origen_ + milliseconds(proximo);
    if (!en_marcha_) return;
    // Al milisegundo siguiente del vencimiento (el reloj virtual cuenta
    // milisegundos enteros de pared); uno como poco, como siempre que hay
    // algo atrasado.
    const nanoseconds falta = esperado_ - fuente_();
    const long long ms = std::clamp<long long>((falta.count() + 999999) / 1000000, 1,
                                               std::numeric_limits<int>::max());
    // Uno que ya está armado con el mismo intervalo despierta a tiempo o
    // antes (lo que le queda nunca pasa de su intervalo): no se rearma, y a
    // 1 ms por tic el temporizador de Qt sigue su ritmo sin tocarlo.
    if (!temporizador_.isActive() || temporizador_.interval() != int(ms))
        temporizador_.start(int(ms));
}

void Planificador::intervalo_cambiado() {
    if (despierto_ || !en_marcha_) return;  // en un despertar, el tic fija ya el tiempo
    // Fuera de un despertar el reloj virtual quedó donde lo dejó el último:
    // se pone a la par de la pared, sin pasar ningún vencimiento pendiente,
    // para que un temporizador que se arma cuente desde este instante.
    const nanoseconds pared = fuente_();
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    const std::int64_t hasta =
        proximo < 0 ? objetivo_ms(pared) : std::min(objetivo_ms(pared), proximo - 1);
    if (hasta > reloj_.ahora()) reloj_.avanzar_hasta(hasta);
    fin_anterior_ = std::max(fin_anterior_, pared);
    // El nuevo vencimiento se conoce al terminar de armarse: se programa en
    // cuanto vuelve el bucle de eventos, una vez por tanda de cambios.
    if (programar_pendiente_) return;
    programar_pendiente_ = true;
    QTimer::singleShot(0, this, [this] {
        programar_pendiente_ = false;
        if (!despierto_) programar();
    });
}

void Planificador::despertar() {
    if (despierto_) return;  // un manejador que corriera el bucle de eventos no entra dos veces
    despierto_ = true;
    ++despertares_;
    const nanoseconds inicio = fuente_();
    // La parada se cuenta desde lo último que pasó: el fin del despertar
    // anterior o el vencimiento que tocaba, si el programa dormía hasta él.
    const nanoseconds parada = inicio - std::max(fin_anterior_, esperado_);
    if (parada > Parada_maxima) {
        // Tras una parada larga se recuperan solo sus primeros 250 ms; el
        // resto se salta: tiempo y vencimientos pendientes corren juntos.
        reloj_.desplazar(duration_cast<milliseconds>(parada - Parada_maxima).count());
    }
    const std::int64_t objetivo = objetivo_ms(inicio);
    bool entregado = false;
    for (;;) {
        if (!reloj_.entregar_siguiente(objetivo)) {
            reloj_.avanzar_hasta(objetivo);  // nada más vencido: el tiempo llega a la pared
            break;
        }
        entregado = true;
        if (fuente_() - inicio >= Trabajo_por_despertar) break;  // atrasado: sigue en el próximo
    }
    fin_anterior_ = fuente_();
    despierto_ = false;
    programar();
    if (entregado) emit entrego();
}

}  // namespace app::qt
