// Presión de fondo del tanque y raíz de presión sobre densidad del caudal por
// la válvula de salida.
#pragma once

#include <cmath>

namespace nivel {

// Presión de fondo en kgf/cm2 con el nivel (m) y la densidad (kg/m3): ρ·g·h
// en Pa, entre g (kgf) y entre 100² (cm2), con g = 9.82 en este orden.
inline double Presion_fondo(double nivel, double densidad) {
    return ((nivel * (densidad * 9.82)) / 9.82) / 10000.0;
}

// √(P / ρ) con P en kgf/cm2 y ρ en kg/m3. Con el tanque seco (presión
// negativa) o sin densidad el cociente no tiene raíz: cuenta como 0, la
// válvula no deja pasar nada y el tanque vuelve a llenarse con la entrada.
inline double Raiz_presion(double presion, double densidad) {
    const double cociente = presion / densidad;
    if (!(cociente >= 0.0)) return 0.0;  // negativo o sin valor
    return std::sqrt(cociente);
}

}  // namespace nivel
