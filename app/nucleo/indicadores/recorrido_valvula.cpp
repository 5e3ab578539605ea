#include "app/nucleo/indicadores/recorrido_valvula.h"

#include <cmath>

namespace app {

Recorrido_valvula::Recorrido_valvula(double posicion_inicial) { anterior_ = posicion_inicial; }

void Recorrido_valvula::agregar(double posicion) {
    if (!std::isfinite(posicion)) return;
    // El sentido sale de la comparación y no de la resta, que puede desbordar.
    const int sentido = posicion > anterior_ ? 1 : (posicion < anterior_ ? -1 : 0);
    recorrido_ = recorrido_ + std::fabs(posicion - anterior_);
    anterior_ = posicion;
    if (sentido == 0) return;
    if (sentido_ != 0 && sentido != sentido_) ++inversiones_;
    sentido_ = sentido;
}

void Recorrido_valvula::reiniciar() {
    recorrido_ = 0.0;
    inversiones_ = 0;
    sentido_ = 0;
}

void Recorrido_valvula::reiniciar(double posicion) {
    reiniciar();
    anterior_ = posicion;
}

}  // namespace app
