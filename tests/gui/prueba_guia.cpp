// "Ayuda > Guía del simulador": la guía de docs/guia.md dentro del programa,
// con F1 desde cualquier lugar de la ventana, y que nombra cada control que
// el usuario puede tocar o leer en las dos ventanas.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <string>

#include "app/nucleo/programa.h"
#include "app/qt/escritorio.h"
#include "app/qt/ventana_guia.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace prueba_gui {
namespace {

using app::interfaz::Ventana_guia;

class Guia : public ::testing::Test {
protected:
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    app::Programa programa;
    app::interfaz::Escritorio escritorio{programa};
};

// Una sola fuente: lo que muestra el programa es docs/guia.md, byte a byte.
TEST_F(Guia, EsLaDeDocs) {
    QFile fuente(QStringLiteral(GUIA_MD));
    ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
    EXPECT_EQ(app::interfaz::Texto_guia(), QString::fromUtf8(fuente.readAll()));
}

// Cada campo, opción y botón de las ventanas del programa está en la guía
// con su nombre de las prácticas: quien agrega un control lo documenta.
TEST_F(Guia, NombraCadaControlDeLasDosVentanas) {
    const QString guia = app::interfaz::Texto_guia();
    std::size_t nombrados = 0;
    for (const comun::Descriptor_ventana* d : programa.registro()) {
        for (const comun::Declaracion& fila : d->tabla()) {
            using C = comun::Clase_control;
            if (fila.clase != C::Campo && fila.clase != C::Campo_multilinea &&
                fila.clase != C::Opcion && fila.clase != C::Boton)
                continue;
            const QString nombre = QStringLiteral("`%1`").arg(
                QString::fromUtf8(fila.nombre.data(), qsizetype(fila.nombre.size())));
            EXPECT_TRUE(guia.contains(nombre)) << d->nombre << ": falta " << nombre.toStdString();
            ++nombrados;
        }
    }
    EXPECT_GT(nombrados, 80u);
}

TEST_F(Guia, F1LaAbreConElFocoEnUnCampoYNoLaDuplica) {
    app::interfaz::Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
    ASSERT_NE(v, nullptr);
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    auto* campo = v->findChild<QLineEdit*>(QStringLiteral("Ganancia"));
    ASSERT_NE(campo, nullptr);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_F1);
    auto* guia = v->findChild<Ventana_guia*>();
    ASSERT_NE(guia, nullptr);
    EXPECT_TRUE(guia->isVisible());
    EXPECT_EQ(guia->windowTitle(), QString::fromUtf8("Guía del simulador"));
    // El Markdown se muestra con formato: los títulos, sin sus "#".
    const QString texto = guia->texto()->toPlainText();
    for (const char* seccion : {"Primeros pasos", "La ventana Control de nivel",
                                "La ventana Control de pH", "Lo que sorprende", "Menús y atajos",
                                "Cómo correr un ejercicio"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(seccion))) << seccion;
    EXPECT_FALSE(texto.contains(QStringLiteral("## ")));
    EXPECT_EQ(campo->text(), "0.100");  // F1 no llegó al campo

    guia->close();
    for (QAction* a : v->menuBar()->findChildren<QAction*>())
        if (a->text() == QString::fromUtf8("Guía del simulador")) a->trigger();
    EXPECT_EQ(v->findChildren<Ventana_guia*>().size(), 1);
    EXPECT_TRUE(guia->isVisible());
}

}  // namespace
}  // namespace prueba_gui
