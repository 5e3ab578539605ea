#include "comun/aleatorio.h"

namespace comun {

float Generador::Aleatorio() {
    const std::uint32_t u = motor_();
    // 24 bits altos: k / 2^24, exacto en precisión simple.
    return static_cast<float>(u >> 8) * 0x1p-24f;
}

double Generador::Ruido_gaussiano() {
    double suma = 0.0;
    for (int i = 0; i < 12; ++i) suma += Aleatorio();
    return suma - 6.0;
}

}  // namespace comun
