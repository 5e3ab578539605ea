// Tabla de controles de Ventana_pH: los siete marcos, los campos con su texto
// por omisión, etiquetas y unidades, las opciones de cada grupo, los cuatro
// botones, los dos temporizadores, el gráfico de tendencia con su leyenda y
// el diagrama de flujo de la pileta.
#pragma once

#include <span>

#include "comun/declaracion.h"

namespace ph {

// Filas de la ventana, con lugares en twips; viven todo el programa.
std::span<const comun::Declaracion> Controles_pH();

}  // namespace ph
