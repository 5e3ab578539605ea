// La vista y el modelo: lo que teclea o elige el usuario llega al modelo en
// el acto; lo que escribe el modelo llega a la vista solo en la puesta al día.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/qt/controles/area_cliente.h"
#include "app/qt/controles/grafico.h"
#include "ventana_de_prueba.h"

namespace prueba_gui {
namespace {

using app::qt::Area_cliente;
using app::qt::Grafico;

class Puesta_al_dia : public ::testing::Test {
protected:
    void SetUp() override {
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    template <typename T>
    T* widget(const char* nombre) {
        return area.findChild<T*>(QString::fromUtf8(nombre));
    }

    comun::Reloj reloj;
    Ventana_prueba modelo{reloj};
    Area_cliente area{modelo};
};

TEST_F(Puesta_al_dia, LoTecleadoLlegaAlModeloYLoEscritoAlWidgetAlPonerseAlDia) {
    auto* campo = widget<QLineEdit>("Diametro");
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, "4.5");
    EXPECT_EQ(modelo.campo("Diametro").texto(), "4.5");
    EXPECT_DOUBLE_EQ(modelo.campo("Diametro").numero(), 4.5);

    // Una escritura del modelo no repinta nada por sí sola.
    modelo.campo("Diametro").escribir(7.25);
    modelo.campo("Salida").escribir(13.42);
    EXPECT_EQ(campo->text(), "4.5");
    EXPECT_EQ(widget<QLineEdit>("Salida")->text(), " ");
    area.poner_al_dia();
    EXPECT_EQ(campo->text(), "7.25");
    EXPECT_EQ(widget<QLineEdit>("Salida")->text(), "13.42");
}

TEST_F(Puesta_al_dia, NoReescribeElCampoQueSeEditaSiElModeloNoLoCambio) {
    auto* campo = widget<QLineEdit>("Diametro");
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, "123");
    QTest::keyClick(campo, Qt::Key_Left);
    QTest::keyClick(campo, Qt::Key_Left);
    ASSERT_EQ(campo->cursorPosition(), 1);

    area.poner_al_dia();  // el modelo tiene lo mismo que el widget
    EXPECT_EQ(campo->cursorPosition(), 1);
    modelo.campo("Diametro").fijar_texto("123");  // cambio de versión, mismo texto
    area.poner_al_dia();
    EXPECT_EQ(campo->cursorPosition(), 1);
    EXPECT_TRUE(campo->isUndoAvailable());  // setText habría borrado la historia de deshacer

