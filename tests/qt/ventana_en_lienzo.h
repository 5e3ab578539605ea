// Fixture de las pruebas de la escala: una ventana del registro, con
// su área dentro de un lienzo visible al que la prueba le cambia el tamaño.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSize>
#include <QTest>

#include "app/nucleo/programa/programa.h"
#include "app/qt/controles/area_cliente.h"
#include "app/qt/escritorio/lienzo.h"

namespace prueba_gui {

class Ventana_en_lienzo : public ::testing::TestWithParam<const comun::Descriptor_ventana*> {
protected:
    void SetUp() override {
        programa.activar(*GetParam());
        area = new app::qt::Area_cliente(*programa.ventana(*GetParam()));
        lienzo = new app::qt::Lienzo(*area);
        lienzo->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lienzo));
    }
    void TearDown() override { delete lienzo; }

    void llevar_a(QSize tamano) {
        lienzo->resize(tamano);
        QCoreApplication::processEvents();
    }

    app::Programa programa;
    app::qt::Area_cliente* area = nullptr;
    app::qt::Lienzo* lienzo = nullptr;
};

}  // namespace prueba_gui
