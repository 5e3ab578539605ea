// Las columnas de la tendencia de cada ventana: lo que su gráfico traza y los
// valores que lo acompañan, leídos tras cada tic de proceso.
#pragma once

#include <memory>

#include "app/nucleo/tendencia.h"
#include "nivel/ventana_nivel.h"
#include "ph/ventana_ph.h"

namespace app {

// Nivel: tiempo (s), nivel medido, posición de la válvula y consigna (%),
// caudales de entrada y de salida (m3/s) y salida del controlador (%).
std::unique_ptr<Tendencia> Tendencia_de(nivel::Ventana_nivel& ventana);

// pH: tiempo (s), pH del efluente y del analizador, caudal de neutralizante
// (l/s), consigna de pH, consigna de caudal del esclavo (l/s) y su salida (%).
std::unique_ptr<Tendencia> Tendencia_de(ph::Ventana_pH& ventana);

}  // namespace app
