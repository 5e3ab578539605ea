// Punto de entrada: "simulador" abre las ventanas; "simulador --guion ARCHIVO"
// corre un guion sin pantalla (sin iniciar Qt).
#include <cstring>
#include <iostream>

#include "app/nucleo/guion.h"
#ifndef SIMULADOR_SIN_GUI
#include "app/qt/interfaz.h"
#endif

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--guion") == 0) {
        if (argc != 3) {
            std::cerr << "uso: simulador --guion ARCHIVO|-\n";
            return 2;
        }
        return app::Ejecutar_guion_archivo(argv[2], std::cout, std::cerr);
    }
#ifndef SIMULADOR_SIN_GUI
    return app::Ejecutar_escritorio(argc, argv);
#else
    std::cerr << "este programa se construyó sin interfaz gráfica; use --guion\n";
    return 2;
#endif
}
