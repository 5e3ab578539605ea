// El programa de escritorio vive en un ejecutable aparte, simulador-escritorio,
// junto a simulador: así "simulador --guion" no carga las bibliotecas de Qt
// (cargarlas y resolver sus símbolos es lo más caro de arrancar el proceso).
#pragma once

namespace app {

// Nombre del ejecutable con la interfaz, en la carpeta de este.
inline constexpr const char* Nombre_escritorio = "simulador-escritorio";

// Reemplaza este proceso por simulador-escritorio con los mismos argumentos
// (argv[0] incluido, que da el nombre del programa en el escritorio). Solo
// vuelve si no pudo: escribe por qué en la salida de errores y devuelve 2.
int Lanzar_escritorio(char** argv);

}  // namespace app
