// El menú "Archivo" del programa de escritorio, con diálogos de prueba que
// responden una ruta fija y anotan los avisos.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/programa/programa.h"
#include "app/qt/controles/grafico.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/menus/mnemonicos.h"
#include "app/qt/paneles/practica.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/esperar_qt.h"
#include "tests/apoyo/texto.h"

namespace {

using app::qt::Escritorio;
using app::qt::Ventana_principal;

class Menu_archivo : public ::testing::Test {
protected:
    void SetUp() override {
        escritorio.al_terminar = [this] { ++terminado; };
        escritorio.dialogos.abrir = [this](QWidget*, const QString& titulo, const QString&) {
            titulos.push_back(titulo);
            return respuesta;
        };
        escritorio.dialogos.guardar = [this](QWidget*, const QString& titulo, const QString&,
                                             const QString& sugerido, const QString& sufijo) {
            titulos.push_back(titulo);
            sugeridos.push_back(sugerido + "|" + sufijo);
            return respuesta;
        };
        escritorio.dialogos.avisar = [this](QWidget*, const QString&, const QString& texto) {
            avisos.push_back(texto.toStdString());
        };
        // El CSV con el diálogo de guardar de arriba, en el dialecto de siempre.
        escritorio.dialogos.guardar_csv = nullptr;
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QMenu* menu_archivo(Ventana_principal& v) {
        const QList<QAction*> menus = v.menuBar()->actions();
        return menus.isEmpty() ? nullptr : menus[0]->menu();
    }
    // Elige la entrada del menú "Archivo" de la ventana, como un clic.
    void elegir(const comun::Descriptor_ventana& cual, const char* texto) {
        Ventana_principal* v = escritorio.ventana(cual);
        ASSERT_NE(v, nullptr);
        QMenu* menu = menu_archivo(*v);
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8(texto)) {
                a->trigger();
                return;
            }
        }
        ADD_FAILURE() << "sin entrada " << texto;
    }
    void responder(const std::string& ruta) { respuesta = QString::fromStdString(ruta); }

    app::Programa programa;
    Escritorio escritorio{programa};
    prueba::Carpeta_temporal carpeta;
    QString respuesta;
    std::vector<QString> titulos, sugeridos;
    std::vector<std::string> avisos;
    int terminado = 0;
};

TEST_F(Menu_archivo, EstaAntesDelMenuVentanaEnCadaVentanaConSusAtajos) {
    for (const comun::Descriptor_ventana* cual : programa.registro()) {
        escritorio.ir_a(*cual);  // cada planta del registro, abierta
        Ventana_principal* v = escritorio.ventana(*cual);
        ASSERT_NE(v, nullptr);
        const QList<QAction*> menus = v->menuBar()->actions();
        ASSERT_EQ(menus.size(), 4);
        EXPECT_EQ(menus[0]->text(), "&Archivo");
        EXPECT_EQ(menus[2]->text(), "Ve&ntana");
        std::vector<std::pair<QString, QKeySequence>> entradas;
        for (QAction* a : menus[0]->menu()->actions())
            if (!a->isSeparator()) entradas.emplace_back(a->text(), a->shortcut());
        const std::vector<std::pair<QString, QKeySequence>> esperadas = {
            {QString::fromUtf8("&Abrir práctica…"), QKeySequence(QKeySequence::Open)},
            {QString::fromUtf8("Prácticas de e&jemplo"), QKeySequence()},
            {QString::fromUtf8("&Guardar práctica…"), QKeySequence(QKeySequence::Save)},
            {QString::fromUtf8("&Exportar tendencia (CSV)…"), QKeySequence("Ctrl+E")},
            {QString::fromUtf8("Guardar gráfico (&PNG)…"), QKeySequence("Ctrl+G")},
            {QString::fromUtf8("Guardar gráfico a escala &1:1 (PNG)…"), QKeySequence()},
            {QString::fromUtf8("&Salir"), QKeySequence(QKeySequence::Quit)},
        };
        EXPECT_EQ(entradas, esperadas);
    }
}

