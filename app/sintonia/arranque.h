// Primera estimación del modelo, sin optimizar, por el método de las áreas:
// con integrales de la respuesta en lugar de los cruces de la curva por el
// 28 % y el 63 % de su cambio, que con ruido se adelantan o atrasan un
// sorteo. De aquí parte el ajuste por mínimos cuadrados.
#pragma once

#include "app/sintonia/datos_escalon.h"
#include "app/sintonia/modelo_fopdt.h"

namespace sintonia {

// Con al menos una muestra antes y una después del escalón:
//   base  = promedio de la medición antes del escalón;
//   final = promedio del último décimo (al menos 5 muestras) tras el escalón;
//   A0 = ∫ (final − y) dt desde t0     →  θ + τ = A0 / (final − base);
//   A1 = ∫ (y − base) dt de t0 a t0 + θ + τ  →  τ = e · A1 / (final − base).
// Sin cambio de la medición, o con áreas que no dan tiempos positivos, τ y
// θ quedan en valores que el ajuste puede corregir (τ la mitad del tiempo
// tras el escalón, θ = 0).
Modelo_fopdt Estimar_por_areas(const Serie_escalon& serie, const Escalon& escalon);

}  // namespace sintonia
