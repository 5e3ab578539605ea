// Ejecutor de guiones sin pantalla ("simulador --guion ARCHIVO").
#pragma once

#include <iosfwd>
#include <string_view>

#include "app/nucleo/registro_ventanas.h"

namespace app {

// Ejecuta el guion (bytes del archivo) y devuelve el código de salida: 0 si
// corrieron todas las líneas, 2 ante una línea mal formada. Corre sobre un
// programa recién arrancado con las ventanas del registro.
int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores,
                   const Registro_ventanas& registro = Ventanas_del_simulador());

// Igual, pero "exportar" y "grafico" no escriben nada: cada uno es una línea
// mala. Para quien corre guiones que no escribió (un fuzzer, por ejemplo) y
// no debe dejar archivos con cualquier nombre en cualquier carpeta.
int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores,
                                const Registro_ventanas& registro = Ventanas_del_simulador());

// Lee el archivo (o la entrada estándar con "-") y lo ejecuta.
int Ejecutar_guion_archivo(const char* ruta, std::ostream& salida, std::ostream& errores);

}  // namespace app
