// Ejecutor de guiones sin pantalla ("simulador --guion ARCHIVO").
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>

#include "app/nucleo/registro_ventanas.h"

namespace app {

class Progreso_guion;

// Un guion no pasa de 64 MiB: uno más grande se rechaza sin leerlo entero.
inline constexpr std::size_t Largo_guion_maximo = std::size_t(64) << 20;  // bytes

// Ejecuta el guion (bytes del archivo) y devuelve el código de salida (ver
// codigos_salida.h): 0 si corrieron todas las líneas, 2 ante una línea mal
// formada, 3 si la salida dejó de aceptar lo que se le escribía (la corrida
// para ahí). Corre sobre un programa recién arrancado con las ventanas del
// registro. Con progreso, la corrida informa su avance (sin cambiar nada de ella).
int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores,
                   const Registro_ventanas& registro = Ventanas_del_simulador(),
                   Progreso_guion* progreso = nullptr);

// Igual, pero "exportar", "grafico" e "informe" no escriben nada: cada uno es una línea
// mala. Para quien corre guiones que no escribió (un fuzzer, por ejemplo) y
// no debe dejar archivos con cualquier nombre en cualquier carpeta.
int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores,
                                const Registro_ventanas& registro = Ventanas_del_simulador());

// Lee el archivo (o la entrada estándar con "-", ver lectura_segura.h) y lo
// ejecuta; 2 con "guion:0: no se puede leer …" si no se puede leer.
int Ejecutar_guion_archivo(const char* ruta, std::ostream& salida, std::ostream& errores,
                           Progreso_guion* progreso = nullptr);

}  // namespace app
