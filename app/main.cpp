// Punto de entrada: "simulador --guion ARCHIVO" corre un guion sin pantalla;
// "simulador --barrido PLANTILLA ..." corre muchas variantes de un guion
// (docs/barridos.md); sin ninguna de las dos se abren las ventanas. El mismo archivo da los dos ejecutables:
// simulador, sin Qt, que para el escritorio cede el proceso a
// simulador-escritorio (SIMULADOR_LANZADOR), y simulador-escritorio, con la
// interfaz. Construido sin interfaz (SIMULADOR_SIN_GUI) solo corre guiones.
#include <cstring>
#include <iostream>

#include "app/nucleo/guion.h"
#include "app/nucleo/orden_barrido.h"
#if defined(SIMULADOR_LANZADOR)
#include "app/lanzador.h"
#elif !defined(SIMULADOR_SIN_GUI)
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
    if (argc >= 2 && std::strcmp(argv[1], "--barrido") == 0)
        return app::Orden_barrido(argc - 1, argv + 1);
#if defined(SIMULADOR_LANZADOR)
    return app::Lanzar_escritorio(argv);
#elif !defined(SIMULADOR_SIN_GUI)
    return app::Ejecutar_escritorio(argc, argv);
#else
    std::cerr << "este programa se construyó sin interfaz gráfica; use --guion\n";
    return 2;
#endif
}
