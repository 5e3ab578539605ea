/*
 * Records the samples that follow a setpoint change and judges them on request. A setpoint that
 * differs from the last one seen, in automatic, restarts the record; leaving automatic or filling
 * it stops the recording until another change or a reset. Judging works on a smoothed copy, so the
 * raw samples stay available.
 */
#include "app/nucleo/indicadores/respuesta_consigna.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

Respuesta_consigna::Respuesta_consigna(std::size_t suavizado, double banda, double paso_s)
    : suavizado_(std::max<std::size_t>(suavizado, 1)), banda_porcentaje_(banda), paso_s_(paso_s) {}

void Respuesta_consigna::reiniciar() {
    hubo_cambio_ = false;
    midiendo_ = false;
    muestras_.clear();
}

void Respuesta_consigna::reiniciar(double consigna) {
    reiniciar();
    hay_referencia_ = std::isfinite(consigna);
    referencia_ = consigna;
}

void Respuesta_consigna::agregar(double consigna, double medicion, bool automatico,
                                 double rango) {
    // Returning before the reference is touched means the next finite sample is compared with the
    // last finite setpoint.
    if (!std::isfinite(consigna) || !std::isfinite(medicion)) return;
    const bool cambio = automatico && hay_referencia_ && consigna != referencia_;
    const double anterior = referencia_;
    hay_referencia_ = true;
    // The reference also follows in manual: if the setpoint drifts from 50 to 47 there, a first
    // automatic sample at 47 is no change.
    referencia_ = consigna;
    if (cambio) {
        hubo_cambio_ = true;
        midiendo_ = true;
        consigna_ = consigna;
        cambio_ = consigna - anterior;
        rango_ = rango;
        banda_ = Banda_asentamiento(banda_porcentaje_, rango, cambio_);
        // The sample of the change is stored further down as index 0, the origin of the settling
        // time.
        muestras_.clear();
    }
    if (!hubo_cambio_) {
        // Sin cambio todavía: la corrida entera, contra la consigna de ahora.
        consigna_ = consigna;
        rango_ = rango;
        banda_ = Banda_asentamiento(banda_porcentaje_, rango, 0.0);
        if (muestras_.size() < Tope_muestras) muestras_.push_back(medicion);
        return;
    }
    if (!midiendo_) return;
    if (!automatico || muestras_.size() >= Tope_muestras) {
        midiendo_ = false;
        return;
    }
    muestras_.push_back(medicion);
}

Juicio_respuesta Respuesta_consigna::juicio() const {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!hubo_cambio_ || muestras_.empty()) return {nan, nan, false};
    const std::vector<double> y = Suavizar_centrado(muestras_, suavizado_);
    return Juzgar_respuesta(y, consigna_, cambio_, banda_, paso_s_);
}

double Respuesta_consigna::sobreimpulso() const { return juicio().sobreimpulso; }
double Respuesta_consigna::asentamiento() const { return juicio().asentamiento; }
double Respuesta_consigna::oscilacion() const {
    // Tested apart because juicio() reports false without a change, which would read here as 0.
    if (!hubo_cambio_) return std::numeric_limits<double>::quiet_NaN();
    return juicio().oscilacion ? 1.0 : 0.0;
}

}  // namespace app
