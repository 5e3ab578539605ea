// Constructor genérico de widgets: recorre la tabla de controles de cualquier
// ventana del modelo y crea para cada fila su widget de Qt en su lugar.
#pragma once

#include "comun/ventana.h"

namespace app::qt {

class Area_cliente;

// Crea los widgets de todas las filas de la tabla dentro del área: marcos
// (con sus controles dentro, en lugares relativos al marco), etiquetas,
// campos, opciones, botones, superficies, figuras y líneas. Los
// temporizadores no tienen widget: los entrega el planificador.
void Construir_controles(comun::Ventana& ventana, Area_cliente& area);

}  // namespace app::qt
