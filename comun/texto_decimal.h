// Conversión entre double y texto decimal en la configuración "C", la misma
// en todas las plataformas: el programa de escritorio y la edición para el
// navegador (cuya biblioteca de C++ no trae estas conversiones para double)
// pasan por aquí, así que escriben y leen los mismos dígitos.
//
// Los dígitos los calcula double-conversion, que redondea bien siempre; lo
// único en que difiere de printf es el empate exacto (el valor cae justo en
// la mitad entre dos textos), que double-conversion sube y printf lleva al
// par. Aquí el empate se detecta con aritmética entera y se resuelve al par,
// así que cada función escribe exactamente lo que escribe printf (o
// std::to_chars) con el formato que dice su comentario.
#pragma once

#include <cstddef>
#include <string>

namespace comun {

// Resultado de Leer_decimal.
enum class Lectura_decimal {
    bien,
    sin_numero,      // el texto no empieza con un número
    fuera_de_rango,  // no cabe en un double, o no es 0 y queda en 0
};

struct Decimal_leido {
    const char* fin;  // primer carácter que no es parte del número
    Lectura_decimal estado;
};

// Lee el número con que empieza [inicio, fin), como std::from_chars con el
// formato general: un "-" opcional (no "+" ni blancos), cifras con punto
// decimal opcional, exponente opcional ("e" o "E", que solo cuenta si lleva
// cifras), o "inf", "infinity", "nan" y "nan(...)" sin importar mayúsculas.
// El valor más cercano al número escrito; valor no cambia si no es "bien".
Decimal_leido Leer_decimal(const char* inicio, const char* fin, double& valor);

// Largo suficiente para el texto de Escribir_corto y de Escribir_cifras
// (hasta 17 cifras), con el carácter nulo que no se escribe.
inline constexpr std::size_t Largo_texto_decimal = 32;

// El texto más corto que se lee de vuelta como x, en notación fija o
// científica según cuál sea más corta (la fija si empatan): lo mismo que
// std::to_chars(x) sin formato. Devuelve el final del texto escrito.
char* Escribir_corto(double x, char* destino);

// x con `cifras` cifras significativas (1 a 17), como printf("%.*g"):
// notación fija si el exponente está entre -4 y cifras - 1, sin ceros de cola.
char* Escribir_cifras(double x, int cifras, char* destino);

// x con `decimales` decimales (0 a 400), como printf("%.*f").
std::string Texto_fijo(double x, int decimales);

// x en notación científica con `decimales` decimales (0 a 16), como
// printf("%.*e"): "1.50e+03".
char* Escribir_cientifico(double x, int decimales, char* destino);

}  // namespace comun
