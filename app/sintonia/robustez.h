// Márgenes de estabilidad y sensibilidad máxima de un lazo cerrado sobre el
// modelo de primer orden con tiempo muerto, con el PID tal como corre en este
// programa: posicional, de forma ideal, un paso por tic de proceso, con la
// salida fija entre dos tics, la integral por rectángulos que ya suma el
// error del paso y la derivada como diferencia del error entre dos pasos, sin
// filtro:
//
//   I_k = I_(k−1) + h·e_k / TI,   u_k = Kc·(e_k + I_k + TD·(e_k − e_(k−1)) / h)
//
// En z, C(z) = Kc·(1 + (h/TI)·z/(z − 1) + (TD/h)·(z − 1)/z). El modelo con la
// salida retenida entre tics se muestrea sin aproximación: con θ = d·h + δ
// (d entero, 0 ≤ δ < h) y a = e^(−h/τ),
//
//   G(z) = (b1·z + b2) / (z^(d+1)·(z − a)),
//   b1 = K·(1 − e^(−(h−δ)/τ)),   b2 = K·(e^(−(h−δ)/τ) − a).
//
// El lazo abierto es L = C·G sobre el círculo unidad, z = e^(jωh), de ω → 0
// a la frecuencia de Nyquist π/h. Las dos válvulas del programa no tienen un
// retardo de primer orden: se mueven a velocidad limitada con rozamiento y
// banda muerta, y la prueba escalón las atraviesa, así que lo que tengan de
// lineal ya está en K, τ y θ. Lo no lineal (los topes, el corte a dos
// decimales, el rozamiento) queda fuera: son cifras del lazo lineal.
#pragma once

#include <complex>
#include <optional>

#include "app/sintonia/modelo_fopdt.h"
#include "app/sintonia/resultado.h"

namespace sintonia {

// La ley en la forma de las reglas: Kc con el signo de K (Kc·K > 0 es
// realimentación negativa), TI y TD en segundos, h el lapso entre pasos.
struct Ley_discreta {
    double Kc = 0.0;       // % / %
    double TI = 0.0;       // s; 0 o infinito: sin acción integral
    double TD = 0.0;       // s
    double periodo = 1.0;  // h, s
};

struct Robustez {
    // Cuántas veces puede crecer la ganancia del lazo antes de oscilar:
    // 1/|L| donde la fase cruza −180° (el menor, si cruza más de una vez);
    // infinito si no cruza antes de la frecuencia de Nyquist.
    double margen_ganancia = 0.0;
    double frecuencia_fase = 0.0;  // rad/s del cruce que da el margen; 0 si no hay
    // Cuánto retraso de fase admite el lazo donde |L| = 1: 180° más la fase
    // ahí, en grados (el menor de los cruces); infinito si |L| no cruza 1.
    double margen_fase = 0.0;
    double frecuencia_ganancia = 0.0;  // rad/s; 0 si no hay cruce
    // Sensibilidad máxima: el mayor |1 / (1 + L)|, la inversa de la menor
    // distancia de L al punto −1. Un valor de 2 deja al menos un margen de
    // ganancia de 2 y uno de fase de 29°.
    double Ms = 0.0;
    double frecuencia_Ms = 0.0;  // rad/s
    // Si el lazo cerrado del modelo es estable: todas las raíces de su
    // polinomio característico dentro del círculo unidad. Sin valor cuando
    // el tiempo muerto pasa de Tope_pasos_muertos tics (el polinomio crece
    // con d y sus raíces se calculan mal).
    std::optional<bool> estable;
};

inline constexpr int Tope_pasos_muertos = 200;

// Por encima de esta Ms una sintonía se señala como poco robusta: un error
// de modelo modesto la lleva a oscilar.
inline constexpr double Ms_tope = 2.0;

enum class Motivo_robustez {
    modelo_invalido,  // K = 0, τ ≤ 0, θ < 0 o sin número
    ley_invalida,     // Kc sin número o de signo contrario a K, TI o TD negativos, h ≤ 0
};

using Robustez_o_motivo = Resultado<Robustez, Motivo_robustez>;

Robustez_o_motivo Calcular_robustez(const Modelo_fopdt& modelo, const Ley_discreta& ley);

// El lazo abierto L(e^(jωh)) en ω (rad/s), para dibujarlo y para las pruebas.
std::complex<double> Lazo_abierto(const Modelo_fopdt& modelo, const Ley_discreta& ley,
                                  double omega);

// Sí Ms pasa del tope o el lazo del modelo es inestable.
bool Poco_robusta(const Robustez& r);

}  // namespace sintonia
