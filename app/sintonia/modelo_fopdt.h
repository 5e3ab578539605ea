// Modelo de primer orden con tiempo muerto de la respuesta de un lazo abierto
// a un escalón de la salida del controlador:
//
//   y(t) = base                                          si t < t0 + θ
//   y(t) = base + K·ΔU·(1 − exp(−(t − t0 − θ) / τ))      si t ≥ t0 + θ
//
// con y la medición en % de su rango, ΔU el tamaño del escalón en % de
// salida y t0 el instante del escalón.
#pragma once

namespace sintonia {

struct Modelo_fopdt {
    double K = 0.0;      // ganancia: % de la medición por % de salida, con signo
    double tau = 0.0;    // constante de tiempo, s
    double theta = 0.0;  // tiempo muerto, s

    // Dónde se aplica: la medición antes del escalón y el escalón mismo.
    double base = 0.0;              // % de la medición
    double instante_escalon = 0.0;  // t0, s
    double tamano_escalon = 0.0;    // ΔU, % de salida

    // La medición que predice el modelo en el instante t (s).
    double Valor(double t) const;
};

}  // namespace sintonia
