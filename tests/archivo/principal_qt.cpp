// Las pruebas del menú "Archivo" corren sin pantalla: plataforma offscreen.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    aplicacion.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
