// Ley común de los dos controladores de la cascada de pH: PID posicional de
// acción directa en %, integración condicionada, salida cortada a 2 decimales
// y, fuera de 0..100, sustituida por un sorteo alrededor del límite.
#pragma once

#include "comun/aleatorio.h"
#include "comun/numero.h"

namespace ph {

// La memoria de un controlador dentro del registro de estado de la ventana.
struct Memoria_pid {
    comun::Numero& OP;               // salida tras corte y límites, %
    comun::Numero& Error;            // error de este paso, %
    comun::Numero& Error_anterior;   // error del paso anterior, %
    comun::Numero& Integral;         // suma integral, %
    comun::Numero& Tiempo_anterior;  // tiempo de corrida del paso anterior, s
};

// Un paso: error en %, sesgo en %, Kc adimensional, TI y TD en min, t en s.
void Paso_pid(const Memoria_pid& m, double error, double sesgo, double Kc, double TI, double TD,
              double t, comun::Generador& generador);

}  // namespace ph
