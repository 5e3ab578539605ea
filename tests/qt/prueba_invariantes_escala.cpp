// Lo que se ve de cada ventana a los tamaños de pantalla comunes: ningún par
// de controles tapa lo que el otro dibuja (texto, círculo de opción, caja),
// salvo un marco y lo que contiene; dentro de un marco nada toca su recuadro;
// ningún título se corta ni se parte en líneas; y las líneas de la rejilla del
// gráfico tienen un solo grosor, el de los trazos del esquema.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "app/qt/controles/area_cliente.h"
#include "app/qt/controles/color.h"
#include "app/qt/controles/escala.h"
#include "app/qt/controles/grafico.h"
#include "app/qt/escritorio/lienzo.h"
#include "app/qt/controles/linea.h"
#include "app/qt/controles/marco.h"
#include "ventana_en_lienzo.h"

namespace prueba_gui {
namespace {

using app::qt::Grafico;
using app::qt::Marco;

// Lo que un control dibuja: un rectángulo en coordenadas del área.
struct Parte {
    QRect lugar;
    const QWidget* control;
    std::string que;  // "texto", "círculo", "caja", "título del marco"
};

std::string Nombre(const QWidget& w) {
    if (!w.objectName().isEmpty()) return w.objectName().toStdString();
    if (const auto* etiqueta = qobject_cast<const QLabel*>(&w))
        return "«" + etiqueta->text().toStdString() + "»";
    return w.metaObject()->className();
}

QRect En_area(const QWidget& w, const QRect& r, const QWidget& area) {
    return QRect(w.mapTo(&area, r.topLeft()), r.size());
}

// La tinta de un texto de una línea que empieza arriba a la izquierda de
// "linea" (su renglón): lo que de verdad tapa lo que tenga debajo.
QRect Tinta(const QFontMetrics& medidas, const QString& texto, const QRect& linea) {
    return medidas.tightBoundingRect(texto).translated(linea.left(),
                                                       linea.top() + medidas.ascent());
}

QStyleOptionButton Opcion_de_estilo(const QRadioButton& opcion) {
    QStyleOptionButton o;
    o.initFrom(&opcion);
    o.text = opcion.text();
    return o;
}

// El círculo y el texto de una opción, como los coloca su estilo.
QRect Circulo(const QRadioButton& opcion) {
    const QStyleOptionButton o = Opcion_de_estilo(opcion);
    return opcion.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, &opcion);
}
QRect Texto_opcion(const QRadioButton& opcion) {
    const QStyleOptionButton o = Opcion_de_estilo(opcion);
    const QRect contenido =
        opcion.style()->subElementRect(QStyle::SE_RadioButtonContents, &o, &opcion);
    return opcion.style()->itemTextRect(opcion.fontMetrics(), contenido,
                                        Qt::AlignLeft | Qt::AlignVCenter, true, opcion.text());
}

// El rectángulo de un marco (sin el título) y su título con el fondo que lo
// recorta, como los pinta Marco::paintEvent.
QRect Recuadro(const Marco& marco) {
    return marco.rect().adjusted(0, marco.fontMetrics().height() / 2, 0, 0);
}

// El área y sus marcos, recorridos: las partes dibujadas de cada control.
void Juntar_partes(const QWidget& contenedor, const QWidget& area, std::vector<Parte>& partes) {
    for (const QObject* o : contenedor.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w == nullptr || w->isHidden()) continue;
        if (const auto* marco = qobject_cast<const Marco*>(w)) {
            partes.push_back({En_area(*marco, Recuadro(*marco), area), marco, "recuadro"});
            if (!marco->title().isEmpty())
                partes.push_back({En_area(*marco, marco->rect_titulo(), area), marco, "título"});
            Juntar_partes(*marco, area, partes);
        } else if (const auto* etiqueta = qobject_cast<const QLabel*>(w)) {
            partes.push_back(
                {En_area(*etiqueta,
                         Tinta(etiqueta->fontMetrics(), etiqueta->text(), etiqueta->contentsRect()),
                         area),
                 etiqueta, "texto"});
        } else if (const auto* opcion = qobject_cast<const QRadioButton*>(w)) {
            partes.push_back({En_area(*opcion, Circulo(*opcion), area), opcion, "círculo"});
            partes.push_back(
                {En_area(*opcion,
                         Tinta(opcion->fontMetrics(), opcion->text(), Texto_opcion(*opcion)), area),
                 opcion, "texto"});
        } else if (qobject_cast<const QLineEdit*>(w) != nullptr ||
                   qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
                   qobject_cast<const QPushButton*>(w) != nullptr ||
                   qobject_cast<const Grafico*>(w) != nullptr) {
            partes.push_back({En_area(*w, w->rect(), area), w, "caja"});
        } else if (qobject_cast<const app::qt::Linea*>(w) != nullptr) {
            partes.push_back({En_area(*w, w->rect(), area), w, "línea"});
        }
        // Las figuras son el dibujo del esquema: los títulos se escriben a
        // propósito dentro de ellas ("LT", "LIC").
    }
}

