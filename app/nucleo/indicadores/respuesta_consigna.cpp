#include "app/nucleo/indicadores/respuesta_consigna.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

Respuesta_consigna::Respuesta_consigna(std::size_t promedio, double banda, double paso_s)
    : promedio_(std::max<std::size_t>(promedio, 1)), banda_porcentaje_(banda), paso_s_(paso_s) {
    ultimas_.reserve(promedio_);
}

void Respuesta_consigna::reiniciar() {
    hubo_cambio_ = false;
    midiendo_ = false;
}

void Respuesta_consigna::reiniciar(double consigna) {
    reiniciar();
    hay_referencia_ = std::isfinite(consigna);
    referencia_ = consigna;
}

void Respuesta_consigna::agregar(double consigna, double medicion, bool automatico,
                                 double rango) {
    if (!std::isfinite(consigna) || !std::isfinite(medicion)) return;
    const bool cambio = automatico && hay_referencia_ && consigna != referencia_;
    const double anterior = referencia_;
    hay_referencia_ = true;
    referencia_ = consigna;
    if (cambio) {
        hubo_cambio_ = true;
        midiendo_ = true;
        consigna_ = consigna;
        cambio_ = consigna - anterior;
        banda_ = banda_porcentaje_ * std::fabs(rango) / 100.0;
        ultimas_.clear();
        muestras_ = 0;
        mayor_pasada_ = 0.0;
        fuera_ = false;
    }
    if (!midiendo_) return;
    if (!automatico) {
        midiendo_ = false;
        return;
    }
    // Anillo de las últimas muestras; el promedio se suma siempre en el mismo
    // orden (de la más vieja a la más nueva), sin arrastrar redondeos.
    if (ultimas_.size() < promedio_) ultimas_.push_back(medicion);
    else ultimas_[muestras_ % promedio_] = medicion;
    const std::size_t n = ultimas_.size();
    const std::size_t primera = n < promedio_ ? 0 : (muestras_ + 1) % promedio_;
    double suma = 0.0;
    for (std::size_t k = 0; k < n; ++k) suma += ultimas_[(primera + k) % n];
    const double promedio = suma / double(n);

    const double pasada = cambio_ > 0 ? promedio - consigna_ : consigna_ - promedio;
    mayor_pasada_ = std::max(mayor_pasada_, pasada);
    // Una banda sin valor (un rango sin número) deja toda muestra fuera.
    if (!(std::fabs(promedio - consigna_) <= banda_)) {
        fuera_ = true;
        ultima_fuera_ = muestras_;
    }
    ++muestras_;
}

double Respuesta_consigna::sobreimpulso() const {
    if (!hubo_cambio_) return std::numeric_limits<double>::quiet_NaN();
    return mayor_pasada_ / std::fabs(cambio_) * 100.0;
}

double Respuesta_consigna::asentamiento() const {
    if (!hubo_cambio_) return std::numeric_limits<double>::quiet_NaN();
    if (!fuera_) return 0.0;
    if (ultima_fuera_ + 1 == muestras_) return std::numeric_limits<double>::infinity();
    return double(ultima_fuera_ + 1) * paso_s_;
}

}  // namespace app
