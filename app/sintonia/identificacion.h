// Identificación de un modelo de primer orden con tiempo muerto sobre una
// prueba escalón en lazo abierto: la salida del controlador en manual salta
// una vez y la medición responde. Devuelve el modelo ajustado y la calidad
// del ajuste, o niega con el motivo cuando los datos no tienen un escalón
// usable. Solo lee la serie que recibe.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/sintonia/datos_escalon.h"
#include "app/sintonia/incertidumbre.h"
#include "app/sintonia/modelo_fopdt.h"
#include "app/sintonia/resultado.h"

namespace sintonia {

struct Opciones_identificacion {
    std::optional<Escalon_marcado> marcado;  // sin marca, el escalón se busca en la salida OP
    Umbrales umbrales;
};

struct Identificacion {
    Modelo_fopdt modelo;    // el ajuste por mínimos cuadrados
    Modelo_fopdt arranque;  // la estimación por áreas de la que partió
    Escalon escalon;
    double r2 = 0.0;           // 1 − Σ residuo² / Σ (medición − su promedio)²
    double ruido = 0.0;        // desviación estándar del residuo, % de la medición
    double senal_ruido = 0.0;  // |K·ΔU| / ruido
    // s entre muestras tras el escalón: la tendencia anota una fila por tic
    // de proceso, el mismo tic en que corre el controlador.
    double periodo = 0.0;
    // La desviación estándar de K, τ y θ por la covarianza del ajuste; sin
    // valor si los datos no fijan algún parámetro.
    std::optional<Incertidumbre> incertidumbre;
    // Si τ o θ quedan por debajo de dos periodos, el aviso en palabras.
    std::string aviso_muestreo;
    std::vector<double> curva;  // el modelo en cada instante de la serie, para dibujarlo
};

using Identificacion_o_motivo = Resultado<Identificacion, Motivo_rechazo>;

Identificacion_o_motivo Identificar(const Serie_escalon& serie,
                                    const Opciones_identificacion& opciones = {});

}  // namespace sintonia