TEST_F(Menu_archivo, GuardarYAbrirUnaPracticaDevuelveLosTextosALaVentana) {
    programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").fijar_texto("0.75");
    programa.ventana(nivel::Descriptor_nivel)->opcion("Opcion_auto").seleccionar();
    const std::string ruta = carpeta / "clase.guion";
    responder(ruta);
    elegir(nivel::Descriptor_nivel, "Guardar práctica…");
    EXPECT_TRUE(avisos.empty());
    ASSERT_EQ(sugeridos.size(), 1u);
    EXPECT_EQ(sugeridos[0], "practica.guion|guion");
    std::string esperado, error;
    ASSERT_TRUE(app::Texto_practica(programa, esperado, error));
    EXPECT_EQ(prueba::Leer_archivo(ruta), esperado);

    programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").fijar_texto("9");
    programa.ventana(nivel::Descriptor_nivel)->opcion("Opcion_manual").seleccionar();
    elegir(nivel::Descriptor_nivel, "Abrir práctica…");
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").texto(), "0.75");
    EXPECT_TRUE(programa.ventana(nivel::Descriptor_nivel)->opcion("Opcion_auto").activa());
    // La vista ya lo muestra.
    auto* ganancia = escritorio.ventana(nivel::Descriptor_nivel)->findChild<QLineEdit*>("Ganancia");
    ASSERT_NE(ganancia, nullptr);
    EXPECT_EQ(ganancia->text(), "0.75");
}

TEST_F(Menu_archivo, UnaPracticaQueCargaLaOtraVentanaLaAbreYLaTraeAlFrente) {
    const std::string ruta = carpeta / "ph.guion";
    prueba::Escribir_archivo(ruta, "ventana ph\nescribir Text2 \"250\"\n");
    responder(ruta);
    elegir(nivel::Descriptor_nivel, "Abrir práctica…");
    EXPECT_TRUE(avisos.empty());
    ASSERT_NE(escritorio.ventana(ph::Descriptor_pH), nullptr);
    EXPECT_EQ(programa.activa(), programa.ventana(ph::Descriptor_pH));
    EXPECT_EQ(programa.ventana(ph::Descriptor_pH)->campo("Text2").texto(), "250");
}

TEST_F(Menu_archivo, UnaPracticaQueNoValeAvisaConLaLineaYNoCambiaNada) {
    const std::string ruta = carpeta / "mala.guion";
    prueba::Escribir_archivo(ruta, "escribir Ganancia \"5\"\nclic RUN\n");
    responder(ruta);
    elegir(nivel::Descriptor_nivel, "Abrir práctica…");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("línea 2: "), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[0].find("No se cambió nada"), std::string::npos);
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").texto(), "0.100");
}

// Una FIFO sin quien escriba: el aviso llega enseguida (el hilo de la
// interfaz no queda esperando) y nada cambia. Si la lectura esperara, la
// prueba no terminaría.
TEST_F(Menu_archivo, UnaPracticaSobreUnaFifoSeRechazaSinDetenerLaInterfaz) {
    const std::string ruta = carpeta / "tubo.guion";
    ASSERT_EQ(::mkfifo(ruta.c_str(), 0644), 0);
    responder(ruta);
    elegir(nivel::Descriptor_nivel, "Abrir práctica…");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("es una tubería con nombre (FIFO)"), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[0].find("No se cambió nada"), std::string::npos);
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").texto(), "0.100");
}

TEST_F(Menu_archivo, ExportaLaTendenciaYElGraficoDeSuVentana) {
    for (int i = 0; i < 10; ++i) programa.ventana(nivel::Descriptor_nivel)->temporizador("Timer2").al_vencer();
    responder(carpeta / "t.csv");
    elegir(nivel::Descriptor_nivel, "Exportar tendencia (CSV)…");
    responder(carpeta / "g.png");
    elegir(nivel::Descriptor_nivel, "Guardar gráfico (PNG)…");
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(sugeridos, (std::vector<QString>{"tendencia_nivel.csv|csv", "grafico_nivel.png|png"}));
    EXPECT_EQ(prueba::Lineas(prueba::Leer_archivo(carpeta / "t.csv")).size(), 11u);
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "g.png").substr(1, 3), "PNG");
}

