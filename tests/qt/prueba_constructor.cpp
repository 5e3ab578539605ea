// El constructor genérico de widgets: cada fila de la tabla en su lugar, con
// su texto y su globo de ayuda, dentro de su marco y en su capa.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocumentFragment>

#include "app/qt/controles/area_cliente.h"
#include "app/qt/controles/escala.h"
#include "app/qt/controles/marco.h"
#include "ventana_de_prueba.h"

namespace prueba_gui {
namespace {

using app::qt::Area_cliente;

// El texto que muestra el globo de ayuda, sin el formato que lo parte en líneas.
QString Texto_del_globo(const QWidget& w) {
    return QTextDocumentFragment::fromHtml(w.toolTip()).toPlainText();
}

class Constructor : public ::testing::Test {
protected:
    comun::Reloj reloj;
    Ventana_prueba modelo{reloj};
    Area_cliente area{modelo};

    QWidget* widget(const char* nombre) { return area.findChild<QWidget*>(QString::fromUtf8(nombre)); }
    QLabel* etiqueta(const char* texto) {
        for (QLabel* e : area.findChildren<QLabel*>())
            if (e->text() == QString::fromUtf8(texto)) return e;
        return nullptr;
    }
};

TEST(Escala, BordesRedondeadosAlPixelMasCercano) {
    using app::qt::A_pixeles;
    using app::qt::Rectangulo_pixeles;
    EXPECT_EQ(A_pixeles(1215), 81);
    EXPECT_EQ(A_pixeles(1987.5), 133);  // 132,5 px: la mitad se aleja del cero
    EXPECT_EQ(A_pixeles(-22.5), -2);
    EXPECT_EQ(A_pixeles(1e300), 1000000);
    EXPECT_EQ(A_pixeles(-1e300), -1000000);
    // 780 + 8500 = 9280 twips = 618,67 px: el ancho sale de los bordes (52 y 619).
    EXPECT_EQ(Rectangulo_pixeles(780, 4725, 8500, 1957), QRect(52, 315, 567, 130));
    EXPECT_EQ(Rectangulo_pixeles(100, 100, -300, 50).width(), 0);
}

// Lugar esperado (píxeles, derivados a mano) de cada control con nombre.
struct Lugar_esperado {
    const char* nombre;
    const char* dentro_de;  // objectName del padre
    QRect lugar;
};

TEST_F(Constructor, CadaControlEnSuLugarYDentroDeSuMarco) {
    const Lugar_esperado lugares[] = {
        {"Marco_tanque", "", QRect(210, 4, 170, 101)},
        {"Diametro", "Marco_tanque", QRect(81, 15, 41, 17)},
        {"Marco_modo", "", QRect(385, 0, 241, 120)},
        {"Opcion_auto", "Marco_modo", QRect(83, 17, 53, 13)},
        {"Salida", "", QRect(10, 23, 44, 20)},
        {"Ruido", "", QRect(307, 123, 46, 19)},
        {"Leyenda", "", QRect(1, 336, 265, 33)},
        {"RUN", "", QRect(552, 251, 68, 18)},
        {"Grafico", "", QRect(52, 315, 567, 130)},
        {"Columna", "", QRect(94, 52, 108, 163)},
        {"Sombra", "", QRect(91, 51, 113, 163)},
        {"Burbuja", "", QRect(221, 147, 30, 31)},
        {"Pared", "", QRect(90, 41, 1, 174)},
        {"Diagonal", "", QRect(271, 192, 20, 22)},
    };
    for (const Lugar_esperado& e : lugares) {
        SCOPED_TRACE(e.nombre);
        QWidget* w = widget(e.nombre);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), e.lugar);
        const QWidget* padre = w->parentWidget();
        const QString esperado = *e.dentro_de == 0 ? QString() : QString::fromUtf8(e.dentro_de);
        EXPECT_EQ(padre == &area ? QString() : padre->objectName(), esperado);
    }
    // Una opción cuyo título no cabe en su ancho crece hacia la derecha, nunca
    // se achica ni se mueve.
    QWidget* manual = widget("Opcion_manual");
    EXPECT_EQ(manual->pos(), QPoint(9, 15));
    EXPECT_GE(manual->width(), 81);
    EXPECT_EQ(manual->height(), 14);
    // El área abarca el marco de más a la derecha (626 px) y el gráfico, que
    // queda por debajo del alto de diseño (445 px).
    EXPECT_EQ(area.size(), QSize(626, 445));
}

