// El programa de escritorio entero sobre el Programa real: ventanas
// maximizadas con su título y su menú, lugares de la tabla, el menú que
// carga la otra ventana, Activate al pasar de una a otra y el cierre.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <chrono>
#include <cmath>
#include <string_view>

#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/escritorio.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/apoyo/esperar_qt.h"

namespace prueba_gui {
namespace {

using app::qt::Escritorio;
using app::qt::Ventana_principal;
using namespace std::chrono_literals;

class De_escritorio : public ::testing::Test {
protected:
    void SetUp() override {
        escritorio.al_terminar = [this] { ++terminado; };
        escritorio.arrancar();
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAction* accion(Ventana_principal& ventana, const char* texto) {
        for (QAction* a : ventana.menuBar()->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8(texto)) return a;
        return nullptr;
    }
    // Activa la ventana como lo haría un clic del usuario sobre ella.
    bool activar(QWidget& w) {
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }
    // Pasa ms de pared despertando al planificador cada milisegundo.
    void esperar_pared(std::chrono::milliseconds ms) {
        for (auto i = 0ms; i < ms; i += 1ms) {
            pared += 1ms;
            escritorio.planificador().despertar();
        }
    }

    app::Programa programa;
    std::chrono::nanoseconds pared{0};
    Escritorio escritorio{programa, [this] { return pared; }};
    int terminado = 0;
};

TEST_F(De_escritorio, AbreVentanaNivelMaximizadaConSuTituloYSuMenu) {
    Ventana_principal* nivel = escritorio.ventana(nivel::Descriptor_nivel);
    ASSERT_NE(nivel, nullptr);
    EXPECT_EQ(escritorio.ventana(ph::Descriptor_pH), nullptr);
    EXPECT_EQ(nivel->windowTitle(), "Control de nivel en tanque vertical");
    EXPECT_TRUE(nivel->isVisible());
    EXPECT_TRUE(nivel->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(nivel->size(), nivel->screen()->availableGeometry().size());

    const QList<QAction*> menus = nivel->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "&Archivo");
    EXPECT_EQ(menus[1]->text(), "&Ver");
    EXPECT_EQ(menus[2]->text(), "Ve&ntana");
    EXPECT_EQ(menus[3]->text(), "A&yuda");
    // Una entrada por planta del registro, en su orden; las dos primeras son
    // las del simulador.
    const QList<QAction*> entradas = menus[2]->menu()->actions();
    ASSERT_EQ(entradas.size(), qsizetype(programa.registro().size()));
    EXPECT_EQ(entradas[0]->text(), "&Control de nivel");
    EXPECT_EQ(entradas[1]->text(), QString::fromUtf8("Control de &pH"));
    // La marca está en la ventana propia.
    EXPECT_TRUE(entradas[0]->isChecked());
    for (qsizetype i = 1; i < entradas.size(); ++i) EXPECT_FALSE(entradas[i]->isChecked()) << i;

    // Los twips se miden desde el área cliente, que empieza bajo la barra.
    QWidget* area = nivel->area();
    ASSERT_NE(area, nullptr);
    EXPECT_GE(area->mapTo(nivel, QPoint(0, 0)).y(), nivel->menuBar()->geometry().bottom() + 1);
}

// Cada control con widget de las ventanas reales, en el lugar que da su fila.
void Comprobar_lugares(comun::Ventana& modelo, QWidget& area) {
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    for (const comun::Declaracion& d : modelo.tabla()) {
        if (d.clase == comun::Clase_control::Temporizador || d.clase == comun::Clase_control::Linea)
            continue;
        SCOPED_TRACE(std::string(d.nombre.empty() ? d.texto : d.nombre));
        QWidget* w = nullptr;
        if (!d.nombre.empty()) {
            w = area.findChild<QWidget*>(QString::fromUtf8(d.nombre.data(), qsizetype(d.nombre.size())));
        } else if (d.clase == comun::Clase_control::Etiqueta) {
            const QString texto = QString::fromUtf8(d.texto.data(), qsizetype(d.texto.size()));
            const QString marco = QString::fromUtf8(d.marco.data(), qsizetype(d.marco.size()));
            for (QLabel* e : area.findChildren<QLabel*>()) {
                const QString padre = e->parentWidget() == &area ? QString() : e->parentWidget()->objectName();
                if (e->text() == texto && padre == marco && e->pos() == QPoint(px(d.x), px(d.y))) w = e;
            }
        } else {
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(px(d.x), px(d.y)));
        const bool crece = d.clase == comun::Clase_control::Etiqueta ||
                           d.clase == comun::Clase_control::Opcion;
        if (!crece && d.clase != comun::Clase_control::Figura) {
            EXPECT_EQ(w->size(), QSize(px(d.x + d.ancho) - px(d.x), px(d.y + d.alto) - px(d.y)));
        }
        if (!d.ayuda.empty()) {
            EXPECT_EQ(QTextDocumentFragment::fromHtml(w->toolTip()).toPlainText(),
                      QString::fromUtf8(d.ayuda.data(), qsizetype(d.ayuda.size())));
        }
        if (!d.marco.empty()) {
            EXPECT_EQ(w->parentWidget()->objectName(),
                      QString::fromUtf8(d.marco.data(), qsizetype(d.marco.size())));
        }
    }
}

TEST_F(De_escritorio, LosControlesDeLasDosVentanasEstanEnSusLugares) {
    // A 15 twips por píxel ("Ver" > "Tamaño original"); la ventana maximizada
    // escala su diagrama.
    escritorio.ventana(nivel::Descriptor_nivel)->lienzo()->fijar_tamano_original(true);
    Comprobar_lugares(*programa.ventana(nivel::Descriptor_nivel), *escritorio.ventana(nivel::Descriptor_nivel)->area());
    escritorio.ir_a(ph::Descriptor_pH);
    escritorio.ventana(ph::Descriptor_pH)->lienzo()->fijar_tamano_original(true);
    Comprobar_lugares(*programa.ventana(ph::Descriptor_pH), *escritorio.ventana(ph::Descriptor_pH)->area());
}

TEST_F(De_escritorio, ElMenuCargaVentanaPHLaActivaYSusTemporizadoresCorren) {
    Ventana_principal* nivel = escritorio.ventana(nivel::Descriptor_nivel);
    esperar_pared(500ms);
    ASSERT_EQ(programa.reloj().ahora(), 500);
    accion(*nivel, "Control de pH")->trigger();

    ASSERT_NE(programa.ventana(ph::Descriptor_pH), nullptr);
    Ventana_principal* ph = escritorio.ventana(ph::Descriptor_pH);
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(ph->windowTitle(), QString::fromUtf8("Simulación control de pH"));
    EXPECT_TRUE(ph->isVisible());
    EXPECT_TRUE(ph->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(programa.activa(), programa.ventana(ph::Descriptor_pH));

    // Cargada en 500 ms, con 240 y 720 ms: en 1220 ms ya vencieron 3 y 1.
    int t1 = 0, t2 = 0;
    programa.ventana(ph::Descriptor_pH)->temporizador("Timer1").al_vencer = [&t1] { ++t1; };
    programa.ventana(ph::Descriptor_pH)->temporizador("Timer2").al_vencer = [&t2] { ++t2; };
    esperar_pared(720ms);
    EXPECT_EQ(t1, 3);
    EXPECT_EQ(t2, 1);

    // Elegirla otra vez no la vuelve a cargar.
    comun::Ventana* misma = programa.ventana(ph::Descriptor_pH);
    accion(*nivel, "Control de pH")->trigger();
    EXPECT_EQ(programa.ventana(ph::Descriptor_pH), misma);
    EXPECT_EQ(escritorio.ventana(ph::Descriptor_pH), ph);
}

TEST_F(De_escritorio, ActivateAlPasarDeUnaVentanaALaOtraYNoAlVolverDeUnDialogo) {
    // La inicialización de Activate de las dos ventanas empieza borrando su
    // gráfico: el eco de dibujos cuenta así cada Activate (el reloj de pared
    // de la prueba está quieto, no corre ningún tic).
    int activates = 0;
    programa.registro_dibujos().salida = [&activates](std::string_view linea) {
        if (linea.size() >= 4 && linea.substr(linea.size() - 4) == " Cls") ++activates;
    };
    Ventana_principal* nivel = escritorio.ventana(nivel::Descriptor_nivel);
    ASSERT_TRUE(activar(*nivel));
    EXPECT_EQ(programa.activa(), programa.ventana(nivel::Descriptor_nivel));
    EXPECT_EQ(activates, 0);  // la primera ya corrió al arrancar el programa

    escritorio.ir_a(ph::Descriptor_pH);
    Ventana_principal* ph = escritorio.ventana(ph::Descriptor_pH);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ph));
    EXPECT_EQ(programa.activa(), programa.ventana(ph::Descriptor_pH));
    EXPECT_EQ(activates, 1);

