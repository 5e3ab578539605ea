// Conversión de un PID ideal a los campos de un controlador de este programa.
//
// Los dos controladores son PID posicionales de forma ideal con e = SP − PV
// en % y los tiempos en minutos:
//   nivel (acción inversa):  OP = Bias − Kc·((e + I) + 60·TD·Δe/Δt)
//   pH (acción directa):     OP = sesgo + Kc·(e + I + 60·TD·Δe/Δt)
// con I += Δt·e / (60·TI). La forma directa es la de las reglas tal cual;
// la inversa cambia el signo de Kc. Con Kc tecleada positiva, la inversa
// pide un proceso que baja cuando la salida sube (K < 0: abrir la válvula
// de salida baja el nivel) y la directa uno que sube (K > 0).
#pragma once

#include <string>

#include "app/sintonia/reglas.h"
#include "app/sintonia/resultado.h"

namespace sintonia {

enum class Accion {
    inversa,  // la salida sube cuando la medición pasa la consigna (controlador de nivel)
    directa,  // la salida baja cuando la medición pasa la consigna (controladores de pH)
};

// Lo que va en un campo: el texto a teclear, con pocas cifras, y el valor
// exacto de la regla que redondea.
struct Valor_campo {
    double exacto = 0.0;
    std::string texto;
};

struct Sintonia_campos {
    Valor_campo ganancia;           // Kc, % / %, positiva
    Valor_campo tiempo_integral;    // TI, min
    Valor_campo tiempo_derivativo;  // TD, min; "0" en un PI
};

enum class Motivo_campos {
    signo,      // el signo del proceso no corresponde a la acción del controlador
    sin_valor,  // algún valor no es un número finito, o TI no es positivo
};

using Campos_o_motivo = Resultado<Sintonia_campos, Motivo_campos>;

// Cifras significativas del texto de cada campo: tres, lo que se lee en una
// tabla de sintonía y lo que da el redondeo de una regla; la diferencia con
// el exacto es a lo sumo 0,5 % del valor.
inline constexpr int Cifras_campo = 3;

Campos_o_motivo A_campos(const Pid_ideal& pid, Accion accion, int cifras = Cifras_campo);

}  // namespace sintonia
