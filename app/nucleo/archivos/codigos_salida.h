// Códigos de salida del programa, los mismos en todos sus modos.
#pragma once

namespace app {

// Todo corrió y todo lo que debía escribirse se escribió.
inline constexpr int Codigo_bien = 0;
// La interfaz no puede abrirse: no hay pantalla.
inline constexpr int Codigo_sin_pantalla = 1;
// Un uso que no vale: una opción desconocida, un guion que no se puede leer o
// una línea mal formada (también un archivo que no se pudo escribir).
inline constexpr int Codigo_uso = 2;
// Falló una escritura en la salida estándar o en la de errores (disco lleno,
// descriptor cerrado, tubería cerrada con SIGPIPE ignorada): lo impreso no
// está completo. Gana sobre los demás.
inline constexpr int Codigo_fallo_salida = 3;

}  // namespace app
