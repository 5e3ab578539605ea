#include "app/qt/interfaz.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/nucleo/programa.h"
#include "app/qt/escritorio.h"

namespace app {

int Ejecutar_escritorio(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    // Todo el programa habla español: también los diálogos propios de Qt
    // (archivos, mensajes), sea cual sea el idioma del sistema.
    QTranslator traduccion_qt;
    if (traduccion_qt.load(QStringLiteral("qtbase_es"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplicacion.installTranslator(&traduccion_qt);
    // El programa termina al cerrarse su última ventana del simulador, no al
    // cerrarse la última ventana de Qt (un diálogo, por ejemplo).
    aplicacion.setQuitOnLastWindowClosed(false);
    Programa programa;
    interfaz::Escritorio escritorio(programa);
    escritorio.arrancar();
    return aplicacion.exec();
}

}  // namespace app
