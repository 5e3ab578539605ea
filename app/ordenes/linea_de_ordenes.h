// La línea de órdenes de los dos ejecutables: sin opciones se abren las
// ventanas; cada modo sin pantalla es una opción larga con su argumento
// (--guion ARCHIVO|-), y --help/-h y --version responden sin pantalla. La
// lee getopt_long, de la biblioteca de C: sigue las costumbres de GNU
// (--opcion=valor, abreviaturas, --) sin sumar nada al arranque, y con sus
// mensajes apagados los errores se dicen aquí, en español. Un modo nuevo es
// una fila de la tabla de ordenes/modos.cpp.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace app {

// Una opción propia de un modo, con su valor ("-j HILOS" o "--hilos=HILOS").
struct Opcion_modo {
    char corta;         // 'j'; 0 si no tiene
    const char* larga;  // "hilos"; nullptr si no tiene
    const char* valor;  // nombre del valor en el uso: "HILOS"
    const char* ayuda;  // una línea para el uso
};

// Lo que la línea de órdenes dio a un modo.
struct Invocacion {
    const char* argumento = nullptr;    // el de la opción del modo
    std::vector<const char*> sueltos;   // los argumentos sin opción, en orden
    // Las opciones del modo que se dieron, en orden, con su valor.
    std::vector<std::pair<const Opcion_modo*, const char*>> opciones;
};

// Un modo sin pantalla: la opción larga que lo elige y la función que lo corre.
struct Modo_programa {
    const char* nombre;       // "guion": se elige con --guion
    const char* argumento;    // su argumento en el uso: "ARCHIVO|-"
    const char* sueltos;      // los argumentos sin opción en el uso; nullptr si no lleva
    std::span<const Opcion_modo> opciones;
    const char* descripcion;  // para el uso; puede tener varias líneas
    int (*correr)(const Invocacion&);  // devuelve el código de salida
};

// Los modos del programa, en el orden del uso (ordenes/modos.cpp).
std::span<const Modo_programa> Modos_programa();

struct Pedido {
    enum class Que { Escritorio, Ayuda, Version, Modo, Error };
    Que que = Que::Escritorio;
    const Modo_programa* modo = nullptr;  // con Modo
    Invocacion invocacion;                // con Modo
    std::string error;                    // con Error: "opción desconocida: --x"
};

// Lee argv. Reordena argv como getopt_long (las opciones antes que los
// sueltos), lo que no cambia qué significa.
Pedido Leer_linea_de_ordenes(int argc, char** argv, std::span<const Modo_programa> modos);

// El uso completo, en español, con los códigos de salida.
std::string Texto_uso(std::span<const Modo_programa> modos);

// "simulador VERSIÓN", con la versión de project() en CMake.
std::string Texto_version();

// Ayuda, Version y Error: escribe el uso, la versión o el error seguido del
// uso (en la salida de errores) y devuelve el código de salida.
int Responder(const Pedido& pedido, std::span<const Modo_programa> modos);

}  // namespace app
