// Paso de una válvula de control hacia su mando, común a la válvula de salida
// del tanque y a la de neutralizante: rozamiento estático, velocidad limitada
// por el tiempo de reacción (carrera completa) y banda muerta.
#pragma once

#include "comun/numero.h"

namespace comun {

// Los números de la válvula dentro del registro de estado de su ventana.
struct Memoria_valvula {
    Numero& Comando;           // mando de este paso, %
    Numero& Comando_anterior;  // mando del último movimiento, %
    Numero& Posicion;          // posición real, %
    Numero& Tiempo_reaccion;   // carrera completa, s (nunca menos de 1 si no es positivo)
    Numero& Velocidad;         // recorrido por paso, %
    Numero& Rozamiento;        // rozamiento estático del paso, %
};

// Lo que el paso lee de los campos de la ventana.
struct Lectura_valvula {
    double mando;            // %
    double rozamiento;       // %
    double tiempo_reaccion;  // s
    double banda_muerta;     // %
};

// El tope en 0 tras el recorrido. La válvula del tanque deja en +0 todo lo
// que no pasa de 0; la de neutralizante solo corrige lo negativo, así que un
// -0 (un mando "-0" alcanzado) sigue siendo -0 en su registro.
enum class Tope_en_cero { Hasta_cero, Bajo_cero };

// Un paso: el mando y el rozamiento pasan al registro; si el mando está a
// menos del rozamiento de la posición la válvula queda pegada (nada más
// cambia, ni el mando anterior) y devuelve false. Si no, recorre hacia el
// mando a 100 / Tiempo_reaccion % por paso (un paso si falta más de medio
// paso, y llegada si lo que queda cabe en un paso: una distancia de hasta dos
// pasos se cierra de una vez), se detiene en 0 y aplica la banda muerta según
// el sentido del mando; devuelve true.
bool Paso_valvula(const Memoria_valvula& v, const Lectura_valvula& l, Tope_en_cero tope);

// El tiempo de reacción leído (s) pasa al registro; uno no positivo vale 1 s.
void Fijar_tiempo_reaccion(const Memoria_valvula& v, double tiempo_reaccion);

// Banda muerta (%) según el sentido del mando respecto del anterior: con el
// mando subiendo la posición queda una banda por debajo, bajando por encima,
// quieto nada. Va después del tope en 0, así que puede dejar la posición bajo
// 0; arriba nada la limita. El mando pasa a ser el anterior.
void Aplicar_banda_muerta(const Memoria_valvula& v, double banda_muerta);

}  // namespace comun