bool Contiene(const QWidget& contenedor, const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
        if (p == &contenedor) return true;
    return false;
}

// Tamaños de pantalla comunes; el lienzo recibe la pantalla entera (la
// prueba de prueba_escala.cpp ya mira el que deja la barra de menús).
const QSize Pantallas[] = {{800, 600}, {1280, 720}, {1366, 768}, {1920, 1080}, {2560, 1440}};

class Invariantes : public Ventana_en_lienzo {
protected:
    // A cada tamaño de pantalla y al tamaño original (15 twips por píxel).
    template <typename F>
    void a_cada_tamano(F&& comprobar) {
        for (const QSize& pantalla : Pantallas) {
            SCOPED_TRACE(std::to_string(pantalla.width()) + "x" +
                         std::to_string(pantalla.height()));
            llevar_a(pantalla);
            SCOPED_TRACE("escala " + std::to_string(area->escala()));
            comprobar();
        }
        SCOPED_TRACE("tamaño original");
        lienzo->fijar_tamano_original(true);
        ASSERT_EQ(area->escala(), 1.0);
        comprobar();
        lienzo->fijar_tamano_original(false);
    }
};

TEST_P(Invariantes, NingunControlTapaLoQueDibujaOtro) {
    a_cada_tamano([&] {
        std::vector<Parte> partes;
        Juntar_partes(*area, *area, partes);
        ASSERT_GT(partes.size(), 40u);
        const int costura = int(std::ceil(area->escala()));  // 15 twips, redondeados
        for (std::size_t i = 0; i < partes.size(); ++i) {
            for (std::size_t j = i + 1; j < partes.size(); ++j) {
                const Parte& a = partes[i];
                const Parte& b = partes[j];
                if (a.control == b.control || !a.lugar.intersects(b.lugar)) continue;
                // Las líneas del esquema se juntan entre ellas (la válvula).
                if (a.que == "línea" && b.que == "línea") continue;
                // Un marco contiene sus controles: solo su título cuenta.
                if (a.que == "recuadro" && Contiene(*a.control, b.control)) continue;
                if (b.que == "recuadro" && Contiene(*b.control, a.control)) continue;
                // En la tabla de pH unos marcos y cajas vecinos se montan 15
                // twips uno sobre otro: comparten el borde, no se tapan.
                const bool cajas = a.que != "texto" && a.que != "círculo" && a.que != "título" &&
                                   b.que != "texto" && b.que != "círculo" && b.que != "título";
                const QRect comun = a.lugar & b.lugar;
                if (cajas && std::min(comun.width(), comun.height()) <= costura) continue;
                ADD_FAILURE() << a.que << " de " << Nombre(*a.control) << " y " << b.que << " de "
                              << Nombre(*b.control) << " se solapan en "
                              << (a.lugar & b.lugar).width() << "x" << (a.lugar & b.lugar).height();
            }
        }
    });
}

// Dentro de un marco, lo dibujado queda por dentro de sus dos líneas.
TEST_P(Invariantes, NadaTocaElRecuadroDeSuMarco) {
    a_cada_tamano([&] {
        std::vector<Parte> partes;
        Juntar_partes(*area, *area, partes);
        for (const Marco* marco : area->findChildren<Marco*>()) {
            const QRect interior = En_area(*marco, marco->interior(), *area);
            for (const Parte& p : partes) {
                // Una línea que divide el marco llega a propósito a su borde.
                if (p.control->parentWidget() != marco || p.que == "línea") continue;
                EXPECT_TRUE(interior.contains(p.lugar))
                    << p.que << " de " << Nombre(*p.control) << " toca el recuadro de "
                    << Nombre(*marco);
            }
        }
    });
}

