#include "app/qt/escritorio/interfaz.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

#include "app/nucleo/programa/programa.h"
#include "app/version.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/escritorio/vigia_pantalla.h"

namespace app {

int Ejecutar_escritorio(int argc, char** argv) {
    // Sin pantalla que responda, una línea en español y el código 1 en lugar
    // del aborto de Qt.
    std::optional<qt::Vigia_pantalla> vigia(std::in_place);
    QApplication aplicacion(argc, argv);
    vigia.reset();
    // Todo el programa habla español: también los diálogos propios de Qt
    // (archivos, mensajes), sea cual sea el idioma del sistema.
    QTranslator traduccion_qt;
    if (traduccion_qt.load(QStringLiteral("qtbase_es"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        aplicacion.installTranslator(&traduccion_qt);
    // El programa termina al cerrarse su última ventana del simulador, no al
    // cerrarse la última ventana de Qt (un diálogo, por ejemplo).
    aplicacion.setQuitOnLastWindowClosed(false);
    // Dónde QSettings guarda lo que el programa recuerda entre sesiones
    // (~/.config/simulador/simulador.conf): la carpeta de cada diálogo, el
    // dialecto del último CSV y los paneles mostrados.
    QCoreApplication::setOrganizationName(QStringLiteral("simulador"));
    QCoreApplication::setApplicationName(QStringLiteral("simulador"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Version_programa));
    Programa programa;
    qt::Escritorio escritorio(programa);
    escritorio.arrancar();
    return aplicacion.exec();
}

}  // namespace app
