// Lo que una práctica sabe de cada ventana: su nombre en el lenguaje de
// guiones ("nivel", "ph"), su tabla de controles (para validar un archivo sin
// cargar la ventana) y cuáles de sus campos son de entrada, los parámetros que
// teclea el usuario. Los campos de resultados no se guardan: la simulación los
// escribe en cada tic.
#pragma once

#include <span>
#include <string_view>

#include "app/nucleo/programa.h"
#include "comun/declaracion.h"

namespace app {

// Las ventanas en el orden en que se cargan al arrancar.
inline constexpr Cual Ventanas_practica[] = {Cual::Nivel, Cual::PH};

// "nivel" o "ph", como en la orden ventana del guion.
std::string_view Nombre_en_guion(Cual cual);
// La ventana de ese nombre; false si no hay ninguna.
bool Ventana_de_nombre(std::string_view nombre, Cual& cual);

// Tabla de controles de la ventana, sin cargarla.
std::span<const comun::Declaracion> Tabla_de(Cual cual);
// Fila de la tabla con ese nombre, o nullptr.
const comun::Declaracion* Buscar_en_tabla(Cual cual, std::string_view nombre);

// true si el campo es un parámetro que escribe el usuario (también los que la
// simulación sobrescribe en algún modo, como la consigna en manual).
bool Es_campo_de_entrada(Cual cual, std::string_view nombre);

}  // namespace app
