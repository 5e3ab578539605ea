// El diagrama escalado para llenar la ventana: a cualquier tamaño cada control
// sigue dentro de su marco y en su lugar proporcional; el gráfico a escala
// entera muestra los mismos trazos que a escala 1 (ningún punto perdido); el
// menú "Ver" con el panel de indicadores y "Tamaño original", y "Ayuda".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "app/qt/controles/area_cliente.h"
#include "app/qt/controles/color.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/controles/grafico.h"
#include "app/qt/escritorio/lienzo.h"
#include "app/qt/controles/marco.h"
#include "app/qt/menus/ayuda.h"
#include "app/qt/paneles/indicadores.h"
#include "app/version.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/apoyo/esperar_qt.h"
#include "ventana_en_lienzo.h"

namespace prueba_gui {
namespace {

using app::qt::Area_cliente;
using app::qt::Grafico;
using app::qt::Lienzo;

QString Nombre(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

// Las dos ventanas reales, cada una con su área dentro de un lienzo visible.
class Escala : public Ventana_en_lienzo {};

TEST_P(Escala, CadaControlDentroDeSuMarcoYEnSuLugarATodoTamano) {
    const QSize natural = area->tamano_natural();
    const QSizeF exacto = area->tamano_natural_exacto();
    const QSize tamanos[] = {
        natural,
        natural * 1.5,
        QSize(1920, 1040),  // pantalla de 1920 × 1080 sin la barra de menús
        QSize(1366, 700),
        QSize(natural.width() * 3, natural.height() * 6 / 5),  // manda el alto
        QSize(natural.width() * 11 / 10, natural.height() * 3),  // manda el ancho
        QSize(2 * natural.width(), 2 * natural.height()),
    };
    for (const QSize& tamano : tamanos) {
        SCOPED_TRACE(std::to_string(tamano.width()) + "x" + std::to_string(tamano.height()));
        llevar_a(tamano);
        // La misma escala a lo ancho y a lo alto: la menor de las dos, nunca menos de 1.
        const double esperada = std::max(1.0, std::min(tamano.width() / exacto.width(),
                                                       tamano.height() / exacto.height()));
        ASSERT_DOUBLE_EQ(area->escala(), esperada);
        // El área cabe en el lienzo.
        EXPECT_TRUE(lienzo->rect().contains(area->geometry())) << area->geometry().width() << "x"
                                                               << area->geometry().height();

        for (const comun::Declaracion& d : programa.ventana(*GetParam())->tabla()) {
            if (d.nombre.empty() || d.clase == comun::Clase_control::Temporizador) continue;
            SCOPED_TRACE(std::string(d.nombre));
            auto* w = area->findChild<QWidget*>(Nombre(d.nombre));
            ASSERT_NE(w, nullptr);
            // Dentro de su marco (o del área), entero.
            QWidget* contenedor = w->parentWidget();
            EXPECT_TRUE(QRect(QPoint(0, 0), contenedor->size()).contains(w->geometry()))
                << w->geometry().x() << "," << w->geometry().y() << " " << w->width() << "x"
                << w->height() << " en " << contenedor->width() << "x" << contenedor->height();
            if (!d.marco.empty()) {
                EXPECT_EQ(contenedor->objectName(), Nombre(d.marco));
            }
            // En su lugar a esta escala: twips × escala ÷ 15, a un píxel.
            const double s = esperada / 15.0;
            const double x = d.clase == comun::Clase_control::Linea ? std::min(d.x, d.ancho) : d.x;
            const double y = d.clase == comun::Clase_control::Linea ? std::min(d.y, d.alto) : d.y;
            EXPECT_NEAR(w->x(), x * s, 1.0);
            EXPECT_NEAR(w->y(), y * s, 1.0);
            const bool crece = d.clase == comun::Clase_control::Opcion ||
                               d.clase == comun::Clase_control::Linea ||
                               d.clase == comun::Clase_control::Figura;
            if (!crece) {
                EXPECT_NEAR(w->width(), d.ancho * s, 1.0);
                EXPECT_NEAR(w->height(), d.alto * s, 1.0);
            }
        }
        // Los títulos sin nombre (etiquetas) también, dentro de su contenedor.
        for (QLabel* etiqueta : area->findChildren<QLabel*>()) {
            QWidget* contenedor = etiqueta->parentWidget();
            if (qobject_cast<app::qt::Marco*>(contenedor) == nullptr) continue;
            EXPECT_TRUE(QRect(QPoint(0, 0), contenedor->size()).contains(etiqueta->geometry()))
                << etiqueta->text().toStdString();
        }
    }
}

TEST_P(Escala, LaLetraYLosTrazosCrecenConLaEscala) {
    // El círculo de cada opción a escala 1: el del estilo, o menos si no cabe.
    const auto lado = [](QRadioButton* opcion) {
        return opcion->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, opcion);
    };
    QRadioButton suelta;
    const int del_estilo = lado(&suelta);
    std::map<QRadioButton*, int> a_escala_uno;
    lienzo->fijar_tamano_original(true);
    ASSERT_DOUBLE_EQ(area->escala(), 1.0);
    for (QRadioButton* opcion : area->findChildren<QRadioButton*>()) {
        a_escala_uno[opcion] = lado(opcion);
        EXPECT_LE(lado(opcion), del_estilo);
    }
    lienzo->fijar_tamano_original(false);
    const QSizeF doble = area->tamano_natural_exacto() * 2;
    llevar_a(QSize(int(std::ceil(doble.width())), int(std::ceil(doble.height()))));
    ASSERT_NEAR(area->escala(), 2.0, 0.01);
    // 11 px a escala 1.
    EXPECT_EQ(area->font().pixelSize(), 22);
    for (QRadioButton* opcion : area->findChildren<QRadioButton*>()) {
        EXPECT_EQ(opcion->font().pixelSize(), 22) << opcion->text().toStdString();
        // El círculo también, el doble que a escala 1.
        EXPECT_EQ(lado(opcion), 2 * a_escala_uno[opcion]) << opcion->text().toStdString();
    }
}

TEST_P(Escala, TamanoOriginalVuelveAQuinceTwipsPorPixel) {
    llevar_a(QSize(1920, 1040));
    ASSERT_GT(area->escala(), 2.0);
    lienzo->fijar_tamano_original(true);
    EXPECT_DOUBLE_EQ(area->escala(), 1.0);
    EXPECT_EQ(area->size(), area->tamano_natural());
    EXPECT_EQ(area->pos(), QPoint(0, 0));
    // Cada control en su lugar de 15 twips por píxel, como al construirse.
    for (const comun::Declaracion& d : programa.ventana(*GetParam())->tabla()) {
        if (d.nombre.empty() || d.clase == comun::Clase_control::Temporizador ||
            d.clase == comun::Clase_control::Linea)
            continue;
        auto* w = area->findChild<QWidget*>(Nombre(d.nombre));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(int(std::lround(d.x / 15.0)), int(std::lround(d.y / 15.0))))
            << d.nombre;
    }
    lienzo->fijar_tamano_original(false);
    EXPECT_GT(area->escala(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Escala, ::testing::Values(&nivel::Descriptor_nivel, &ph::Descriptor_pH),
                         [](const auto& info) {
                             return std::string(info.param->nombre_en_guion);
                         });

// El gráfico de una corrida de verdad a escala entera: el último píxel de
// pantalla de cada bloque que cubre un píxel de 15 twips es ese píxel, de modo
// que están todos los trazos de la escala 1 y ninguno de más.
class Grafico_a_escala : public ::testing::TestWithParam<const comun::Descriptor_ventana*> {
protected:
    comun::Superficie& superficie() {
        return programa.ventana(*GetParam())->superficie(GetParam()->grafico);
    }
    // Corre la ventana s segundos de reloj virtual, en automático o cascada.
    void correr(std::int64_t ms) { programa.reloj().avanzar_hasta(programa.reloj().ahora() + ms); }

    void SetUp() override {
        programa.activar(*GetParam());
        if (GetParam() == &nivel::Descriptor_nivel) {
            programa.ventana(nivel::Descriptor_nivel)->opcion("Opcion_auto").seleccionar();
        } else {
            programa.ventana(ph::Descriptor_pH)->opcion("Opcion_cascada_esclavo").seleccionar();
            programa.ventana(ph::Descriptor_pH)->campo("Text2").fijar_texto("20");
            programa.ventana(ph::Descriptor_pH)->boton("Command1").pulsar();
        }
    }

    // Compara la imagen a escala entera s con la trama de 15 twips.
    static void Comparar(const Grafico& grafico, const comun::Superficie& superficie, int s,
                         int trazos_minimos) {
        const QImage& imagen = grafico.imagen();
        ASSERT_GE(imagen.width(), s * superficie.ancho_px());
        ASSERT_GE(imagen.height(), s * superficie.alto_px());
        const QRgb fondo = app::qt::Rgb_qt(superficie.declaracion().color);
        std::set<QRgb> colores_gruesos, colores_finos;
        int con_trazo = 0;
        for (int y = 0; y < superficie.alto_px(); ++y) {
            for (int x = 0; x < superficie.ancho_px(); ++x) {
                const QRgb grueso = app::qt::Rgb_qt(superficie.pixel(x, y));
                ASSERT_EQ(imagen.pixel(s * x + s - 1, s * y + s - 1), grueso) << x << "," << y;
                colores_gruesos.insert(grueso);
                con_trazo += grueso != fondo;
                // Ningún trazo donde no lo hay: lo que se ve en el bloque tiene
                // un píxel dibujado de la trama gruesa a un píxel de distancia (el
                // pincel fino se corre hasta tres cuartos de píxel; con esa
                // precisión asoma a veces un punto que en la gruesa tapó otro).
                for (int dy = 0; dy < s; ++dy) {
                    for (int dx = 0; dx < s; ++dx) {
                        const QRgb fino = imagen.pixel(s * x + dx, s * y + dy);
                        colores_finos.insert(fino);
                        if (fino == fondo || grueso != fondo) continue;
                        bool cerca = false;
                        for (int vy = std::max(0, y - 1); vy <= y; ++vy)
                            for (int vx = std::max(0, x - 1); vx <= x; ++vx)
                                cerca = cerca || app::qt::Rgb_qt(superficie.pixel(vx, vy)) != fondo;
                        ASSERT_TRUE(cerca) << x << "," << y;
                    }
                }
            }
        }
        EXPECT_EQ(colores_finos, colores_gruesos);
        EXPECT_GT(con_trazo, trazos_minimos);
    }

    app::Programa programa;
};

TEST_P(Grafico_a_escala, LosMismosTrazosQueAEscalaUno) {
    correr(20000);
    for (int s : {2, 3}) {
        SCOPED_TRACE(s);
        QWidget contenedor;
        Grafico grafico(superficie(), &contenedor);
        grafico.fijar_escala(s);
        Comparar(grafico, superficie(), s, 1000);  // rejilla y trazas
    }
}

// Puesta al día por regiones: lo que se dibuja después de crear la vista
// llega igual, tic a tic, también tras un borrado.
TEST_P(Grafico_a_escala, AlPonerseAlDiaSiguenLosMismosTrazos) {
    QWidget contenedor;
    Grafico grafico(superficie(), &contenedor);
    grafico.fijar_escala(2);
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        correr(3000);
        grafico.poner_al_dia();
    }
    superficie().borrar();
    correr(4000);
    grafico.poner_al_dia();
    // Tras el borrado la de nivel no vuelve a trazar su rejilla: solo las trazas.
    Comparar(grafico, superficie(), 2, 50);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Grafico_a_escala, ::testing::Values(&nivel::Descriptor_nivel, &ph::Descriptor_pH),
                         [](const auto& info) {
                             return std::string(info.param->nombre_en_guion);
                         });

// Globos de ayuda: todo campo de una línea y toda opción lleva el suyo.
TEST(Globos_de_ayuda, CadaCampoYCadaOpcionTieneElSuyo) {
    app::Programa programa;
    for (const comun::Descriptor_ventana* d : programa.registro()) {
        comun::Ventana& modelo = programa.activar(*d);  // cada planta del registro, cargada
        Area_cliente area(modelo);
        for (const comun::Declaracion& fila : modelo.tabla()) {
            if (fila.clase != comun::Clase_control::Campo && fila.clase != comun::Clase_control::Opcion)
                continue;
            SCOPED_TRACE(std::string(fila.nombre));
            EXPECT_FALSE(fila.ayuda.empty());
            auto* w = area.findChild<QWidget*>(Nombre(fila.nombre));
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->toolTip().isEmpty());
        }
    }
}

// El escritorio: menús "Ver" y "Ayuda", y el panel de indicadores que se
// pone al día con la vista (no con cada tic) y sigue un cambio de sintonía.
class Menus_ver_y_ayuda : public ::testing::Test {
protected:
    void SetUp() override { escritorio.al_terminar = [] {}; }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QAction* accion(QWidget& ventana, const char* texto) {
        for (QAction* a : ventana.findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8(texto)) return a;
        return nullptr;
    }
    QString valor(app::qt::Ventana_principal& v, const char* nombre) {
        auto* etiqueta = v.panel_indicadores()->findChild<QLabel*>(QString::fromUtf8(nombre));
        return etiqueta == nullptr ? QStringLiteral("?") : etiqueta->text();
    }
    double indicador(const comun::Descriptor_ventana& cual, std::string_view nombre) {
        for (const app::Valor_indicador& i : programa.indicadores(cual)->valores())
            if (i.nombre == nombre) return i.valor;
        return -1;
    }

