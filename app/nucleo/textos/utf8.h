// Lectura de UTF-8 byte a byte, para validar textos y para citarlos en
// mensajes sin romper los caracteres que sí son texto.
#pragma once

#include <cstddef>
#include <string_view>

namespace app {

// Largo de la secuencia UTF-8 bien formada que empieza en s[i], o 0. Las
// mismas reglas que Unicode: sin formas largas, sin sustitutos, hasta U+10FFFF.
std::size_t Largo_utf8(std::string_view s, std::size_t i);

}  // namespace app
