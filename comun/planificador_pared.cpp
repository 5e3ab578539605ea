#include "comun/planificador_pared.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace comun {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

Planificador_pared::Planificador_pared(Reloj& reloj, Fuente_tiempo fuente)
    : reloj_(reloj), fuente_(std::move(fuente)) {
    if (!fuente_) {
        fuente_ = [] {
            return duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
        };
    }
    reloj_.al_cambiar_intervalo = [this] { intervalo_cambiado(); };
}

Planificador_pared::~Planificador_pared() { reloj_.al_cambiar_intervalo = nullptr; }

void Planificador_pared::arrancar() {
    const nanoseconds pared = fuente_();
    origen_ = pared - milliseconds(reloj_.ahora());
    fin_anterior_ = pared;
    en_marcha_ = true;
}

void Planificador_pared::avanzar_hasta(std::int64_t t) {
    reloj_.avanzar_hasta(t);
    if (pasos_ != nullptr) pasos_->avanzado_hasta(t);
}

bool Planificador_pared::entregar_siguiente(std::int64_t t) {
    if (!reloj_.entregar_siguiente(t)) return false;
    if (pasos_ != nullptr) pasos_->entregado(t);
    return true;
}

void Planificador_pared::desplazar(std::int64_t ms) {
    reloj_.desplazar(ms);
    if (pasos_ != nullptr) pasos_->desplazado(ms);
}

void Planificador_pared::detener() { en_marcha_ = false; }

std::int64_t Planificador_pared::objetivo_ms(nanoseconds pared) const {
    return duration_cast<milliseconds>(pared - origen_).count();
}

int Planificador_pared::espera_ms() const {
    if (!en_marcha_) return -1;
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    if (proximo < 0) return -1;
    const nanoseconds falta = origen_ + milliseconds(proximo) - fuente_();
    return int(std::clamp<long long>((falta.count() + 999999) / 1000000, 1,
                                     std::numeric_limits<int>::max()));
}

void Planificador_pared::poner_a_la_par() {
    const nanoseconds pared = fuente_();
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    const std::int64_t hasta =
        proximo < 0 ? objetivo_ms(pared) : std::min(objetivo_ms(pared), proximo - 1);
    if (hasta > reloj_.ahora()) avanzar_hasta(hasta);
    fin_anterior_ = std::max(fin_anterior_, pared);
}

void Planificador_pared::intervalo_cambiado() {
    // En un despertar el tic fija ya el tiempo; detenido, nadie duerme.
    if (despierto_ || !en_marcha_ || en_orden_) return;
    // El reloj virtual quedó donde lo dejó el último despertar: se pone a la
    // par de la pared para que un temporizador que se arma cuente desde este
    // instante.
    poner_a_la_par();
    if (al_cambiar_espera) al_cambiar_espera();
}

void Planificador_pared::antes_de_una_orden() {
    if (en_marcha_ && !despierto_) poner_a_la_par();
    en_orden_ = true;
}

void Planificador_pared::despues_de_una_orden() { en_orden_ = false; }

bool Planificador_pared::despertar() {
    if (despierto_) return false;
    despierto_ = true;
    ++despertares_;
    const nanoseconds inicio = fuente_();
    // La parada se cuenta desde lo último que pasó: el fin del despertar
    // anterior o el vencimiento que tocaba, si dormía hasta él.
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    const nanoseconds esperado = proximo < 0 ? fin_anterior_ : origen_ + milliseconds(proximo);
    const nanoseconds parada = inicio - std::max(fin_anterior_, esperado);
    if (parada > Parada_maxima) {
        // Tras una parada larga se recuperan solo sus primeros 250 ms; el
        // resto se salta: tiempo y vencimientos pendientes corren juntos.
        desplazar(duration_cast<milliseconds>(parada - Parada_maxima).count());
    }
    const std::int64_t objetivo = objetivo_ms(inicio);
    bool entregado = false;
    for (;;) {
        if (!entregar_siguiente(objetivo)) {
            avanzar_hasta(objetivo);  // nada más vencido: el tiempo llega a la pared
            break;
        }
        entregado = true;
        if (fuente_() - inicio >= Trabajo_por_despertar) break;  // atrasado: sigue en el próximo
    }
    fin_anterior_ = fuente_();
    despierto_ = false;
    return entregado;
}

}  // namespace comun
