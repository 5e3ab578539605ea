// Arranque de las pruebas de la interfaz: corren sin pantalla, en la
// plataforma offscreen de Qt, salvo que el entorno pida otra. Lo que el
// programa recuerda con QSettings va a una carpeta temporal propia de cada
// corrida de pruebas, nunca a la configuración del usuario.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    aplicacion.setQuitOnLastWindowClosed(false);
    QTemporaryDir ajustes;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes.path());
    QCoreApplication::setOrganizationName(QStringLiteral("simulador-pruebas"));
    QCoreApplication::setApplicationName(QStringLiteral("pruebas"));
    return RUN_ALL_TESTS();
}
