// El modo --guion: corre un guion con las salidas del proceso revisadas.
#pragma once

#include "app/ordenes/linea_de_ordenes.h"

namespace app {

int Correr_guion(const Invocacion& invocacion);

}  // namespace app