TEST_F(Constructor, TextosTitulosYGlobosDeAyuda) {
    EXPECT_EQ(qobject_cast<QGroupBox*>(widget("Marco_tanque"))->title(), "Tanque de prueba");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Diametro"))->text(), "3.00");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Ruido"))->text(), " 1.00");  // el blanco inicial se conserva
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Salida"))->text(), " ");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(widget("Leyenda"))->toPlainText(), "Rojo = pH\nAzul = PV\n");
    EXPECT_EQ(qobject_cast<QPushButton*>(widget("RUN"))->text(), "RUN");
    auto* manual = qobject_cast<QRadioButton*>(widget("Opcion_manual"));
    auto* automatico = qobject_cast<QRadioButton*>(widget("Opcion_auto"));
    EXPECT_EQ(manual->text(), "Manual");
    EXPECT_TRUE(manual->isChecked());
    EXPECT_FALSE(automatico->isChecked());

    EXPECT_EQ(Texto_del_globo(*widget("Diametro")), QString::fromUtf8("Diámetro interior, m"));
    EXPECT_EQ(Texto_del_globo(*manual), "Salida fijada a mano");
    EXPECT_TRUE(automatico->toolTip().isEmpty());

    QLabel* diametro = etiqueta("Diametro (m)");
    ASSERT_NE(diametro, nullptr);
    EXPECT_EQ(diametro->parentWidget(), widget("Marco_tanque"));
    EXPECT_EQ(diametro->pos(), QPoint(8, 17));
    // Sin tamaño en la tabla, la etiqueta toma el de su texto: nada se corta.
    EXPECT_GE(diametro->width(), diametro->sizeHint().width());
    QLabel* lt = etiqueta("  LT");
    ASSERT_NE(lt, nullptr);
    EXPECT_EQ(lt->pos(), QPoint(226, 155));
}

TEST_F(Constructor, UnTituloQueNoCabeCreceHastaElProximoControlOAchicaSuLetra) {
    // A 10 px de la izquierda, con el campo de su fila en 90 px: 80 px libres.
    // Partido en dos líneas lo taparía lo de abajo: queda en una, más chico.
    QLabel* largo = etiqueta("Texto largo que no cabe");
    ASSERT_NE(largo, nullptr);
    EXPECT_EQ(largo->pos(), QPoint(10, 220));
    EXPECT_FALSE(largo->wordWrap());
    EXPECT_LT(largo->font().pixelSize(), area.font().pixelSize());
    EXPECT_LE(largo->fontMetrics().horizontalAdvance(largo->text()), 80);
    EXPECT_GE(largo->width(), largo->fontMetrics().horizontalAdvance(largo->text()));
    // La letra más grande que cabe: con un píxel más ya no cabría.
    QFont mayor = largo->font();
    mayor.setPixelSize(largo->font().pixelSize() + 1);
    EXPECT_GT(QFontMetrics(mayor).horizontalAdvance(largo->text()), 80);

    QLabel* diametro = etiqueta("Diametro (m)");
    EXPECT_FALSE(diametro->wordWrap());
    EXPECT_EQ(diametro->font().pixelSize(), area.font().pixelSize());
    EXPECT_EQ(diametro->width(), diametro->sizeHint().width());

    // Dentro de un marco, ningún título pasa de lo de dentro de su recuadro.
    for (auto* marco : area.findChildren<app::qt::Marco*>())
        for (QWidget* hijo : marco->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            auto* titulo = qobject_cast<QLabel*>(hijo);
            if (titulo == nullptr) continue;
            EXPECT_LE(titulo->x() + titulo->fontMetrics().horizontalAdvance(titulo->text()) - 1,
                      marco->interior().right())
                << titulo->text().toStdString();
        }
}

TEST_F(Constructor, LaLetraCabeEnLosCamposDe285Y255Twips) {
    for (const char* nombre : {"Ruido", "Diametro"}) {  // 19 y 17 px de alto
        QWidget* campo = widget(nombre);
        const int marco = campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, campo);
        EXPECT_LE(campo->fontMetrics().height() + 2 * marco, campo->height()) << nombre;
    }
}

TEST_F(Constructor, ElDibujoQuedaDebajoDeTitulosYControles) {
    // children() va del fondo al frente.
    const QObjectList hijos = area.children();
    auto indice = [&](QObject* o) { return hijos.indexOf(o); };
    const int columna = indice(widget("Columna"));
    const int sombra = indice(widget("Sombra"));
    const int burbuja = indice(widget("Burbuja"));
    const int lt = indice(etiqueta("  LT"));
    EXPECT_LT(columna, sombra);  // la sombra tapa la columna de líquido
    EXPECT_LT(burbuja, lt);      // el rótulo se lee sobre la burbuja
    for (const char* control : {"Salida", "RUN", "Grafico", "Marco_tanque"})
        EXPECT_GT(indice(widget(control)), lt) << control;
    for (const char* dibujo : {"Pared", "Diagonal"})
        EXPECT_LT(indice(widget(dibujo)), lt) << dibujo;
}

}  // namespace
}  // namespace prueba_gui
