// El formato de un archivo de figura sale de la extensión de su ruta, y este
// es el único lugar que la decide.
#pragma once

#include <string>
#include <string_view>

#include "app/figuras/modelo.h"

namespace figuras {

// .png, .svg o .pdf (en mayúsculas o minúsculas); con otra extensión o sin
// ella, false y el motivo en error.
bool Formato_de_ruta(std::string_view ruta, Formato& formato, std::string& error);

// "png", "svg" o "pdf".
const char* Extension(Formato formato);

}  // namespace figuras
