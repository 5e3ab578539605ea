// La incertidumbre de K, τ y θ de un ajuste por mínimos cuadrados: la
// covarianza linealizada del ajuste, s²·(JᵀJ)⁻¹, con J el jacobiano del
// modelo respecto de (base, K, τ, θ) en el punto ajustado y s² = S/(n − 4)
// la varianza del residuo. θ no entra al Levenberg–Marquardt (ajuste_fopdt.h),
// pero el modelo tiene derivada respecto de θ en cada muestra que ya empezó a
// responder; la covarianza la usa como si θ fuera suave entre muestras. Con
// un θ o un τ menores que un par de periodos de muestreo eso deja de valer, y
// la identificación lo advierte (Aviso_muestreo).
#pragma once

#include <optional>
#include <string>

#include "app/sintonia/datos_escalon.h"
#include "app/sintonia/modelo_fopdt.h"

namespace sintonia {

struct Incertidumbre {
    // Desviación estándar de cada parámetro, en sus unidades (K en %/%, τ y θ en s).
    double K = 0.0, tau = 0.0, theta = 0.0;
};

// Sin valor si hay cuatro muestras o menos, o si JᵀJ es singular (un
// parámetro que los datos no fijan: ninguna muestra después de t0 + θ).
std::optional<Incertidumbre> Incertidumbre_del_ajuste(const Serie_escalon& serie,
                                                      const Modelo_fopdt& modelo,
                                                      double suma_cuadrados);

// Por debajo de tantos periodos de muestreo, τ o θ están mal fijados por los
// datos: una sola muestra decide su valor.
inline constexpr double Periodos_minimos = 2.0;

// El aviso en palabras si τ o θ son menores que Periodos_minimos periodos;
// vacío si no. periodo en s.
std::string Aviso_muestreo(const Modelo_fopdt& modelo, double periodo);

}  // namespace sintonia
