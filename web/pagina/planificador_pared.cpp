#include "web/pagina/planificador_pared.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace web {

Planificador_pared::Planificador_pared(comun::Reloj& reloj, Fuente_tiempo fuente)
    : reloj_(reloj), fuente_(std::move(fuente)) {
    reloj_.al_cambiar_intervalo = [this] {
        if (en_marcha_ && !despierto_ && !en_orden_) poner_a_la_par();
    };
}

Planificador_pared::~Planificador_pared() { reloj_.al_cambiar_intervalo = nullptr; }

void Planificador_pared::arrancar() {
    const double pared = fuente_();
    origen_ = pared - double(reloj_.ahora());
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

void Planificador_pared::poner_a_la_par() {
    const double pared = fuente_();
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    const std::int64_t hasta =
        proximo < 0 ? objetivo_ms(pared) : std::min(objetivo_ms(pared), proximo - 1);
    if (hasta > reloj_.ahora()) avanzar_hasta(hasta);
    fin_anterior_ = std::max(fin_anterior_, pared);
}

void Planificador_pared::antes_de_una_orden() {
    if (en_marcha_) poner_a_la_par();
    en_orden_ = true;
}

void Planificador_pared::despues_de_una_orden() { en_orden_ = false; }

int Planificador_pared::espera_ms() const {
    if (!en_marcha_) return -1;
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    if (proximo < 0) return -1;
    // Al milisegundo siguiente del vencimiento; uno como poco.
    const double falta = origen_ + double(proximo) - fuente_();
    return int(std::clamp<double>(std::ceil(falta), 1.0, double(std::numeric_limits<int>::max())));
}

void Planificador_pared::despertar() {
    if (!en_marcha_ || despierto_) return;
    despierto_ = true;
    const double inicio = fuente_();
    // La parada se cuenta desde lo último que pasó: el fin del despertar
    // anterior o el vencimiento que tocaba, si dormía hasta él.
    const std::int64_t proximo = reloj_.proximo_vencimiento();
    const double esperado = proximo < 0 ? fin_anterior_ : origen_ + double(proximo);
    const double parada = inicio - std::max(fin_anterior_, esperado);
    if (parada > Parada_maxima_ms) {
        // Tras una parada larga se recuperan solo sus primeros 250 ms; el
        // resto se salta: tiempo y vencimientos pendientes corren juntos.
        desplazar(std::int64_t(parada - Parada_maxima_ms));
    }
    const std::int64_t objetivo = objetivo_ms(inicio);
    for (;;) {
        if (!entregar_siguiente(objetivo)) {
            avanzar_hasta(objetivo);  // nada más vencido: el tiempo llega a la pared
            break;
        }
        if (fuente_() - inicio >= Trabajo_por_despertar_ms) break;  // atrasado: sigue después
    }
    fin_anterior_ = fuente_();
    despierto_ = false;
}

}  // namespace web
