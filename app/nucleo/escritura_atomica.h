// Escritura de un archivo entero de una vez: primero en un archivo temporal de
// la misma carpeta y después, con todo escrito y en disco, un cambio de nombre
// sobre el destino. Así nunca queda un archivo a medio escribir: o el destino
// tiene el contenido nuevo completo, o sigue como estaba.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Escribe contenido en ruta; false con el motivo en error ("no se puede
// escribir RUTA: ...") si la carpeta no existe, no se puede escribir o falla el disco.
bool Escribir_archivo_entero(const std::string& ruta, std::string_view contenido,
                             std::string& error);

}  // namespace app