TEST_P(Invariantes, CadaTituloCabeEnteroEnUnaLinea) {
    a_cada_tamano([&] {
        for (const QLabel* etiqueta : area->findChildren<QLabel*>()) {
            SCOPED_TRACE(Nombre(*etiqueta));
            EXPECT_FALSE(etiqueta->wordWrap());
            const QFontMetrics medidas = etiqueta->fontMetrics();
            EXPECT_LE(medidas.horizontalAdvance(etiqueta->text()),
                      etiqueta->contentsRect().width());
            EXPECT_LE(medidas.height(), etiqueta->contentsRect().height());
        }
        for (const QRadioButton* opcion : area->findChildren<QRadioButton*>()) {
            SCOPED_TRACE(Nombre(*opcion));
            const QStyleOptionButton o = Opcion_de_estilo(*opcion);
            const QRect contenido =
                opcion->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, opcion);
            EXPECT_LE(opcion->fontMetrics().horizontalAdvance(opcion->text()), contenido.width());
            EXPECT_TRUE(opcion->rect().contains(Circulo(*opcion)));
            EXPECT_LE(opcion->fontMetrics().height(), opcion->height());
        }
        for (const QPushButton* boton : area->findChildren<QPushButton*>()) {
            SCOPED_TRACE(Nombre(*boton));
            EXPECT_LE(boton->fontMetrics().horizontalAdvance(boton->text()), boton->width());
        }
        for (const Marco* marco : area->findChildren<Marco*>()) {
            SCOPED_TRACE(Nombre(*marco));
            if (marco->title().isEmpty()) continue;
            EXPECT_TRUE(marco->rect().contains(marco->rect_titulo()));
            EXPECT_LE(marco->rect_titulo().right(), marco->interior().right());
        }
    });
}

// Grosores (px) de las líneas de la imagen del gráfico: cada tramo seguido de
// columnas (o filas) que casi enteras no son fondo. Las trazas cruzan una
// columna en unos pocos puntos; las líneas de la rejilla, enteras.
std::vector<int> Grosores(const QImage& imagen, QRgb fondo, bool columnas) {
    const int largo = columnas ? imagen.width() : imagen.height();
    const int a_lo_largo = columnas ? imagen.height() : imagen.width();
    std::vector<int> grosores;
    int seguidas = 0;
    for (int i = 0; i <= largo; ++i) {
        int trazadas = 0;
        for (int j = 0; i < largo && j < a_lo_largo; ++j)
            trazadas += (columnas ? imagen.pixel(i, j) : imagen.pixel(j, i)) != fondo;
        if (i < largo && trazadas * 10 >= a_lo_largo * 9) {
            ++seguidas;
        } else if (seguidas > 0) {
            grosores.push_back(seguidas);
            seguidas = 0;
        }
    }
    return grosores;
}

TEST_P(Invariantes, LaRejillaDelGraficoTieneUnSoloGrosor) {
    // Una corrida de unos segundos sobre la vista ya creada: la rejilla y las
    // trazas llegan a la trama fina como en el programa.
    if (GetParam() == &ph::Descriptor_pH) programa.ventana(ph::Descriptor_pH)->boton("Command1").pulsar();
    programa.reloj().avanzar_hasta(programa.reloj().ahora() + 30000);
    area->poner_al_dia();
    auto* grafico = area->findChild<Grafico*>();
    ASSERT_NE(grafico, nullptr);
    const QRgb fondo = grafico->imagen().pixel(grafico->imagen().width() - 1, 0);
    a_cada_tamano([&] {
        const int trazo =
            app::qt::Grosor_trazo(app::qt::Twips_por_pixel / area->escala());
        for (bool columnas : {true, false}) {
            SCOPED_TRACE(columnas ? "verticales" : "horizontales");
            const std::vector<int> grosores = Grosores(grafico->imagen(), fondo, columnas);
            EXPECT_FALSE(grosores.empty());
            EXPECT_EQ(std::set<int>(grosores.begin(), grosores.end()), std::set<int>{trazo});
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Invariantes, ::testing::Values(&nivel::Descriptor_nivel, &ph::Descriptor_pH),
                         [](const auto& info) {
                             return std::string(info.param->nombre_en_guion);
                         });

}  // namespace
}  // namespace prueba_gui
