// Un guion corrido por el programa sin pantalla, dentro del proceso de la
// prueba, con todo lo que devuelve: el código de salida y las dos salidas.
#pragma once

#include <string>
#include <string_view>

namespace prueba {

struct Corrida {
    int codigo = -1;
    std::string salida;   // salida estándar
    std::string errores;  // salida de errores
};

// Como "simulador --guion ARCHIVO" con ese contenido.
Corrida Correr_guion(std::string_view guion);

// Igual, pero "exportar" y "grafico" no escriben archivos: son líneas malas.
Corrida Correr_guion_sin_archivos(std::string_view guion);

// Como "simulador --guion RUTA" (o la entrada estándar con "-").
Corrida Correr_guion_archivo(const std::string& ruta);

}  // namespace prueba
