// El único camino por el que el programa lee un archivo entero (un guion, una
// práctica y lo que venga): nada que bloquee y nada sin tope.
//   - un archivo con nombre tiene que ser un archivo común: una carpeta, un
//     dispositivo, una FIFO o un socket se rechazan sin leer, y sin esperar
//     (se abre sin bloquear, así que una FIFO sin quien escriba no detiene
//     el programa);
//   - un archivo común cuya lectura esperaría (/proc/kmsg) también se
//     rechaza, sin esperar, por su nombre o como entrada estándar;
//   - la entrada estándar puede ser además una tubería, un socket o una
//     terminal (o /dev/null): es a donde se quiere leer;
//   - el tope de tamaño cuenta cada byte, también los saltos de línea, y la
//     lectura se detiene en el primero que sobra: un archivo enorme nunca
//     entra entero en memoria.
#pragma once

#include <cstddef>
#include <string>

namespace app {

enum class Lectura_archivo {
    Leido,         // contenido tiene el archivo entero
    Pasa_el_tope,  // contenido tiene los primeros tope bytes; había más
    Fallo,         // motivo dice por qué (en español, sin la ruta)
};

// Lee el archivo común ruta entero, hasta tope bytes.
Lectura_archivo Leer_archivo_acotado(const std::string& ruta, std::size_t tope,
                                     std::string& contenido, std::string& motivo);

// Lee la entrada estándar hasta su fin, hasta tope bytes.
Lectura_archivo Leer_entrada_estandar_acotada(std::size_t tope, std::string& contenido,
                                              std::string& motivo);

}  // namespace app
