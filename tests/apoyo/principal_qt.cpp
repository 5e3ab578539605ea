// Arranque de las pruebas de la interfaz: corren sin pantalla, en la
// plataforma offscreen de Qt, salvo que el entorno pida otra. Lo que el
// programa recuerda con QSettings va a una carpeta temporal propia de cada
// corrida de pruebas, nunca a la configuración del usuario.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "tests/apoyo/ajustes_aislados.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    const prueba::Ajustes_aislados ajustes;
    aplicacion.setQuitOnLastWindowClosed(false);
    QCoreApplication::setOrganizationName(QStringLiteral("simulador-pruebas"));
    QCoreApplication::setApplicationName(QStringLiteral("pruebas"));
    return RUN_ALL_TESTS();
}