    // Si el modelo lo cambia, manda el modelo; el cursor sigue en su columna.
    modelo.campo("Diametro").escribir(50);
    area.poner_al_dia();
    EXPECT_EQ(campo->text(), "50");
    EXPECT_EQ(campo->cursorPosition(), 1);
}

TEST_F(Puesta_al_dia, SinFocoSeVeElPrincipioDeUnNumeroLargo) {
    auto* salida = widget<QLineEdit>("Salida");
    modelo.campo("Salida").escribir(27.7777777777778);
    area.poner_al_dia();
    EXPECT_EQ(salida->text(), "27.7777777777778");
    EXPECT_EQ(salida->cursorPosition(), 0);
}

TEST_F(Puesta_al_dia, LaCajaDeVariasLineasGuardaRetornoYSaltoEnElModelo) {
    auto* leyenda = widget<QPlainTextEdit>("Leyenda");
    leyenda->setFocus();
    leyenda->moveCursor(QTextCursor::End);
    QTest::keyClicks(leyenda, "SP");
    EXPECT_EQ(modelo.campo("Leyenda").texto(), "Rojo = pH\r\nAzul = PV\r\nSP");
    QTest::keyClick(leyenda, Qt::Key_Return);
    EXPECT_EQ(modelo.campo("Leyenda").texto(), "Rojo = pH\r\nAzul = PV\r\nSP\r\n");

    modelo.campo("Leyenda").fijar_texto("uno\r\ndos");
    EXPECT_EQ(leyenda->toPlainText(), "Rojo = pH\nAzul = PV\nSP\n");
    area.poner_al_dia();
    EXPECT_EQ(leyenda->toPlainText(), "uno\ndos");
    EXPECT_EQ(modelo.campo("Leyenda").texto(), "uno\r\ndos");  // mostrar no escribe de vuelta
}

TEST_F(Puesta_al_dia, LasOpcionesSiguenAlModeloYElUsuarioSeleccionaEnElModelo) {
    auto* manual = widget<QRadioButton>("Opcion_manual");
    auto* automatico = widget<QRadioButton>("Opcion_auto");
    QTest::mouseClick(automatico, Qt::LeftButton, {}, QPoint(6, automatico->height() / 2));
    EXPECT_TRUE(modelo.opcion("Opcion_auto").activa());
    EXPECT_FALSE(modelo.opcion("Opcion_manual").activa());
    EXPECT_TRUE(automatico->isChecked());
    EXPECT_FALSE(manual->isChecked());

    modelo.opcion("Opcion_manual").seleccionar();
    EXPECT_TRUE(automatico->isChecked());  // todavía no se puso al día
    area.poner_al_dia();
    EXPECT_TRUE(manual->isChecked());
    EXPECT_FALSE(automatico->isChecked());
}

TEST_F(Puesta_al_dia, ElBotonCorreSuManejadorYLaVistaSePoneAlDiaEnElActo) {
    int pulsaciones = 0;
    modelo.boton("RUN").al_pulsar = [&] {
        ++pulsaciones;
        modelo.campo("Salida").escribir(pulsaciones);
    };
    auto* run = widget<QPushButton>("RUN");
    QTest::mouseClick(run, Qt::LeftButton);
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(pulsaciones, 2);
    EXPECT_EQ(widget<QLineEdit>("Salida")->text(), "2");
}

TEST_F(Puesta_al_dia, LaFiguraCambiaDeAltoConElBordeDeArribaFijo) {
    QWidget* sombra = widget<QWidget>("Sombra");
    modelo.figura("Sombra").fijar_alto(1222.5);
    EXPECT_EQ(sombra->geometry(), QRect(91, 51, 113, 163));
    area.poner_al_dia();
    // 765 + 1222,5 = 1987,5 twips = 132,5 px, que redondea a 133.
    EXPECT_EQ(sombra->geometry(), QRect(91, 51, 113, 82));
    modelo.figura("Sombra").fijar_alto(-300);  // nivel por encima del tanque
    area.poner_al_dia();
    EXPECT_EQ(sombra->geometry(), QRect(91, 51, 113, 0));
}

TEST_F(Puesta_al_dia, ElGraficoCopiaSoloLaRegionCambiadaYConservaLoDibujado) {
    auto* grafico = widget<Grafico>("Grafico");
    comun::Superficie& superficie = modelo.superficie("Grafico");
    const QRgb blanco = qRgb(255, 255, 255), rojo = qRgb(255, 0, 0), negro = qRgb(0, 0, 0);

    // (150, 30) twips es el píxel (10, 2).
    superficie.punto(150, 30, comun::Rojo);
    EXPECT_EQ(grafico->imagen().pixel(10, 2), blanco);
    area.poner_al_dia();
    EXPECT_EQ(grafico->ultima_copia(), QRect(10, 2, 1, 1));
    EXPECT_EQ(grafico->imagen().pixel(10, 2), rojo);

    // Una recta de (300, 300) a (600, 300) twips ocupa los píxeles 20 a 40 de la fila 20.
    superficie.recta(300, 300, 600, 300);
    area.poner_al_dia();
    EXPECT_EQ(grafico->ultima_copia(), QRect(20, 20, 21, 1));
    EXPECT_EQ(grafico->imagen().pixel(10, 2), rojo);  // lo anterior sigue ahí
    EXPECT_EQ(grafico->imagen().pixel(30, 20), negro);

    // Lo que se pinta en pantalla es la imagen de respaldo.
    grafico->repaint();
    const QImage pantalla = grafico->grab().toImage();
    EXPECT_EQ(pantalla.pixel(10, 2), rojo);
    EXPECT_EQ(pantalla.pixel(30, 20), negro);
    EXPECT_EQ(pantalla.pixel(11, 2), blanco);

    superficie.borrar();
    superficie.punto(0, 0, comun::Azul);
    area.poner_al_dia();
    EXPECT_EQ(grafico->ultima_copia(), QRect(0, 0, superficie.ancho_px(), superficie.alto_px()));
    for (int y = 0; y < superficie.alto_px(); ++y)
        for (int x = 0; x < superficie.ancho_px(); ++x)
            ASSERT_EQ(grafico->imagen().pixel(x, y), x == 0 && y == 0 ? qRgb(0, 0, 255) : blanco)
                << x << "," << y;
}

}  // namespace
}  // namespace prueba_gui
