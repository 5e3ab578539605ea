// Acercar, alejar y desplazar lo que muestra la figura de análisis (su
// Encuadre_figura) desde su última composición: lo que hacen la rueda y el
// arrastre del ratón sobre el gráfico, en la vista del escritorio y en la
// página. Las posiciones son píxeles lógicos del lienzo de esa composición.
#pragma once

#include "app/figuras/composicion.h"
#include "app/nucleo/corridas/figura_analisis.h"

namespace app {

// El tramo más corto al que acerca la rueda: la mitad del paso de la tendencia.
inline constexpr double Tiempo_minimo_encuadre_s = 0.5;
// Por cada paso de la rueda, el tramo visible se achica o se agranda en este factor.
inline constexpr double Factor_por_paso_de_rueda = 0.8;

// Los rangos visibles ya compuestos pasan al encuadre, para que el zoom y el
// arrastre partan de ellos.
void Fijar_rangos_compuestos(Encuadre_figura& encuadre, const figuras::Composicion_series& c);

// El tiempo visible por factor (< 1 acerca) alrededor de t (s). false si no
// cambió nada (el tramo quedaría más corto que Tiempo_minimo_encuadre_s).
bool Acercar_tiempo(Encuadre_figura& encuadre, const figuras::Composicion_series& c, double t, double factor);

// Cada eje vertical por factor alrededor del valor a la altura y. false si
// alguno quedaría tan chico que ya no se distinguiría nada: ese y los que
// siguen no cambian, los anteriores sí (la figura se dibuja al próximo cambio).
bool Acercar_ejes(Encuadre_figura& encuadre, const figuras::Composicion_series& c, double y, double factor);

// El arrastre de (x0, y0) a (x, y): el tiempo y cada eje corridos lo que
// el ratón se movió, desde los rangos de al_empezar (la composición del
// momento en que empezó), y sin cursor.
void Desplazar(Encuadre_figura& encuadre, const figuras::Composicion_series& al_empezar, double x0, double y0,
               double x, double y);

// Todo el tiempo y todos los valores de nuevo.
void Ver_todo(Encuadre_figura& encuadre);

}  // namespace app
