// Descriptor de Ventana_pH: la ficha de la pileta de neutralización para el
// programa, el guion, las prácticas y la interfaz (ver comun/descriptor_ventana.h).
#pragma once

#include "comun/descriptor_ventana.h"

namespace ph {

extern const comun::Descriptor_ventana Descriptor_pH;

}  // namespace ph
