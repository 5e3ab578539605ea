// Se compila dentro de cada programa que enlaza la biblioteca de figuras
// (fuente INTERFACE del objetivo figuras): la referencia a su función la
// deja en el proceso aunque el enlazador descarte las bibliotecas de las que
// no se usa nada, y así el cargador (carga.h) la encuentra ya cargada.
#include "app/figuras/dibujante.h"

// "used": el compilador no la quita aunque nadie la lea.
[[gnu::used]] static auto* const Figuras_en_proceso = &simulador_figuras_dibujante;
