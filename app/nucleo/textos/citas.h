// Cómo se cita en un mensaje de error una palabra que vino de fuera (de un
// guion, una práctica o la línea de órdenes).
#pragma once

#include <string>
#include <string_view>

namespace app {

// La palabra para un mensaje de error: recortada y con los bytes no
// imprimibles como \xNN, para que un byte binario o una palabra de 100 MB no
// lleguen enteros a la salida de errores.
std::string Palabra_para_mensaje(std::string_view palabra);

}  // namespace app
