// El modo --barrido: lee la plantilla y sus parámetros, corre las variantes en
// todos los procesadores y escribe la tabla CSV (docs/barridos.md).
#pragma once

#include "app/ordenes/linea_de_ordenes.h"

namespace app {

// Las opciones propias del modo: -j HILOS y -o RESULTADOS.csv.
extern const Opcion_modo Opciones_barrido_linea[3];

// Mayor cantidad de hilos que se acepta en -j.
inline constexpr unsigned Max_hilos_barrido = 1024;

// El argumento de --barrido es la plantilla (o - para la entrada estándar) y
// los sueltos, sus parámetros (NOMBRE=DESDE:HASTA:N o NOMBRE=V1,V2,...).
// Escribe el CSV en la salida estándar o, con -o, entero al final en su
// archivo; los mensajes y, si es una terminal, la barra de avance, en la
// salida de errores. SIGINT y SIGTERM durante el barrido lo cancelan sin
// escribir nada. Código de salida:
//   0        todas las variantes terminaron con 0 y la tabla quedó escrita;
//   1        la tabla quedó escrita, pero alguna variante terminó con otro
//            código (su mensaje, con la variante, en la salida de errores);
//   2        argumentos, plantilla o línea mal formados (antes de correr
//            ninguna variante), el barrido no pudo correr (sin memoria, sin
//            hilos) o la tabla no se pudo escribir;
//   3        no se pudo escribir la salida estándar o la de errores;
//   128 + N  cancelado por la señal N (130 con SIGINT, 143 con SIGTERM).
int Correr_barrido_modo(const Invocacion& invocacion);

}  // namespace app
