// Ejecutor de guiones sin pantalla ("simulador --guion ARCHIVO").
#pragma once

#include <atomic>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/plantas/registro.h"

namespace app {

class Progreso_guion;

// Un guion no pasa de 64 MiB: uno más grande se rechaza sin leerlo entero.
inline constexpr std::size_t Largo_guion_maximo = std::size_t(64) << 20;  // bytes

// Ejecuta el guion (bytes del archivo) y devuelve el código de salida (ver
// archivos/codigos_salida.h): 0 si corrieron todas las líneas, 2 ante una línea mal
// formada, 3 si la salida dejó de aceptar lo que se le escribía (la corrida
// para ahí). Corre sobre un programa recién arrancado con las ventanas del
// registro. Con progreso, la corrida informa su avance (sin cambiar nada de ella);
// con cancelar, para en cuanto vale true (entre líneas y entre dos tics) y
// devuelve Guion_cancelado (guion_ejecutor.h) sin escribir ningún error.
// Si ninguna línea es un "grafico", las superficies no se rasterizan
// (programa/programa.h): nada más lee sus tramas, y lo impreso es lo mismo.
int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores,
                   const Registro_ventanas& registro = Ventanas_del_simulador(),
                   Progreso_guion* progreso = nullptr, const std::atomic<bool>* cancelar = nullptr);

// Igual, pero "exportar", "grafico" e "informe" no escriben nada: cada uno es una línea
// mala. Para quien corre guiones que no escribió (un fuzzer, por ejemplo) y
// no debe dejar archivos con cualquier nombre en cualquier carpeta.
int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores,
                                const Registro_ventanas& registro = Ventanas_del_simulador());

// Igual que Ejecutar_guion, pero para en cuanto cancelar vale true (entre
// líneas y entre dos tics): devuelve entonces Guion_cancelado
// (guion/ejecutor.h) sin escribir ningún error. Para el barrido, que corre
// muchos guiones a la vez y puede cancelarlos. Si ninguna línea lee la
// tendencia ("exportar", "corridas" o "informe"), el programa no lleva
// tendencias (programa/programa.h): lo impreso es lo mismo, sin escribir 5,6 MB por
// ventana; sin "grafico", tampoco tramas.
int Ejecutar_guion_cancelable(std::string_view contenido, std::ostream& salida,
                              std::ostream& errores, const std::atomic<bool>& cancelar);

// Lee el guion entero sin correrlo, sobre un programa aparte recién
// arrancado: cada línea pasa por el mismo lector y las mismas comprobaciones
// que al ejecutarla, pero solo "ventana" actúa (para buscar los controles en
// la ventana que toca). 0 si toda línea vale; si no, "guion:N: motivo" en
// errores y 2. No se detecta lo que solo se sabe al correr: un archivo de
// "exportar" o "grafico" que no se puede escribir.
int Comprobar_guion(std::string_view contenido, std::ostream& errores);

// El guion como si llegara por la entrada estándar ("simulador --guion -"):
// uno de más de Largo_guion_maximo no se corre y da el mismo error que allí
// ("guion:0: no se puede leer la entrada estándar: …"); los demás, como
// Ejecutar_guion (con su progreso y su cancelar). Para quien recibe el texto
// ya leído (el módulo de Python, que cancela ante Ctrl+C).
int Ejecutar_guion_como_entrada(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores, Progreso_guion* progreso = nullptr,
                                const std::atomic<bool>* cancelar = nullptr);

// Lee el archivo (o la entrada estándar con "-", ver archivos/lectura_segura.h) entero
// en contenido (lo que tuviera se pierde); si no puede, escribe
// "guion:0: no se puede leer …" en errores y devuelve false.
bool Leer_guion_archivo(const char* ruta, std::string& contenido, std::ostream& errores);

// Lee el archivo (o la entrada estándar con "-") y lo ejecuta; 2 con
// "guion:0: no se puede leer …" si no se puede leer.
int Ejecutar_guion_archivo(const char* ruta, std::ostream& salida, std::ostream& errores,
                           Progreso_guion* progreso = nullptr);

}  // namespace app
