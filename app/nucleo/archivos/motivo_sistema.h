// El motivo de un fallo del sistema (un errno) en español. El programa habla
// español sea cual sea el idioma de la máquina, y los textos de la biblioteca
// de C dependen de él (y de que esté su traducción): los fallos que un
// usuario ve al leer y escribir archivos tienen aquí su texto; cualquier otro
// sale como lo da la biblioteca.
#pragma once

#include <sys/types.h>

#include <string>

namespace app {

std::string Motivo_sistema(int numero_error);

// Qué es lo que está en una ruta que debía ser un archivo común y no lo es
// (según su tipo en st_mode): "es una carpeta", "es una tubería con nombre
// (FIFO), no un archivo común"...
std::string Clase_de_archivo(mode_t modo);

}  // namespace app