// "Guardar gráfico (PNG)" guarda lo que se ve: la ventana agrandada, el
// gráfico al tamaño y con los píxeles de la pantalla; "a escala 1:1", la
// trama de la ventana, del tamaño de su diseño.
TEST_F(Menu_archivo, ElGraficoSeGuardaComoSeVeOAEscalaUno) {
    for (int i = 0; i < 40; ++i) programa.ventana(nivel::Descriptor_nivel)->temporizador("Timer2").al_vencer();
    Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
    ASSERT_NE(v, nullptr);
    v->showNormal();
    v->resize(2 * v->area()->tamano_natural() + QSize(0, 60));
    ASSERT_TRUE(prueba::Esperar_hasta([&] { return v->area()->escala() > 1.5; }));
    const std::string_view nombre = nivel::Descriptor_nivel.grafico;
    auto* grafico = v->area()->findChild<app::qt::Grafico*>(
        QString::fromUtf8(nombre.data(), qsizetype(nombre.size())));
    ASSERT_NE(grafico, nullptr);

    responder(carpeta / "como_se_ve.png");
    elegir(nivel::Descriptor_nivel, "Guardar gráfico (PNG)…");
    responder(carpeta / "uno_a_uno.png");
    elegir(nivel::Descriptor_nivel, "Guardar gráfico a escala 1:1 (PNG)…");
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(titulos, (std::vector<QString>{QString::fromUtf8("Guardar gráfico (PNG)"),
                                             QString::fromUtf8("Guardar gráfico a escala 1:1 (PNG)")}));

    const QImage visto(QString::fromStdString(carpeta / "como_se_ve.png"));
    const QImage trama(QString::fromStdString(carpeta / "uno_a_uno.png"));
    const comun::Superficie& s = programa.ventana(nivel::Descriptor_nivel)->superficie(nombre);
    EXPECT_EQ(visto.size(), grafico->size() * grafico->devicePixelRatioF());
    EXPECT_GT(visto.width(), 3 * s.ancho_px() / 2);
    EXPECT_EQ(trama.size(), QSize(s.ancho_px(), s.alto_px()));
    // Píxel a píxel lo que pinta el gráfico en la pantalla.
    const QImage pantalla = grafico->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pantalla.size(), visto.size());
    int distintos = 0;
    for (int y = 0; y < visto.height(); ++y)
        for (int x = 0; x < visto.width(); ++x)
            distintos += (visto.pixel(x, y) & 0xFFFFFF) != (pantalla.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(distintos, 0);
}

// Cada título de la barra y cada entrada de cada menú (también las prácticas
// de ejemplo, que se arman al abrirse) tienen su letra, distinta de las de
// sus vecinos: Alt+letra llega a cada una sin ambigüedad.
TEST_F(Menu_archivo, CadaMenuTieneLetrasPropiasEnCadaVentana) {
    escritorio.carpeta_practicas = QStringLiteral(PRACTICAS_CONSTRUIDAS);
    const auto revisar = [](const QList<QAction*>& acciones, const std::string& donde) {
        QSet<QChar> vistas;
        for (QAction* a : acciones) {
            if (a->isSeparator()) continue;
            const QChar c = app::qt::Letra_mnemonica(a->text());
            EXPECT_FALSE(c.isNull()) << donde << ": " << a->text().toStdString();
            EXPECT_FALSE(vistas.contains(c)) << donde << ": " << a->text().toStdString();
            vistas.insert(c);
        }
    };
    for (const comun::Descriptor_ventana* cual : programa.registro()) {
        escritorio.ir_a(*cual);  // cada planta del registro, abierta
        Ventana_principal* v = escritorio.ventana(*cual);
        ASSERT_NE(v, nullptr);
        revisar(v->menuBar()->actions(), "barra");
        for (QAction* m : v->menuBar()->actions()) {
            revisar(m->menu()->actions(), m->text().toStdString());
            for (QAction* a : m->menu()->actions()) {
                if (a->menu() == nullptr) continue;
                emit a->menu()->aboutToShow();  // como al abrirlo
                ASSERT_GE(a->menu()->actions().size(), 3);
                revisar(a->menu()->actions(), a->text().toStdString());
            }
        }
    }
}

TEST_F(Menu_archivo, UnaRutaQueNoSePuedeEscribirSeAvisaYCancelarNoHaceNada) {
    responder(carpeta / "no_existe/t.csv");
    elegir(nivel::Descriptor_nivel, "Exportar tendencia (CSV)…");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("no se puede escribir"), std::string::npos) << avisos[0];

    responder("");
    for (const char* e : {"Abrir práctica…", "Guardar práctica…", "Exportar tendencia (CSV)…",
                          "Guardar gráfico (PNG)…"})
        elegir(nivel::Descriptor_nivel, e);
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(carpeta.contenido().empty());
}

