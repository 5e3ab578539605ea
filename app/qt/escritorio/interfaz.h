// Interfaz Qt 6 del programa.
#pragma once

namespace app {
// Abre el programa de escritorio y corre su bucle de eventos; devuelve el código de salida.
int Ejecutar_escritorio(int argc, char** argv);
}