    app::Programa programa;
    app::qt::Escritorio escritorio{programa};
};

TEST_F(Menus_ver_y_ayuda, EnCadaVentana) {
    for (const comun::Descriptor_ventana* d : programa.registro()) {
        escritorio.ir_a(*d);  // cada planta del registro, abierta
        app::qt::Ventana_principal* v = escritorio.ventana(*d);
        ASSERT_NE(v, nullptr);
        const QList<QAction*> menus = v->menuBar()->actions();
        ASSERT_EQ(menus.size(), 4);
        EXPECT_EQ(menus[1]->text(), "&Ver");
        EXPECT_EQ(menus[3]->text(), "A&yuda");
        QStringList ver;
        for (QAction* a : menus[1]->menu()->actions()) ver << a->text();
        EXPECT_EQ(ver, QStringList({QStringLiteral("&Indicadores del lazo"),
                                    QString::fromUtf8("&Análisis de corridas"),
                                    QString::fromUtf8("Asistente de &sintonía"),
                                    QString::fromUtf8("&Mapa de sintonía…"),
                                    QString::fromUtf8("&Tamaño original")}));
        std::vector<std::pair<QString, QKeySequence>> ayuda;
        for (QAction* a : menus[3]->menu()->actions())
            if (!a->isSeparator()) ayuda.emplace_back(a->text(), a->shortcut());
        const std::vector<std::pair<QString, QKeySequence>> esperadas = {
            {QString::fromUtf8("&Guía del simulador"), QKeySequence(Qt::Key_F1)},
            {QStringLiteral("&Acerca de"), QKeySequence()},
        };
        EXPECT_EQ(ayuda, esperadas);
    }
    const QString acerca = app::qt::Texto_acerca_de(programa.registro());
    // La versión y la licencia del programa, las de app/version.h.
    EXPECT_TRUE(acerca.contains(QStringLiteral("Versión ") + QString::fromUtf8(app::Version_programa)))
        << acerca.toStdString();
    EXPECT_TRUE(acerca.contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_TRUE(acerca.contains(QStringLiteral("GNU GPL versión 3 o posterior")));
    EXPECT_TRUE(acerca.contains(QStringLiteral("Simulador de lazos de control")));
    // Una entrada por ventana del registro.
    EXPECT_TRUE(acerca.contains(QStringLiteral("<b>Control de nivel</b>: un tanque cilíndrico")));
    EXPECT_TRUE(acerca.contains(QStringLiteral("<b>Control de pH</b>: una pileta")));
}

TEST_F(Menus_ver_y_ayuda, TamanoOriginalDesdeElMenu) {
    app::qt::Ventana_principal& v = *escritorio.ventana(nivel::Descriptor_nivel);
    QCoreApplication::processEvents();
    const double llena = v.area()->escala();
    accion(v, "Tamaño original")->trigger();
    EXPECT_DOUBLE_EQ(v.area()->escala(), 1.0);
    accion(v, "Tamaño original")->trigger();
    EXPECT_DOUBLE_EQ(v.area()->escala(), llena);
}

// Mientras los números del panel pasan de "0" y "—" a muchas cifras, ni el
// panel ni el diagrama de la ventana cambian de ancho ni de lugar.
TEST_F(Menus_ver_y_ayuda, ElPanelNoCambiaDeAnchoConSusNumeros) {
    escritorio.ir_a(ph::Descriptor_pH);
    app::qt::Ventana_principal& ph_v = *escritorio.ventana(ph::Descriptor_pH);
    ph_v.showNormal();
    ph_v.resize(1400, 800);
    accion(ph_v, "Indicadores del lazo")->trigger();
    escritorio.poner_al_dia();
    ASSERT_TRUE(prueba::Esperar_hasta([&] { return ph_v.panel_indicadores()->isVisible(); }));
    // El panel tan angosto como lo deja su contenido: ahí un número más
    // largo lo ensancharía.
    const auto asentar = [&] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    };
    ph_v.resizeDocks({ph_v.panel_indicadores()}, {1}, Qt::Horizontal);
    asentar();
    const int ancho_panel = ph_v.panel_indicadores()->width();
    const QRect diagrama = ph_v.lienzo()->geometry();
    const QString antes = valor(ph_v, "IAE_pH");

    comun::Ventana& ph = *programa.ventana(ph::Descriptor_pH);
    ph.opcion("Opcion_cascada_esclavo").seleccionar();
    ph.campo("SP_pH_efluente").fijar_texto("7.00");
    for (int i = 0; i < 400; ++i) ph.temporizador("Timer1").al_vencer();
    escritorio.poner_al_dia();
    asentar();
    ASSERT_NE(valor(ph_v, "IAE_pH"), antes);
    ASSERT_GT(valor(ph_v, "IAE_pH").size(), antes.size() + 3) << valor(ph_v, "IAE_pH").toStdString();
    EXPECT_EQ(ph_v.panel_indicadores()->width(), ancho_panel);
    EXPECT_EQ(ph_v.lienzo()->geometry(), diagrama);
}

TEST_F(Menus_ver_y_ayuda, ElPanelSigueLaCorridaAlRitmoDeLaVista) {
    app::qt::Ventana_principal& v = *escritorio.ventana(nivel::Descriptor_nivel);
    comun::Ventana& nivel = *programa.ventana(nivel::Descriptor_nivel);
    QAction* mostrar = accion(v, "Indicadores del lazo");
    ASSERT_NE(mostrar, nullptr);
    mostrar->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(v.panel_indicadores()->isVisible());
    EXPECT_EQ(valor(v, "IAE"), "0");

    nivel.opcion("Opcion_auto").seleccionar();
    nivel.campo("Setpoint").fijar_texto("70");
    for (int i = 0; i < 30; ++i) nivel.temporizador("Timer2").al_vencer();
    // Los tics no tocan el panel: espera a la puesta al día de la vista.
    EXPECT_EQ(valor(v, "IAE"), "0");
    escritorio.poner_al_dia();
    const double iae = indicador(nivel::Descriptor_nivel, "IAE");
    ASSERT_GT(iae, 0.0);
    EXPECT_EQ(valor(v, "IAE"), app::qt::Panel_indicadores::Texto_valor(iae));
    EXPECT_EQ(valor(v, "Recorrido_valvula"),
              app::qt::Panel_indicadores::Texto_valor(indicador(nivel::Descriptor_nivel, "Recorrido_valvula")));

    // Otra sintonía y RESET: otra corrida, y el panel la sigue.
    nivel.campo("Ganancia").fijar_texto("2");
    nivel.boton("RESET").pulsar();
    escritorio.poner_al_dia();
    EXPECT_EQ(valor(v, "IAE"), "0");
    for (int i = 0; i < 30; ++i) nivel.temporizador("Timer2").al_vencer();
    escritorio.poner_al_dia();
    EXPECT_EQ(valor(v, "IAE"), app::qt::Panel_indicadores::Texto_valor(indicador(nivel::Descriptor_nivel, "IAE")));
    EXPECT_NE(indicador(nivel::Descriptor_nivel, "IAE"), iae);
}

TEST(Texto_valor, SeisCifrasSignificativas) {
    using app::qt::Panel_indicadores;
    EXPECT_EQ(Panel_indicadores::Texto_valor(0), "0");
    EXPECT_EQ(Panel_indicadores::Texto_valor(1381.6916205258249), "1381.69");
    EXPECT_EQ(Panel_indicadores::Texto_valor(41049.424904081447), "41049.4");
    EXPECT_EQ(Panel_indicadores::Texto_valor(196.65000000000003), "196.65");
    EXPECT_EQ(Panel_indicadores::Texto_valor(0.00039654445053368916), "0.000396544");
    EXPECT_EQ(Panel_indicadores::Texto_valor(31), "31");
    EXPECT_EQ(Panel_indicadores::Texto_valor(1234567.8), "1234568");
    // Sin cambio de consigna y sin asentar.
    EXPECT_EQ(Panel_indicadores::Texto_valor(std::nan("")), QStringLiteral("—"));
    EXPECT_EQ(Panel_indicadores::Texto_valor(HUGE_VAL), QStringLiteral("∞"));
}

}  // namespace
}  // namespace prueba_gui