TEST_F(Menu_archivo, SalirTerminaElPrograma) {
    elegir(nivel::Descriptor_nivel, "Salir");
    EXPECT_EQ(terminado, 1);
}

}  // namespace

// --- Atajos con el foco en un campo y prácticas de ejemplo ---------------------

namespace {

class Menu_archivo_atajos : public Menu_archivo {
protected:
    // La ventana de nivel activa y el foco en un campo, como al arrancar.
    QLineEdit* foco_en_un_campo() {
        Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v));
        auto* campo = v->findChild<QLineEdit*>(QStringLiteral("Ganancia"));
        campo->setFocus();
        campo->setCursorPosition(1);
        return campo;
    }
};

// Una caja de texto que pide para sí Ctrl+E, como la de Qt en X11 (allí
// lleva el cursor al final de la línea). La plataforma offscreen de las
// pruebas usa otras teclas de edición: esta la reemplaza.
class Campo_que_pide_ctrl_e : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int pedidas = 0;

protected:
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::ShortcutOverride) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->key() == Qt::Key_E && tecla->modifiers() == Qt::ControlModifier) {
                ++pedidas;
                evento->accept();
                return true;
            }
        }
        return QLineEdit::event(evento);
    }
};

TEST_F(Menu_archivo_atajos, CtrlEExportaAunqueElCampoConElFocoLaPida) {
    QLineEdit* campo = foco_en_un_campo();
    ASSERT_NE(campo, nullptr);
    auto* goloso = new Campo_que_pide_ctrl_e(campo->parentWidget());
    goloso->show();
    goloso->setFocus();
    ASSERT_TRUE(goloso->hasFocus());
    responder("");
    QTest::keyClick(goloso, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(titulos, std::vector<QString>{QStringLiteral("Exportar tendencia (CSV)")});
    EXPECT_EQ(goloso->pedidas, 0);  // ni se le preguntó: la tecla es de un atajo
    delete goloso;
}

TEST_F(Menu_archivo_atajos, LosAtajosGananAUnCampoConElFoco) {
    QLineEdit* campo = foco_en_un_campo();
    ASSERT_NE(campo, nullptr);
    ASSERT_TRUE(campo->hasFocus());
    responder("");  // cada diálogo se cancela
    // Ctrl+E, que en una caja de texto llevaría el cursor al final, y los demás.
    QTest::keyClick(campo, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(titulos, (std::vector<QString>{QStringLiteral("Exportar tendencia (CSV)"),
                                             QString::fromUtf8("Guardar gráfico (PNG)"),
                                             QString::fromUtf8("Abrir práctica"),
                                             QString::fromUtf8("Guardar práctica")}));
    EXPECT_EQ(campo->cursorPosition(), 1);
    EXPECT_EQ(campo->text(), "0.100");
    // Ctrl+0, del menú Ver, también.
    Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
    const double escala = v->area()->escala();
    QTest::keyClick(campo, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(v->area()->escala(), 1.0);
    EXPECT_NE(escala, 1.0);
    // Lo que no es un atajo sigue siendo del campo: Ctrl+A selecciona el texto.
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(campo->selectedText(), "0.100");
}

QMenu* Submenu_practicas(Ventana_principal& v) {
    const QList<QAction*> menus = v.menuBar()->actions();
    for (QAction* a : menus[0]->menu()->actions())
        if (a->menu() != nullptr && a->text().remove(QLatin1Char('&')) == QString::fromUtf8("Prácticas de ejemplo")) return a->menu();
    return nullptr;
}

TEST_F(Menu_archivo_atajos, LasPracticasDeEjemploSeAbrenDesdeElMenu) {
    escritorio.carpeta_practicas = QStringLiteral(PRACTICAS_CONSTRUIDAS);
    QMenu* practicas = Submenu_practicas(*escritorio.ventana(nivel::Descriptor_nivel));
    ASSERT_NE(practicas, nullptr);
    emit practicas->aboutToShow();  // como al abrirlo
    QStringList titulos_menu;
    for (QAction* a : practicas->actions()) titulos_menu << a->text();
    // Cada una con su letra, la inicial libre de una de sus palabras.
    EXPECT_EQ(titulos_menu, QStringList({QString::fromUtf8("&Sintonía del lazo de nivel"),
                                         QString::fromUtf8("La &cascada de pH"),
                                         QString::fromUtf8("Stiction y &banda muerta de la válvula")}));
    // Cada una se abre sin aviso; la de pH carga su ventana y la deja activa.
    practicas->actions()[0]->trigger();
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel)->campo("Limite_tiempo").texto(), "600");
    practicas->actions()[1]->trigger();
    EXPECT_TRUE(avisos.empty());
    ASSERT_NE(escritorio.ventana(ph::Descriptor_pH), nullptr);
    EXPECT_EQ(programa.activa(), programa.ventana(ph::Descriptor_pH));
    EXPECT_EQ(programa.ventana(ph::Descriptor_pH)->campo("Text2").texto(), "10");
    QMenu* de_ph = Submenu_practicas(*escritorio.ventana(ph::Descriptor_pH));
    ASSERT_NE(de_ph, nullptr);
    emit de_ph->aboutToShow();
    de_ph->actions()[2]->trigger();
    EXPECT_TRUE(avisos.empty()) << avisos[0];
    EXPECT_EQ(programa.activa(), programa.ventana(nivel::Descriptor_nivel));
    EXPECT_TRUE(programa.ventana(nivel::Descriptor_nivel)->opcion("Opcion_auto").activa());
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel)->campo("Stiction").texto(), "3.00");
}

