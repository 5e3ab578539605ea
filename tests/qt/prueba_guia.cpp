// "Ayuda > Guía del simulador": la guía de docs/guia.md dentro del programa,
// con F1 desde cualquier lugar de la ventana, y que nombra cada control que
// el usuario puede tocar o leer en cada ventana del registro.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <string>

#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/menus/ventana_guia.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace prueba_gui {
namespace {

using app::qt::Ventana_guia;

class Guia : public ::testing::Test {
protected:
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    app::Programa programa;
    app::qt::Escritorio escritorio{programa};
};

// La guía de las plantas registradas: la del programa y, en la construcción
// de prueba, la sección del calefactor, que vive en su carpeta.
QString Guia_de_las_plantas() {
    QString guia = app::qt::Texto_guia();
#ifdef GUIA_PLANTA_DE_PRUEBA
    QFile seccion(QStringLiteral(GUIA_PLANTA_DE_PRUEBA));
    if (seccion.open(QIODevice::ReadOnly)) guia += QLatin1Char('\n') + QString::fromUtf8(seccion.readAll());
#endif
    return guia;
}

// Una sola fuente: lo que muestra el programa es docs/guia.md, byte a byte.
TEST_F(Guia, EsLaDeDocs) {
    QFile fuente(QStringLiteral(GUIA_MD));
    ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
    EXPECT_EQ(app::qt::Texto_guia(), QString::fromUtf8(fuente.readAll()));
}

// Cada campo, opción y botón de las ventanas del programa está en la guía
// con su nombre de las prácticas: quien agrega un control lo documenta.
TEST_F(Guia, NombraCadaControlDeCadaVentana) {
    const QString guia = Guia_de_las_plantas();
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

// Los títulos que se ven en una ventana (etiquetas, marcos, opciones,
// botones), sin los blancos de los bordes.
QStringList Titulos_en_pantalla(const comun::Descriptor_ventana& d) {
    QStringList titulos;
    using C = comun::Clase_control;
    for (const comun::Declaracion& fila : d.tabla())
        if (fila.clase == C::Etiqueta || fila.clase == C::Marco || fila.clase == C::Opcion ||
            fila.clase == C::Boton)
            titulos << QString::fromUtf8(fila.texto.data(), qsizetype(fila.texto.size())).trimmed();
    return titulos;
}

// La columna "Rótulo" de las tablas de controles dice lo que se lee en la
// pantalla, con sus tildes y mayúsculas: el rótulo entero, o lo que va antes
// de su unidad (" (ms)") o de su parte (", mínimo"), empieza un título de la
// ventana de su sección. Los rótulos entre paréntesis describen un lugar.
TEST_F(Guia, CadaRotuloEsComoSeLeeEnSuVentana) {
    const QStringList lineas = Guia_de_las_plantas().split(QLatin1Char('\n'));
    std::size_t revisados = 0;
    for (const comun::Descriptor_ventana* d : programa.registro()) {
        const QString seccion = QStringLiteral("## La ventana ") +
                                QString::fromUtf8(d->titulo_menu.data(), qsizetype(d->titulo_menu.size()));
        const QStringList titulos = Titulos_en_pantalla(*d);
        const qsizetype desde = lineas.indexOf(seccion);
        ASSERT_GE(desde, 0) << "falta la sección " << seccion.toStdString();
        for (qsizetype i = desde + 1; i < lineas.size() && !lineas[i].startsWith(QStringLiteral("## ")); ++i) {
            const QStringList celdas = lineas[i].split(QLatin1Char('|'));
            // "| Rótulo | `Nombre` | Qué hace |": celdas vacías en los bordes.
            if (celdas.size() < 4 || !celdas[2].trimmed().startsWith(QLatin1Char('`'))) continue;
            const QString rotulo = celdas[1].trimmed();
            if (rotulo.startsWith(QLatin1Char('('))) continue;
            QStringList candidatos = {rotulo};
            for (const QString& corte : {QStringLiteral(" ("), QStringLiteral(", ")})
                if (rotulo.contains(corte)) candidatos << rotulo.left(rotulo.indexOf(corte));
            const bool en_pantalla = std::any_of(candidatos.begin(), candidatos.end(), [&](const QString& c) {
                return std::any_of(titulos.begin(), titulos.end(),
                                   [&](const QString& t) { return t.startsWith(c); });
            });
            EXPECT_TRUE(en_pantalla) << d->nombre << ": el rótulo «" << rotulo.toStdString()
                                     << "» no se lee así en la ventana";
            ++revisados;
        }
    }
    EXPECT_GT(revisados, 80u);
}

TEST_F(Guia, F1LaAbreConElFocoEnUnCampoYNoLaDuplica) {
    app::qt::Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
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
        if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8("Guía del simulador")) a->trigger();
    EXPECT_EQ(v->findChildren<Ventana_guia*>().size(), 1);
    EXPECT_TRUE(guia->isVisible());
}

}  // namespace
}  // namespace prueba_gui
