// Tabla de controles de Ventana_nivel: marcos, campos con su texto por
// omisión, etiquetas, opciones, botones, temporizadores, el gráfico de
// tendencia y el esquema del proceso (tanque, válvula e instrumentos).
#pragma once

#include <span>

#include "comun/declaracion.h"

namespace nivel {

// Filas de la ventana, con lugares en twips; viven todo el programa.
std::span<const comun::Declaracion> Controles_nivel();

}  // namespace nivel
