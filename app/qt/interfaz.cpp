#include "app/qt/interfaz.h"

#include <QApplication>

#include "app/nucleo/programa.h"
#include "app/qt/escritorio.h"

namespace app {

int Ejecutar_escritorio(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    // El programa termina al cerrarse su última ventana del simulador, no al
    // cerrarse la última ventana de Qt (un diálogo, por ejemplo).
    aplicacion.setQuitOnLastWindowClosed(false);
    Programa programa;
    interfaz::Escritorio escritorio(programa);
    escritorio.arrancar();
    return aplicacion.exec();
}

}  // namespace app
