// Descriptor de Ventana_nivel: la ficha del tanque para el programa, el
// guion, las prácticas y la interfaz (ver comun/descriptor_ventana.h).
#pragma once

#include "comun/descriptor_ventana.h"

namespace nivel {

extern const comun::Descriptor_ventana Descriptor_nivel;

}  // namespace nivel
