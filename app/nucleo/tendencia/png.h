// PNG de la trama de una superficie de dibujo (el gráfico de una ventana):
// color verdadero de 8 bits por canal, sin transparencia. Lo codifica Cairo
// en la biblioteca de figuras, que se carga la primera vez.
#pragma once

#include <cstdint>
#include <string>

#include "comun/superficie.h"

namespace app {

// Bytes del PNG de la trama tal como está dibujada (píxeles 0x00BBGGRR);
// false con el motivo en error si la trama está vacía, no se puede codificar
// o no está la biblioteca de figuras.
bool Codificar_png(const comun::Superficie& superficie, std::string& png, std::string& error);

// Lo mismo para una trama cualquiera de ancho × alto píxeles, fila a fila.
bool Codificar_png(int ancho, int alto, const std::uint32_t* pixeles, std::string& png,
                   std::string& error);

}  // namespace app
