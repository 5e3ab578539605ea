// Ajuste por mínimos cuadrados del modelo de primer orden con tiempo muerto.
//
// El modelo no es derivable en θ: la respuesta arranca en t0 + θ con un
// quiebre, y cuando θ cruza un instante de muestreo la derivada de esa
// muestra salta. Por eso θ no entra al Levenberg–Marquardt. Con θ fijo el
// modelo sí es suave en (base, K, τ), y GSL los ajusta por región de
// confianza con Levenberg–Marquardt; la suma de cuadrados que queda, S(θ),
// es continua en θ aunque no derivable, así que θ se busca sin derivadas:
// una grilla de 0 a θ máximo, una grilla fina alrededor del mejor punto y,
// si el mínimo queda adentro, el método de Brent de GSL hasta 0,001 s.
#pragma once

#include "app/sintonia/datos_escalon.h"
#include "app/sintonia/modelo_fopdt.h"

namespace sintonia {

struct Ajuste_fopdt {
    Modelo_fopdt modelo;
    double suma_cuadrados = 0.0;  // Σ (medición − modelo)², %²
};

// Ajusta base, K, τ y θ a la medición de la serie. El arranque da el
// escalón (t0, ΔU) y los valores iniciales de base, K y θ + τ; θ se busca
// en [0, theta_maximo].
Ajuste_fopdt Ajustar_fopdt(const Serie_escalon& serie, const Modelo_fopdt& arranque,
                           double theta_maximo);

}  // namespace sintonia
