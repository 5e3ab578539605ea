// Las pruebas del menú "Archivo" corren sin pantalla: plataforma offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/apoyo/ajustes_aislados.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication aplicacion(argc, argv);
    const prueba::Ajustes_aislados ajustes;
    aplicacion.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
