// Lo que el ejecutor de guiones recuerda entre las órdenes del asistente de
// sintonía: el último modelo identificado ("identificar") del que parte
// "sintonizar". Las órdenes mismas son de Ejecutor_guion, en
// guion/ordenes_asistente.cpp; el formato de lo que imprimen está en docs/asistente.md.
#pragma once

#include <optional>

#include "app/nucleo/asistente/identificacion.h"

namespace app {

class Asistente_guion {
public:
    std::optional<Identificacion_lazo> ultimo;
};

}  // namespace app
