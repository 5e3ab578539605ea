// Cómo se juzga la respuesta de un lazo en un tramo de muestras: el
// sobreimpulso, el tiempo de asentamiento y si queda oscilando. Lo usan los
// indicadores (respuesta_consigna.h), el mapa de sintonía (por los
// indicadores que imprime cada variante) y la verificación del asistente,
// así que una misma respuesta da los mismos números en las tres vistas.
// docs/indicadores.md da cada definición con un ejemplo hecho a mano.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace app {

// El promedio centrado de ventana muestras (impar; 1: la señal tal cual): la
// muestra k promedia las de k − h a k + h (h = ventana / 2), las que haya
// en los bordes. No se atrasa como un promedio de las últimas muestras, y
// una oscilación de período P conserva sen(π·ventana/P)/(π·ventana/P) de su
// amplitud.
std::vector<double> Suavizar_centrado(std::span<const double> y, std::size_t ventana);

// El semiancho de la banda de asentamiento, en unidades de la medición: el
// menor entre banda_rango % del rango y la mitad del cambio de consigna,
// para que un escalón chico no quede adentro de su propia banda. Sin cambio
// (un escalón de carga), banda_rango % del rango.
double Banda_asentamiento(double banda_rango, double rango, double cambio);

struct Juicio_respuesta {
    double sobreimpulso;   // % del cambio; NaN sin cambio de consigna
    double asentamiento;   // s; infinito: sin asentar
    bool oscilacion = false;  // oscilación sostenida en el último tercio
};

// y: la medición desde la muestra del cambio (la primera), una por paso_s;
// consigna: la nueva; cambio: nueva − anterior (0: no hubo cambio de
// consigna, el tramo sigue a un escalón de carga); banda: semiancho.
// - sobreimpulso: el mayor (y − consigna) en el sentido del cambio, en % de
//   |cambio|; 0 si nunca la pasó; NaN si cambio es 0;
// - asentamiento: desde la primera muestra hasta la siguiente a la última
//   fuera de consigna ± banda; 0 si nunca salió; infinito si la última está
//   fuera;
// - oscilación sostenida: en el último tercio del tramo, la segunda mitad va
//   de un lado de la banda al otro (pasa consigna + banda y consigna − banda),
//   con una amplitud (máximo − mínimo) mayor que el ancho de la banda y de al
//   menos la mitad de la de la primera mitad: no se está apagando. Con menos
//   de 6 muestras, nunca.
Juicio_respuesta Juzgar_respuesta(std::span<const double> y, double consigna, double cambio,
                                  double banda, double paso_s);

}  // namespace app
