#include "app/qt/interfaz.h"

#include <QApplication>

namespace app {
int Ejecutar_escritorio(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    return 0;
}
}  // namespace app
