// Acceso al dibujante de figuras sin enlazar Cairo ni Pango: si el proceso ya
// tiene la biblioteca de figuras (la enlazó, como las pruebas o el módulo
// Python), se usa esa; si no, se abre con dlopen la primera vez que alguien
// la pide y queda abierta hasta el final. Se busca solo junto al ejecutable
// que corre: en su misma carpeta (el árbol de construcción) y en la carpeta
// de bibliotecas propias de la instalación (Ruta_instalada, relativa a la del
// ejecutable). Nunca en el directorio de trabajo ni por variables de entorno.
#pragma once

#include <string>

#include "app/figuras/dibujante.h"

namespace figuras {

inline constexpr const char* Nombre_biblioteca = "libsimulador-figuras.so";

// El dibujante, o nullptr con el motivo en error (la biblioteca no está o es
// de otra versión). Cargar una vez basta: las llamadas siguientes devuelven
// lo mismo, también el mismo error.
const Dibujante* Dibujante_cargado(std::string& error);

}  // namespace figuras
