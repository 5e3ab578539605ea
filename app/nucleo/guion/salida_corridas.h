// Salida de la orden "corridas" del guion: una línea por corrida de la
// ventana, las archivadas de la más vieja a la más nueva y al final la en
// curso:
//     corrida N DESDE HASTA COMO
// con N su número, DESDE y HASTA el tiempo de la planta (s) de su primera y
// de su última fila, escritos como los campos (Texto_numero; "-" la en curso
// que todavía no tiene filas), y COMO cómo se cerró ("en_curso" la que sigue).
#pragma once

#include "app/nucleo/corridas/archivo.h"
#include "app/nucleo/guion/salida.h"

namespace app {

void Agregar_corridas(const Archivo_corridas& archivo, Salida_guion& salida);

}  // namespace app
