// Guardar una figura en un archivo: el formato por la extensión (.png, .svg,
// .pdf), el dibujo por el dibujante de figuras (que se carga la primera vez)
// y la escritura de una vez con Escribir_archivo_entero.
#pragma once

#include <string>

#include "app/figuras/modelo.h"

namespace app {

bool Guardar_figura(const figuras::Grafico_series& grafico, const std::string& ruta,
                    const figuras::Lienzo& lienzo, std::string& error);
bool Guardar_figura(const figuras::Mapa_calor& mapa, const std::string& ruta,
                    const figuras::Lienzo& lienzo, std::string& error);

}  // namespace app
