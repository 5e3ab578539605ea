// Reglas de sintonía para un modelo de primer orden con tiempo muerto
// (K, τ, θ). Cada una da un PI o un PID en la forma ideal
//
//   u = Kc · (e + (1/TI)·∫e dt + TD·de/dt),   e = consigna − medición,
//
// con Kc en % de salida por % de medición y TI, TD en segundos. Kc sale con
// el signo de K (Kc·K > 0 es realimentación negativa en esta forma); la
// conversión a los campos de cada controlador pone el signo de su acción.
// Las fórmulas y sus fuentes están en docs/sintonia.md.
#pragma once

#include <optional>
#include <string_view>

#include "app/sintonia/modelo_fopdt.h"
#include "app/sintonia/resultado.h"

namespace sintonia {

enum class Regla { imc, simc, ziegler_nichols, cohen_coon, amigo };
enum class Forma { pi, pid };

inline constexpr Regla Todas_las_reglas[] = {Regla::imc, Regla::simc, Regla::ziegler_nichols,
                                             Regla::cohen_coon, Regla::amigo};

struct Pid_ideal {
    double Kc = 0.0;  // % / %, con el signo de K
    double TI = 0.0;  // s
    double TD = 0.0;  // s; 0 en un PI
};

struct Sintonia {
    Regla regla{};
    Forma forma{};
    std::optional<double> lambda;  // s: la constante de tiempo de lazo cerrado, si la regla la usa
    Pid_ideal pid;
};

enum class Motivo_regla {
    modelo_invalido,    // K = 0, τ ≤ 0, θ < 0 o algún valor sin número
    sin_tiempo_muerto,  // la regla divide por θ y θ = 0
    lambda_invalida,    // λ no positiva o sin número, o λ a una regla que no la usa
    sin_pid,            // la regla no da PID para este modelo
};

using Sintonia_o_motivo = Resultado<Sintonia, Motivo_regla>;

// El nombre corto de la regla, el de la orden del guion: imc, simc, zn,
// cohen_coon, amigo.
std::string_view Nombre(Regla regla);

// Si la regla tiene la perilla λ, y la que usa cuando no se da: θ para SIMC
// (su recomendación para un control ajustado) y max(τ, θ) para IMC (un lazo
// cerrado no más rápido que el abierto ni que el tiempo muerto).
bool Usa_lambda(Regla regla);
double Lambda_por_omision(Regla regla, const Modelo_fopdt& modelo);

// Si la regla da un PID además del PI: todas menos SIMC, que para un modelo
// de primer orden da solo PI.
bool Da_pid(Regla regla);

Sintonia_o_motivo Sintonizar(const Modelo_fopdt& modelo, Regla regla, Forma forma,
                             std::optional<double> lambda = std::nullopt);

}  // namespace sintonia
