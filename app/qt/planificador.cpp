#include "app/qt/planificador.h"

namespace app::interfaz {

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
    temporizador_.setInterval(1);
    connect(&temporizador_, &QTimer::timeout, this, &Planificador::despertar);
}

void Planificador::arrancar() {
    const nanoseconds pared = fuente_();
    origen_ = pared - milliseconds(reloj_.ahora());
    fin_anterior_ = pared;
    temporizador_.start();
}

void Planificador::detener() { temporizador_.stop(); }

std::int64_t Planificador::objetivo_ms(nanoseconds pared) const {
    return duration_cast<milliseconds>(pared - origen_).count();
}

void Planificador::despertar() {
    if (despierto_) return;  // un manejador que corriera el bucle de eventos no entra dos veces
    despierto_ = true;
    const nanoseconds inicio = fuente_();
    const nanoseconds parada = inicio - fin_anterior_;
    if (parada > Parada_maxima) {
        // Tras una parada larga se recuperan solo sus primeros 250 ms; el
        // resto se salta: tiempo y vencimientos pendientes corren juntos.
        reloj_.desplazar(duration_cast<milliseconds>(parada - Parada_maxima).count());
    }
    const std::int64_t objetivo = objetivo_ms(inicio);
    for (;;) {
        if (!reloj_.entregar_siguiente(objetivo)) {
            reloj_.avanzar_hasta(objetivo);  // nada más vencido: el tiempo llega a la pared
            break;
        }
        if (fuente_() - inicio >= Trabajo_por_despertar) break;  // atrasado: sigue en el próximo
    }
    fin_anterior_ = fuente_();
    despierto_ = false;
}

}  // namespace app::interfaz
