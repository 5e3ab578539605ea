// Un campo de texto como lo usa una persona: la coma decimal tecleada o
// pegada entra como punto, igual que "teclear" en el guion, sin mover el
// cursor ni romper deshacer; y un texto que no se lee entero como número
// lleva una marca y un globo que dice cómo se lee, sin cambiar lo que lee la
// simulación.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <string>

#include "app/qt/controles/area_cliente.h"
#include "app/qt/controles/campo_texto.h"
#include "comun/coma_decimal.h"
#include "ventana_de_prueba.h"

namespace prueba_gui {
namespace {

using app::qt::Area_cliente;
using app::qt::Campo_texto;

class Campo_tecleado : public ::testing::Test {
protected:
    void SetUp() override {
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        campo = area.findChild<Campo_texto*>(QStringLiteral("Diametro"));
        ASSERT_NE(campo, nullptr);
        campo->setFocus();
    }
    // Reemplaza el texto tecleando, tecla por tecla.
    void teclear(const QString& texto) {
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
    std::string en_el_modelo() { return modelo.campo("Diametro").texto(); }

    comun::Reloj reloj;
    Ventana_prueba modelo{reloj};
    Area_cliente area{modelo};
    Campo_texto* campo = nullptr;
};

// Lo que queda en el campo al teclear es lo que da "teclear" en el guion: la
// misma regla, en el mismo orden de teclas.
TEST_F(Campo_tecleado, LaComaDecimalEntraComoPuntoComoEnElGuion) {
    for (const char* texto : {"0,5", ",5", "-0,25", "1,5E-3", "1,000", "0.5", "1,000.5",
                              "1.000,5", "1,2,3", "0,5 m3/s", "abc,5", "1 ,5"}) {
        SCOPED_TRACE(texto);
        teclear(QString::fromUtf8(texto));
        const std::string esperado = comun::Teclear(texto);
        EXPECT_EQ(campo->text().toStdString(), esperado);
        EXPECT_EQ(en_el_modelo(), esperado);
    }
    teclear(QStringLiteral("0,5"));
    EXPECT_DOUBLE_EQ(modelo.campo("Diametro").numero(), 0.5);
}

TEST_F(Campo_tecleado, EnMedioDelTextoElCursorQuedaTrasElPunto) {
    teclear(QStringLiteral("15"));
    campo->setCursorPosition(1);
    QTest::keyClicks(campo, QStringLiteral(","));
    EXPECT_EQ(campo->text(), "1.5");
    EXPECT_EQ(campo->cursorPosition(), 2);
    // Con una selección, la coma la reemplaza como cualquier tecla.
    teclear(QStringLiteral("1234"));
    campo->setSelection(1, 2);
    QTest::keyClicks(campo, QStringLiteral(","));
    EXPECT_EQ(campo->text(), "1.4");
    EXPECT_EQ(campo->cursorPosition(), 2);
}

TEST_F(Campo_tecleado, DeshacerVuelvePasoAPasoYRehacerRecupera) {
    campo->setText(QString());  // sin historia de deshacer
    QTest::keyClicks(campo, QStringLiteral("0,5"));
    ASSERT_EQ(campo->text(), "0.5");
    // Cada deshacer devuelve un texto que se vio mientras se tecleaba, hasta
    // el campo vacío; nunca vuelve a aparecer una coma que se tecleó como punto.
    for (int i = 0; i < 5 && campo->isUndoAvailable(); ++i) {
        campo->undo();
        EXPECT_FALSE(campo->text().contains(QLatin1Char(','))) << campo->text().toStdString();
        EXPECT_TRUE(QStringLiteral("0.5").startsWith(campo->text())) << campo->text().toStdString();
    }
    EXPECT_EQ(campo->text(), "");
    EXPECT_EQ(en_el_modelo(), "");
    while (campo->isRedoAvailable()) campo->redo();
    EXPECT_EQ(campo->text(), "0.5");
    EXPECT_EQ(en_el_modelo(), "0.5");
}

TEST_F(Campo_tecleado, PegarUsaLaMismaReglaSobreElTextoQueQueda) {
    QClipboard* portapapeles = QApplication::clipboard();
    struct Caso {
        const char* antes;
        const char* pegado;
        const char* despues;
    } casos[] = {
        {"", "1,5", "1.5"}, {"", "-0,25", "-0.25"}, {"", "1,000.5", "1,000.5"},
        {"", "1,2,3", "1,2,3"}, {"", "1,5x", "1,5x"}, {"2", ",5", "2.5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pegado);
        campo->setText(QString::fromUtf8(c.antes));
        campo->setCursorPosition(int(campo->text().size()));
        portapapeles->setText(QString::fromUtf8(c.pegado));
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(campo->text().toStdString(), c.despues);
    }
    // La coma que ya estaba no se toca: solo la que entra.
    campo->setText(QStringLiteral("1,5"));  // como lo dejaría "escribir"
    campo->setCursorPosition(3);
    portapapeles->setText(QStringLiteral("0"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(campo->text(), "1,50");

    // "Pegar" del menú del botón derecho pasa por la misma regla.
    campo->clear();
    portapapeles->setText(QStringLiteral("3,25"));
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2), campo->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(campo, &clic);
    QMenu* menu = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m != nullptr && m->isVisible()) menu = m;
    ASSERT_NE(menu, nullptr);
    QAction* pegar = Campo_texto::Accion_pegar(*menu);
    ASSERT_NE(pegar, nullptr);
    pegar->trigger();
    menu->close();
    EXPECT_EQ(campo->text(), "3.25");
}

// El color de la esquina de arriba a la derecha del campo pintado.
QRgb Esquina(QWidget& w) {
    const QImage imagen = w.grab().toImage();
    return imagen.pixel(imagen.width() - 2, 1) & 0xFFFFFF;
}

TEST_F(Campo_tecleado, UnTextoQueNoSeLeeEnteroLlevaMarcaYGlobo) {
    teclear(QStringLiteral("4.5"));
    EXPECT_TRUE(campo->lectura().isEmpty());
    const QRgb sin_marca = Esquina(*campo);
    EXPECT_EQ(campo->globo(), campo->toolTip());

    teclear(QStringLiteral("2x"));
    EXPECT_EQ(campo->lectura(), QString::fromUtf8("se lee como 2: lo que sigue a «2» no cuenta"));
    EXPECT_TRUE(campo->globo().startsWith(campo->toolTip()));  // la ayuda del campo, y después
    EXPECT_TRUE(campo->globo().contains(QString::fromUtf8("se lee como 2")));
    EXPECT_EQ(Esquina(*campo), 0xD9480Fu);
    EXPECT_NE(sin_marca, 0xD9480Fu);
    // Lo que lee la simulación es lo de siempre.
    EXPECT_EQ(modelo.campo("Diametro").numero(), 2.0);
    EXPECT_EQ(en_el_modelo(), "2x");

    // Un texto que pone el modelo (un guion, una práctica) también se marca
    // al ponerse al día, y la marca se va cuando el texto vuelve a ser un número.
    modelo.campo("Diametro").fijar_texto("1,000.5");
    area.poner_al_dia();
    EXPECT_EQ(campo->lectura(), QString::fromUtf8("se lee como 1: lo que sigue a «1» no cuenta"));
    modelo.campo("Diametro").escribir(3.0);
    area.poner_al_dia();
    EXPECT_TRUE(campo->lectura().isEmpty());
    EXPECT_EQ(Esquina(*campo), sin_marca);
    // Un campo en blanco se ve vacío: no lleva marca.
    auto* salida = area.findChild<Campo_texto*>(QStringLiteral("Salida"));
    ASSERT_NE(salida, nullptr);
    EXPECT_TRUE(salida->lectura().isEmpty());
}

}  // namespace
}  // namespace prueba_gui
