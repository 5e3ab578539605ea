// La orden "simulador --barrido": lee los argumentos y la plantilla, corre
// las variantes en todos los procesadores y escribe la tabla CSV.
#pragma once

namespace app {

// argv[0] es "--barrido" y lo que sigue, sus argumentos (argumentos_barrido.h).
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
//   128 + N  cancelado por la señal N (130 con SIGINT, 143 con SIGTERM).
int Orden_barrido(int argc, char** argv);

}  // namespace app
