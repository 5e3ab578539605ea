// Salida de la orden "indicadores" del guion: una línea por indicador de la
// ventana, Ventana.Nombre=valor (%.17g), por nombre en orden de bytes.
#pragma once

#include "app/nucleo/guion/salida.h"
#include "app/nucleo/indicadores/lazo.h"
#include "comun/ventana.h"

namespace app {

void Agregar_indicadores(const comun::Ventana& ventana, const Indicadores_lazo& indicadores,
                         Salida_guion& salida);

}  // namespace app
