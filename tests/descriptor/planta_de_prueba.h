// Registros de prueba con la tercera planta de tests/descriptor/calefactor:
// las dos del simulador y el calefactor, o el calefactor primero.
#pragma once

#include "app/plantas/registro.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/descriptor/calefactor/descriptor_calefactor.h"

namespace prueba_planta {

namespace c = comun;

// Las ventanas del simulador y, la tercera, el calefactor.
inline constexpr const c::Descriptor_ventana* Ventanas_con_calefactor[] = {
    &nivel::Descriptor_nivel, &ph::Descriptor_pH, &Descriptor_calefactor};
inline constexpr app::Registro_ventanas Registro_con_calefactor{Ventanas_con_calefactor};

// Solo las dos del simulador, sin el calefactor (la construcción de prueba
// lo agrega al registro del programa).
inline constexpr const c::Descriptor_ventana* Ventanas_sin_calefactor[] = {
    &nivel::Descriptor_nivel, &ph::Descriptor_pH};
inline constexpr app::Registro_ventanas Registro_sin_calefactor{Ventanas_sin_calefactor};

// El calefactor primero: es el que se carga y activa al arrancar.
inline constexpr const c::Descriptor_ventana* Ventanas_calefactor_primero[] = {
    &Descriptor_calefactor, &nivel::Descriptor_nivel};
inline constexpr app::Registro_ventanas Registro_calefactor_primero{Ventanas_calefactor_primero};

}  // namespace prueba_planta
