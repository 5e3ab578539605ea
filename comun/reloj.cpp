#include "comun/reloj.h"

#include <algorithm>

#include "comun/controles.h"

namespace comun {

void Reloj::registrar(Temporizador& t) {
    t.orden_ = cargados_++;
    temporizadores_.push_back(&t);
}

void Reloj::retirar(Temporizador& t) {
    temporizadores_.erase(std::remove(temporizadores_.begin(), temporizadores_.end(), &t),
                          temporizadores_.end());
}

Temporizador* Reloj::siguiente(std::int64_t t) const {
    Temporizador* elegido = nullptr;
    for (Temporizador* candidato : temporizadores_) {
        if (candidato->intervalo_ <= 0 || candidato->vencimiento_ > t) continue;
        // La lista está en orden de carga: a igual vencimiento gana el primero.
        if (elegido == nullptr || candidato->vencimiento_ < elegido->vencimiento_)
            elegido = candidato;
    }
    return elegido;
}

bool Reloj::entregar_siguiente(std::int64_t t) {
    Temporizador* elegido = siguiente(t);
    if (elegido == nullptr) return false;
    ahora_ = elegido->vencimiento_;
    // El próximo vencimiento se fija antes del manejador: si este cambia el
    // intervalo, el temporizador se rearma desde este instante.
    elegido->vencimiento_ += elegido->intervalo_;
    if (elegido->al_vencer) elegido->al_vencer();
    return true;
}

void Reloj::avanzar_hasta(std::int64_t t) {
    while (entregar_siguiente(t)) {
    }
    ahora_ = std::max(ahora_, t);
}

std::int64_t Reloj::proximo_vencimiento() const {
    std::int64_t proximo = -1;
    for (const Temporizador* t : temporizadores_)
        if (t->intervalo_ > 0 && (proximo < 0 || t->vencimiento_ < proximo))
            proximo = t->vencimiento_;
    return proximo;
}

void Reloj::desplazar(std::int64_t ms) {
    ahora_ += ms;
    for (Temporizador* t : temporizadores_) t->vencimiento_ += ms;
}

}  // namespace comun