    ASSERT_TRUE(activar(*nivel));  // el usuario vuelve a la ventana de nivel
    EXPECT_EQ(programa.activa(), programa.ventana(nivel::Descriptor_nivel));
    EXPECT_EQ(activates, 2);

    // Un diálogo del programa sobre la ventana de nivel: al cerrarlo, la
    // ventana vuelve a estar activa pero no corre Activate.
    QDialog dialogo(nivel);
    dialogo.show();
    ASSERT_TRUE(activar(dialogo));
    EXPECT_EQ(programa.activa(), programa.ventana(nivel::Descriptor_nivel));
    dialogo.close();
    ASSERT_TRUE(activar(*nivel));
    EXPECT_EQ(programa.activa(), programa.ventana(nivel::Descriptor_nivel));
    EXPECT_EQ(activates, 2);

    ASSERT_TRUE(activar(*ph));
    EXPECT_EQ(programa.activa(), programa.ventana(ph::Descriptor_pH));
    EXPECT_EQ(activates, 3);
    programa.registro_dibujos().salida = nullptr;
}

TEST_F(De_escritorio, CerrarVentanaPHLaDescargaYElMenuLaCargaDeNuevo) {
    escritorio.ir_a(ph::Descriptor_pH);
    comun::Ventana* primera = programa.ventana(ph::Descriptor_pH);
    ASSERT_NE(primera, nullptr);
    int tics_ph = 0;
    primera->temporizador("Timer1").al_vencer = [&tics_ph] { ++tics_ph; };

    escritorio.ventana(ph::Descriptor_pH)->close();
    EXPECT_EQ(programa.ventana(ph::Descriptor_pH), nullptr);
    EXPECT_EQ(escritorio.ventana(ph::Descriptor_pH), nullptr);
    EXPECT_EQ(terminado, 0);
    esperar_pared(1000ms);  // sus temporizadores ya no existen
    EXPECT_EQ(tics_ph, 0);
    EXPECT_EQ(programa.reloj().ahora(), 1000);

    accion(*escritorio.ventana(nivel::Descriptor_nivel), "Control de pH")->trigger();
    ASSERT_NE(escritorio.ventana(ph::Descriptor_pH), nullptr);
    EXPECT_EQ(programa.activa(), programa.ventana(ph::Descriptor_pH));
    // Recién cargada: su primer vencimiento es 240 ms después de ahora.
    EXPECT_EQ(programa.ventana(ph::Descriptor_pH)->temporizador("Timer1").vencimiento(), 1240);
}

TEST_F(De_escritorio, CerrarLaUltimaVentanaTerminaElPrograma) {
    escritorio.ir_a(ph::Descriptor_pH);
    escritorio.ventana(nivel::Descriptor_nivel)->close();
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel), nullptr);
    EXPECT_EQ(terminado, 0);  // queda la de pH
    // Desde la de pH se vuelve a cargar la de nivel.
    accion(*escritorio.ventana(ph::Descriptor_pH), "Control de nivel")->trigger();
    ASSERT_NE(programa.ventana(nivel::Descriptor_nivel), nullptr);
    escritorio.ventana(ph::Descriptor_pH)->close();
    EXPECT_EQ(terminado, 0);
    escritorio.ventana(nivel::Descriptor_nivel)->close();
    EXPECT_EQ(terminado, 1);
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel), nullptr);
    EXPECT_EQ(programa.ventana(ph::Descriptor_pH), nullptr);
}

TEST_F(De_escritorio, LaPuestaAlDiaPeriodicaLlevaElModeloALaVista) {
    // Cualquier campo de la ventana de nivel sirve; si la tabla aún no tiene
    // campos no hay nada que mirar.
    comun::Ventana& modelo = *programa.ventana(nivel::Descriptor_nivel);
    for (std::size_t i = 0; i < modelo.tabla().size(); ++i) {
        if (modelo.tabla()[i].clase != comun::Clase_control::Campo) continue;
        auto& campo = static_cast<comun::Campo&>(modelo.control(i));
        const QString nombre = QString::fromUtf8(campo.nombre().data(), qsizetype(campo.nombre().size()));
        auto* edit = escritorio.ventana(nivel::Descriptor_nivel)->area()->findChild<QLineEdit*>(nombre);
        ASSERT_NE(edit, nullptr);
        campo.fijar_texto("prueba 123");
        // Sin llamar a poner_al_dia: la trae el refresco periódico del escritorio.
        prueba::Esperar_hasta([&] { return edit->text() == "prueba 123"; });
        EXPECT_EQ(edit->text(), "prueba 123");
        return;
    }
    FAIL() << "Ventana_nivel no declara ningún campo";
}

}  // namespace
}  // namespace prueba_gui
