// Convenciones numéricas de las dos ventanas: cómo se lee un número de un
// campo, cómo se escribe, los dos cortes decimales, el signo y la conversión a
// milisegundos enteros de los temporizadores.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace comun {

// Número inicial del texto (blancos delante permitidos); 0 si no hay número.
double Leer_campo(std::string_view texto);

// Tamaño suficiente para cualquier texto de Texto_numero.
inline constexpr std::size_t Largo_texto_numero = 32;

// Texto de x con 15 cifras significativas ("%.15G" en la configuración "C");
// escribe en destino sin reservar memoria y devuelve el largo.
std::size_t Texto_numero(double x, char* destino);

// Igual que la anterior, como std::string.
std::string Texto_numero(double x);

// Fix(x · 10^lugares + 0,5) / 10^lugares, paso a paso en doble precisión.
double Redondear(double x, int lugares);

// Fix(x · 10^lugares) / 10^lugares, corte hacia cero.
double Truncar(double x, int lugares);

// floor(x · 10^lugares) / 10^lugares, corte hacia menos infinito.
double Cortar_hacia_abajo(double x, int lugares);

// -1, 0 o 1 según el signo de x (0 para -0 y para NaN).
double Signo(double x);

// Intervalo de temporizador en ms enteros: más cercano, empates al par;
// negativo o sin valor da 0, por encima de 2147483647 queda en 2147483647.
std::int64_t Milisegundos_enteros(double ms);

// Convierte a precisión simple; false si x no es finito o no cabe en un float.
// En línea: cada operación de dibujo pasa por aquí cuatro veces. NaN no es
// menor ni igual que nada, así que una sola comparación descarta NaN, los
// infinitos y lo que pasa del mayor float.
inline bool A_simple(double x, float& resultado) {
    if (!(std::fabs(x) <= double(FLT_MAX))) return false;
    resultado = static_cast<float>(x);
    return true;
}

// Texto de x como printf("%.9g") en "C" (coordenadas y alturas de dibujo).
std::string Texto_g9(double x);

// Texto de x como printf("%.17g") en "C" (valores del registro de estado).
std::string Texto_g17(double x);

}  // namespace comun
