// El programa de la página (motor.cpp), para las otras piezas del mismo
// trabajador que lo leen (motor_analisis.cpp).
#pragma once

#include "app/nucleo/programa/programa.h"

namespace web {

app::Programa& Programa_de_la_pagina();

}  // namespace web
