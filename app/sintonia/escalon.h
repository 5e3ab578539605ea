// El escalón de la salida del controlador en una prueba: buscado en la
// salida OP de los datos o tomado de la marca del usuario.
#pragma once

#include <string>

#include "app/sintonia/datos_escalon.h"
#include "app/sintonia/resultado.h"

namespace sintonia {

using Escalon_o_motivo = Resultado<Escalon, Motivo_rechazo>;

// Busca en serie.op un único salto de al menos `minimo` % entre dos muestras
// seguidas, con la salida quieta (dentro de `minimo`) antes y después.
// Niega sin escalón, con varios, o con la salida moviéndose fuera del salto.
Escalon_o_motivo Buscar_escalon(const Serie_escalon& serie, double minimo);

// El escalón marcado: empieza en la primera muestra con t ≥ instante (el
// largo de la serie si no hay ninguna). La salida OP no se mira.
Escalon_o_motivo Ubicar_escalon(const Serie_escalon& serie, const Escalon_marcado& marca,
                                double minimo);

}  // namespace sintonia