// Al abrir una práctica, su cabecera (qué hacer, qué mirar) queda en un panel
// al costado de su ventana, con los renglones del comentario juntados en
// párrafos; una práctica sin cabecera cierra el panel.
TEST_F(Menu_archivo, LaPracticaAbiertaMuestraSusInstruccionesAlCostado) {
    const std::string ruta = carpeta / "clase.guion";
    prueba::Escribir_archivo(ruta, "\xEF\xBB\xBF# Clase del martes\n#\n# Qu\xC3\xA9 hacer:\n"
                                   "#  1. Pulse RESET y\n#     despu\xC3\xA9s RUN.\n#  2. Mire el nivel.\n"
                                   "ventana nivel\n# esto ya no es cabecera\nescribir Ganancia \"0.7\"\n");
    responder(ruta);
    elegir(nivel::Descriptor_nivel, "Abrir práctica…");
    ASSERT_TRUE(avisos.empty()) << avisos[0];
    Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
    app::qt::Panel_practica* panel = v->panel_practica();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(v->dockWidgetArea(panel), Qt::RightDockWidgetArea);
    const QStringList parrafos = panel->texto().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(parrafos, QStringList({QStringLiteral("Clase del martes"), QString::fromUtf8("Qué hacer:"),
                                     QString::fromUtf8("1. Pulse RESET y después RUN."),
                                     QStringLiteral("2. Mire el nivel.")}));

    prueba::Escribir_archivo(ruta, "ventana nivel\nescribir Ganancia \"0.8\"\n");
    elegir(nivel::Descriptor_nivel, "Abrir práctica…");
    EXPECT_EQ(programa.ventana(nivel::Descriptor_nivel)->campo("Ganancia").texto(), "0.8");
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(Menu_archivo_atajos, SinPracticasElSubmenuLoDiceYUnaQueNoValeSeAvisa) {
    escritorio.carpeta_practicas = QString::fromStdString(carpeta.ruta());
    QMenu* practicas = Submenu_practicas(*escritorio.ventana(nivel::Descriptor_nivel));
    ASSERT_NE(practicas, nullptr);
    emit practicas->aboutToShow();
    ASSERT_EQ(practicas->actions().size(), 1);
    EXPECT_FALSE(practicas->actions()[0]->isEnabled());

    // Una práctica rota en la carpeta: se avisa con la línea y no se cambia nada.
    prueba::Escribir_archivo(carpeta / "rota.guion", "# Rota\nventana nivel\nclic RUN\n");
    emit practicas->aboutToShow();
    ASSERT_EQ(practicas->actions().size(), 1);
    EXPECT_EQ(practicas->actions()[0]->text(), "&Rota");
    practicas->actions()[0]->trigger();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("línea 3: "), std::string::npos) << avisos[0];
}

}  // namespace
