// La vista "Ver > Análisis de corridas" sobre el programa de escritorio real,
// en la plataforma offscreen: las corridas que dejan dos RESET en su lista,
// superponer una archivada (gráfico y tabla), el cursor que lee la
// tendencia, la rueda, el arrastre y "Ver todo", la corrida en curso en
// vivo, los ejes de la ventana de pH, y las exportaciones: la figura en los
// tres formatos y el CSV en los dos dialectos con los mismos números, con el
// dialecto propuesto según el idioma y el último elegido.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/nucleo/tendencia/dialecto_csv.h"
#include "app/nucleo/tendencia/csv.h"
#include "app/nucleo/programa/programa.h"
#include "app/qt/menus/dialecto_csv.h"
#include "app/qt/menus/dialogos_archivo.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/paneles/indicadores.h"
#include "app/qt/analisis/vista.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/esperar_qt.h"
#include "tests/apoyo/texto.h"
#include "tests/apoyo/tics.h"
#include "tests/png_leido.h"

namespace {

using app::Dialecto_csv;
using app::qt::Escritorio;
using app::qt::Grafico_analisis;
using app::qt::Vista_analisis;
using comun::Descriptor_ventana;

const Descriptor_ventana& Nivel = nivel::Descriptor_nivel;
const Descriptor_ventana& Ph = ph::Descriptor_pH;

class Vista_de_analisis : public ::testing::Test {
protected:
    void SetUp() override {
        escritorio.al_terminar = [] {};
        QSettings().clear();
        escritorio.dialogos.guardar = [this](QWidget*, const QString&, const QString&, const QString& sugerido,
                                             const QString&) {
            sugeridos.push_back(sugerido.toStdString());
            return QString::fromStdString(respuesta);
        };
        escritorio.dialogos.guardar_csv = [this](QWidget*, const QString&, const QString&,
                                                 Dialecto_csv propuesto) {
            propuestos.push_back(propuesto);
            return app::qt::Eleccion_csv{QString::fromStdString(respuesta), elegido};
        };
        escritorio.dialogos.avisar = [this](QWidget*, const QString&, const QString& texto) {
            avisos.push_back(texto.toStdString());
        };
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        QSettings().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Tics(const Descriptor_ventana& d, int n) { prueba::Tics_de_proceso(*programa.ventana(d), d, n); }
    void Pulsar(const Descriptor_ventana& d, const char* boton) { programa.ventana(d)->boton(boton).pulsar(); }
    // Dos sintonías de nivel con RESET entre ellas y una tercera en curso.
    void Dos_sintonias() {
        comun::Ventana& v = *programa.ventana(Nivel);
        v.opcion("Opcion_auto").seleccionar();
        v.campo("Ganancia").fijar_texto("0.5");
        Tics(Nivel, 60);
        Pulsar(Nivel, "RESET");
        v.campo("Ganancia").fijar_texto("3");
        Tics(Nivel, 60);
        Pulsar(Nivel, "RESET");
        Tics(Nivel, 30);
    }
    // La vista de la ventana como la abre el usuario: "Ver > Análisis de corridas".
    Vista_analisis& Abrir(const Descriptor_ventana& d) {
        app::qt::Ventana_principal* v = escritorio.ventana(d);
        EXPECT_NE(v, nullptr);
        for (QAction* a : v->menuBar()->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8("Análisis de corridas")) a->trigger();
        Vista_analisis* vista = escritorio.analisis(d);
        EXPECT_NE(vista, nullptr);
        EXPECT_TRUE(vista->isVisible());
        QCoreApplication::processEvents();
        return *vista;
    }
    static void Mover(Grafico_analisis& g, QPointF p, Qt::MouseButtons botones = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, p, g.mapToGlobal(p), Qt::NoButton, botones, Qt::NoModifier);
        QCoreApplication::sendEvent(&g, &e);
    }
    static void Boton(Grafico_analisis& g, QEvent::Type tipo, QPointF p) {
        QMouseEvent e(tipo, p, g.mapToGlobal(p), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&g, &e);
    }
    static void Rueda(Grafico_analisis& g, QPointF p, int pasos) {
        QWheelEvent e(p, g.mapToGlobal(p), QPoint(), QPoint(0, 120 * pasos), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&g, &e);
    }
    static double Ancho(const figuras::Rango& r) { return r.hasta - r.desde; }

    app::Programa programa;
    Escritorio escritorio{programa};
    std::string respuesta;
    Dialecto_csv elegido = Dialecto_csv::Coma;
    std::vector<std::string> sugeridos, avisos;
    std::vector<Dialecto_csv> propuestos;
};

TEST_F(Vista_de_analisis, TrasDosResetListaLasCorridasYSuperponerUnaLaSumaAlGraficoYALaTabla) {
    Dos_sintonias();
    const auto& archivadas = programa.archivo(Nivel).corridas();
    ASSERT_EQ(archivadas.size(), 2u);
    Vista_analisis& vista = Abrir(Nivel);
    ASSERT_EQ(vista.lista_corridas().count(), 3);
    const QString arriba = vista.lista_corridas().item(0)->text();
    EXPECT_TRUE(arriba.contains(QStringLiteral(" · en curso"))) << arriba.toStdString();
    // Cada corrida de la lista nombra su sintonía al final: la en curso, la
    // de Ganancia "3" que le dejó Dos_sintonias.
    EXPECT_TRUE(arriba.endsWith(QStringLiteral(" · Kc 3 · TI 0.100 · TD 0.00"))) << arriba.toStdString();
    for (int i = 1; i <= 2; ++i) {
        const app::Corrida& c = archivadas[std::size_t(2 - i)];  // la más nueva, arriba
        const QString t = vista.lista_corridas().item(i)->text();
        EXPECT_TRUE(t.startsWith(QStringLiteral("Corrida %1 · ").arg(c.numero()))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral(" · reset · "))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(QString::fromStdString(" · " + app::Texto_sintonia_corrida(c)))) << t.toStdString();
        EXPECT_EQ(vista.lista_corridas().item(i)->checkState(), Qt::Unchecked);
    }

    // Sola, la en curso: sus seis variables, sólidas, y una columna en la tabla.
    Grafico_analisis& g = vista.grafico();
    ASSERT_TRUE(g.error().isEmpty()) << g.error().toStdString();
    EXPECT_FALSE(g.imagen().isNull());
    EXPECT_EQ(g.figura().series.size(), 6u);
    EXPECT_EQ(vista.tabla().columnCount(), 1);

    // La primera sintonía encima: las mismas variables con el mismo color y
    // otro trazo, y sus indicadores al lado en la tabla.
    const app::Corrida& primera = archivadas.front();
    vista.superponer(primera.numero(), true);
    EXPECT_EQ(vista.lista_corridas().item(2)->checkState(), Qt::Checked);
    ASSERT_EQ(vista.corridas_mostradas().size(), 2u);
    const figuras::Grafico_series f = g.figura();
    ASSERT_EQ(f.series.size(), 12u);
    for (std::size_t s = 0; s < 6; ++s) {
        EXPECT_EQ(f.series[s + 6].nombre, f.series[s].nombre);
        EXPECT_EQ(f.series[s + 6].color, f.series[s].color);
        EXPECT_NE(f.series[s + 6].trazo, f.series[s].trazo);
        EXPECT_EQ(f.series[s + 6].corrida, "corrida " + std::to_string(primera.numero()) + " (" +
                                               app::Texto_sintonia_corrida(primera) + ")");
    }
    EXPECT_NE(f.titulo.find("Control de nivel"), std::string::npos) << f.titulo;
    EXPECT_NE(f.titulo.find(std::to_string(primera.numero())), std::string::npos) << f.titulo;
    // La fecha de cada corrida en el subtítulo.
    EXPECT_NE(f.subtitulo.find(app::Texto_fecha_hora(primera.empezo()).substr(11)), std::string::npos)
        << f.subtitulo;

    app::qt::Tabla_corridas& tabla = vista.tabla();
    ASSERT_EQ(tabla.columnCount(), 2);
    EXPECT_EQ(tabla.horizontalHeaderItem(1)->text(), QStringLiteral("Corrida %1").arg(primera.numero()));
    const QString iae = QString::fromUtf8("IAE del nivel (% · s)");
    EXPECT_EQ(tabla.valor(iae, 1), app::qt::Panel_indicadores::Texto_valor(primera.indicador("IAE")));
    EXPECT_EQ(tabla.valor(iae, 0),
              app::qt::Panel_indicadores::Texto_valor(vista.corridas_mostradas()[0]->indicador("IAE")));
    EXPECT_NE(tabla.valor(iae, 0), tabla.valor(iae, 1));
    EXPECT_EQ(tabla.valor(QStringLiteral("Se cerró con"), 1), QStringLiteral("reset"));
    // Cada fila con palabras, ninguna con el nombre de guion de un control,
    // y ningún número con más de seis cifras significativas (la consigna
    // que en manual copia la medición trae quince).
    const QRegularExpression numero(QStringLiteral("\\d+\\.\\d+"));
    bool consigna = false;
    for (int f = 0; f < tabla.rowCount(); ++f) {
        const QString fila = tabla.verticalHeaderItem(f)->text();
        EXPECT_FALSE(fila.contains('_')) << fila.toStdString();
        consigna = consigna || fila.startsWith(QStringLiteral("Consigna"));
        for (int c = 0; c < tabla.columnCount(); ++c) {
            const QString celda = tabla.valor(fila, c);
            for (const QRegularExpressionMatch& m : numero.globalMatch(celda)) {
                QString cifras = m.captured().remove('.');
                while (cifras.startsWith('0')) cifras.remove(0, 1);
                EXPECT_LE(cifras.size(), 6) << fila.toStdString() << ": " << celda.toStdString();
            }
        }
    }
    EXPECT_TRUE(consigna);

    // Desmarcada, sale de todo.
    vista.superponer(primera.numero(), false);
    EXPECT_EQ(vista.corridas_mostradas().size(), 1u);
    EXPECT_EQ(g.figura().series.size(), 6u);
    EXPECT_EQ(tabla.columnCount(), 1);
}

TEST_F(Vista_de_analisis, ElCursorDaElValorDeLaTendenciaYLaRuedaYElArrastreMuevenElTiempo) {
    Dos_sintonias();
    Vista_analisis& vista = Abrir(Nivel);
    Grafico_analisis& g = vista.grafico();
    ASSERT_FALSE(g.imagen().isNull());
    const figuras::Caja area = g.composicion().area;
    const QPointF medio(area.x + area.ancho * 0.4, area.y + area.alto / 2);
    const QImage sin_cursor = g.imagen();
    Mover(g, medio);
    const std::vector<Grafico_analisis::Lectura> lecturas = g.lecturas();
    ASSERT_EQ(lecturas.size(), 6u);
    EXPECT_NE(g.imagen(), sin_cursor);  // la línea y los valores, dibujados

    // Cada valor es el de la fila de la tendencia más cercana al cursor.
    const app::Tendencia& t = *programa.tendencia(Nivel);
    const double cursor = *g.encuadre().cursor;
    for (const Grafico_analisis::Lectura& l : lecturas) {
        SCOPED_TRACE(l.serie);
        ASSERT_TRUE(l.valor.has_value());
        std::size_t fila = 0, columna = 0;
        for (std::size_t c = 0; c < t.columnas(); ++c)
            if (t.declaracion(c).nombre == l.serie) columna = c;
        for (std::size_t f = 0; f < t.filas(); ++f)
            if (std::fabs(t.valor(f, 0) - cursor) < std::fabs(t.valor(fila, 0) - cursor)) fila = f;
        ASSERT_NE(columna, 0u);
        EXPECT_EQ(l.valor->tiempo, t.valor(fila, 0));
        EXPECT_EQ(l.valor->valor, t.valor(fila, columna));
    }
    // Fuera del área de trazado no hay cursor.
    Mover(g, QPointF(area.x - 5, area.y - 5));
    EXPECT_FALSE(g.encuadre().cursor.has_value());
    EXPECT_TRUE(g.lecturas().empty());

    // La rueda acerca el tiempo alrededor del ratón.
    const figuras::Rango todo = g.composicion().tiempo.rango;
    Rueda(g, medio, 2);
    ASSERT_TRUE(g.encuadre().tiempo.has_value());
    const figuras::Rango cerca = *g.encuadre().tiempo;
    EXPECT_NEAR(Ancho(cerca), Ancho(todo) * 0.64, 1e-9);
    EXPECT_GT(cerca.desde, todo.desde);
    EXPECT_LT(cerca.hasta, todo.hasta);
    // Arrastrar a la derecha trae lo de antes: el tiempo visible retrocede.
    Boton(g, QEvent::MouseButtonPress, medio);
    Mover(g, medio + QPointF(area.ancho / 4, 0), Qt::LeftButton);
    Boton(g, QEvent::MouseButtonRelease, medio + QPointF(area.ancho / 4, 0));
    const figuras::Rango corrido = *g.encuadre().tiempo;
    EXPECT_NEAR(Ancho(corrido), Ancho(cerca), 1e-9);
    EXPECT_NEAR(cerca.desde - corrido.desde, Ancho(cerca) / 4, Ancho(cerca) * 0.01);
    // "Ver todo" vuelve a todo.
    g.ver_todo();
    EXPECT_FALSE(g.encuadre().tiempo.has_value());
    EXPECT_EQ(g.composicion().tiempo.rango.desde, todo.desde);
    EXPECT_EQ(g.composicion().tiempo.rango.hasta, todo.hasta);
}

TEST_F(Vista_de_analisis, LaCorridaEnCursoCreceEnVivoYUnResetLaArchiva) {
    Tics(Nivel, 20);
    Vista_analisis& vista = Abrir(Nivel);
    EXPECT_EQ(vista.corridas_mostradas()[0]->filas(), 20u);
    Tics(Nivel, 40);
    // La vista se pone al día con la interfaz, con un respiro de reloj de
    // pared entre dibujos: se espera a que lo nuevo esté dibujado.
    prueba::Esperar_hasta([&] {
        escritorio.poner_al_dia();
        return vista.corridas_mostradas()[0]->filas() == 60u &&
               vista.grafico().composicion().tiempo.rango.hasta == vista.corridas_mostradas()[0]->hasta_s();
    });
    EXPECT_EQ(vista.corridas_mostradas()[0]->filas(), 60u);
    EXPECT_EQ(vista.grafico().composicion().tiempo.rango.hasta, vista.corridas_mostradas()[0]->hasta_s());
    Pulsar(Nivel, "RESET");
    escritorio.poner_al_dia();
    EXPECT_EQ(vista.lista_corridas().count(), 2);
    EXPECT_EQ(vista.corridas_mostradas()[0]->filas(), 0u);
}

TEST_F(Vista_de_analisis, EnLaVentanaDePhCadaClaseDeVariableVaContraSuEjeRotulado) {
    escritorio.ir_a(Ph);
    QCoreApplication::processEvents();
    programa.ventana(Ph)->opcion("Opcion_cascada_esclavo").seleccionar();
    Tics(Ph, 40);
    Pulsar(Ph, "Command3");  // Cls
    Tics(Ph, 40);
    Vista_analisis& vista = Abrir(Ph);
    ASSERT_EQ(vista.lista_corridas().count(), 2);
    EXPECT_TRUE(vista.lista_corridas().item(1)->text().contains(QStringLiteral(" · cls · ")));
    const figuras::Grafico_series f = vista.grafico().figura();
    ASSERT_EQ(f.ejes.size(), 3u);
    EXPECT_EQ(f.ejes[0].rotulo, "pH");
    EXPECT_EQ(f.ejes[1].unidad, "l/s");
    EXPECT_EQ(f.ejes[2].unidad, "%");
    // Los rótulos de los tres ejes y la leyenda, compuestos en la pantalla.
    std::string textos;
    for (const figuras::Texto_colocado& t : vista.grafico().composicion().textos) textos += t.texto + "\n";
    for (const char* buscado : {"pH", "l/s", "%", "pH del efluente", "Flujo de neutralizante", "Tiempo"})
        EXPECT_NE(textos.find(buscado), std::string::npos) << buscado << " en\n" << textos;
    EXPECT_FALSE(vista.grafico().composicion().leyenda.ancho == 0);
}

// Cada variable de la lista se nombra como en la leyenda de la figura, con la
// misma forma de la unidad (m³/s); el CSV conserva la suya (m3/s).
TEST_F(Vista_de_analisis, LaListaDeVariablesDiceLaUnidadComoLaLeyenda) {
    for (const Descriptor_ventana* d : {&Nivel, &Ph}) {
        SCOPED_TRACE(std::string(d->nombre));
        escritorio.ir_a(*d);
        QCoreApplication::processEvents();
        Tics(*d, 20);
        Vista_analisis& vista = Abrir(*d);
        std::vector<std::string> leyenda;
        for (const figuras::Texto_colocado& t : vista.grafico().composicion().textos) leyenda.push_back(t.texto);
        ASSERT_EQ(std::size_t(vista.lista_variables().count()), d->tendencia.size() - 1);
        for (int i = 0; i < vista.lista_variables().count(); ++i) {
            const std::string texto = vista.lista_variables().item(i)->text().toStdString();
            EXPECT_TRUE(std::find(leyenda.begin(), leyenda.end(), texto) != leyenda.end()) << texto;
            EXPECT_EQ(texto.find("m3/s"), std::string::npos) << texto;
        }
    }
    ASSERT_NE(programa.tendencia(Nivel), nullptr);
    const std::string csv = app::Texto_csv(*programa.tendencia(Nivel));
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Tiempo (s),Nivel PV (%),Posición de la válvula (%),Consigna SP (%),"
              "Flujo de entrada (m3/s),Flujo de salida (m3/s),Salida OP (%)");
}

TEST_F(Vista_de_analisis, DesdeSuComienzoSuperponeCorridasQueEmpezaronEnOtroTiempoDeLaPlanta) {
    escritorio.ir_a(Ph);
    QCoreApplication::processEvents();
    Tics(Ph, 30);
    Pulsar(Ph, "Command3");  // Cls: el tiempo de la planta sigue
    Tics(Ph, 20);
    Vista_analisis& vista = Abrir(Ph);
    const app::Corrida& primera = programa.archivo(Ph).corridas().front();
    vista.superponer(primera.numero(), true);
    Grafico_analisis& g = vista.grafico();
    // Con el tiempo de la planta, una detrás de la otra.
    figuras::Grafico_series f = g.figura();
    ASSERT_EQ(f.series.size(), 12u);
    EXPECT_EQ(f.series[0].tiempos.front(), 31.0);
    EXPECT_EQ(f.series[6].tiempos.front(), 1.0);
    EXPECT_EQ(g.composicion().tiempo.rango.hasta, 50.0);

    vista.fijar_desde_el_comienzo(true);
    EXPECT_TRUE(vista.findChild<QCheckBox*>(QStringLiteral("Desde_su_comienzo"))->isChecked());
    f = g.figura();
    ASSERT_EQ(f.series.size(), 12u);
    // Las dos desde 0, con sus valores intactos, y el tiempo visible el de la más larga.
    const app::Corrida& en_curso = *vista.corridas_mostradas()[0];
    for (std::size_t s : {std::size_t{0}, std::size_t{6}}) {
        const app::Corrida& c = s == 0 ? en_curso : primera;
        ASSERT_EQ(f.series[s].tiempos.size(), c.filas());
        EXPECT_EQ(f.series[s].tiempos.front(), 0.0);
        EXPECT_EQ(f.series[s].tiempos.back(), c.hasta_s() - c.desde_s());
        EXPECT_EQ(f.series[s].valores.back(), c.valor(c.filas() - 1, 1));
    }
    EXPECT_EQ(g.composicion().tiempo.rango.hasta, 29.0);
    // El cursor lee cada corrida en su propio tiempo.
    const figuras::Caja area = g.composicion().area;
    Mover(g, QPointF(g.composicion().x_de_tiempo(10.0), area.y + area.alto / 2));
    const std::vector<Grafico_analisis::Lectura> l = g.lecturas();
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[0].valor->valor, en_curso.valor(10, 1));
    EXPECT_EQ(l[6].valor->valor, primera.valor(10, 1));
    // La tabla sigue con los tiempos de la planta.
    EXPECT_EQ(vista.tabla().valor(QStringLiteral("Tiempo (s)"), 1), QString::fromUtf8("1 – 30"));

    vista.fijar_desde_el_comienzo(false);
    EXPECT_EQ(g.figura().series[0].tiempos.front(), 31.0);
}

TEST_F(Vista_de_analisis, CerrarLaVentanaSeLlevaSuVistaPeroNoSusCorridas) {
    // Las activaciones pendientes de las ventanas, ya atendidas: cada una
    // cerraría la corrida de pH con "activacion".
    escritorio.ir_a(Ph);
    QCoreApplication::processEvents();
    Tics(Ph, 25);
    Abrir(Ph);
    // El usuario cierra la ventana de pH: su corrida se archiva como "cierre".
    escritorio.ventana(Ph)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(escritorio.analisis(Ph), nullptr);
    escritorio.poner_al_dia();  // sin la vista que se fue
    escritorio.ir_a(Ph);
    Tics(Ph, 5);
    Vista_analisis& vista = Abrir(Ph);
    ASSERT_EQ(vista.lista_corridas().count(), 2);
    EXPECT_TRUE(vista.lista_corridas().item(1)->text().contains(QStringLiteral(" · cierre · ")))
        << vista.lista_corridas().item(1)->text().toStdString();
    vista.superponer(programa.archivo(Ph).corridas().back().numero(), true);
    EXPECT_EQ(vista.tabla().columnCount(), 2);
    EXPECT_EQ(vista.tabla().valor(QStringLiteral("Se cerró con"), 1), QStringLiteral("cierre"));
}

TEST_F(Vista_de_analisis, ExportaLaFiguraEnLosTresFormatosYElCsvEnLosDosDialectosConLosMismosNumeros) {
    Dos_sintonias();
    Vista_analisis& vista = Abrir(Nivel);
    const app::Corrida& primera = programa.archivo(Nivel).corridas().front();
    vista.superponer(primera.numero(), true);
    prueba::Carpeta_temporal carpeta;

    respuesta = carpeta / "f.png";
    vista.exportar_figura();
    respuesta = carpeta / "f.svg";
    vista.exportar_figura();
    respuesta = carpeta / "f.pdf";
    vista.exportar_figura();
    ASSERT_TRUE(avisos.empty()) << avisos.front();
    EXPECT_EQ(sugeridos.front(), "analisis_nivel.png");
    const prueba::Png_leido png = prueba::Leer_png(prueba::Leer_archivo(carpeta / "f.png"));
    EXPECT_GE(png.ancho, 1600);
    EXPECT_GE(png.alto, 900);
    EXPECT_NE(prueba::Leer_archivo(carpeta / "f.svg").find("width=\"1600px\" height=\"900px\""), std::string::npos);
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "f.pdf").rfind("%PDF-", 0), 0u);

    // El CSV: la primera vez propone el del idioma; después, el último elegido.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    respuesta = carpeta / "planilla.csv";
    elegido = Dialecto_csv::Punto_y_coma;
    vista.exportar_csv();
    respuesta = carpeta / "comas.csv";
    elegido = Dialecto_csv::Coma;
    vista.exportar_csv();
    vista.exportar_csv();
    ASSERT_TRUE(avisos.empty()) << avisos.front();
    EXPECT_EQ(propuestos, (std::vector<Dialecto_csv>{Dialecto_csv::Punto_y_coma, Dialecto_csv::Punto_y_coma,
                                                     Dialecto_csv::Coma}));

    const std::vector<std::string> comas = prueba::Lineas(prueba::Leer_archivo(carpeta / "comas.csv"));
    const std::vector<std::string> planilla = prueba::Lineas(prueba::Leer_archivo(carpeta / "planilla.csv"));
    ASSERT_EQ(comas.size(), planilla.size());
    const std::size_t filas = vista.corridas_mostradas()[0]->filas() + primera.filas();
    ASSERT_EQ(comas.size(), 1 + filas);
    EXPECT_EQ(comas[0].rfind("Corrida,Tiempo (s),", 0), 0u) << comas[0];
    // Celda a celda, los mismos números leídos cada uno en su dialecto.
    auto celdas = [](const std::string& fila, char separador, char decimal) {
        std::vector<double> v;
        std::string celda;
        for (std::size_t i = 0; i <= fila.size(); ++i) {
            if (i == fila.size() || fila[i] == separador) {
                v.push_back(celda.empty() ? NAN : std::stod(celda));
                celda.clear();
            } else {
                celda += fila[i] == decimal ? '.' : fila[i];
            }
        }
        return v;
    };
    std::size_t decimales = 0;
    for (std::size_t f = 1; f < comas.size(); ++f) {
        const std::vector<double> a = celdas(comas[f], ',', '.'), b = celdas(planilla[f], ';', ',');
        ASSERT_EQ(a.size(), b.size()) << f;
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (std::isnan(a[k])) EXPECT_TRUE(std::isnan(b[k]));
            else EXPECT_EQ(a[k], b[k]) << "fila " << f << " columna " << k;
        }
        decimales += std::count(comas[f].begin(), comas[f].end(), '.');
    }
    EXPECT_GT(decimales, filas);
    // La última fila es la de la corrida superpuesta, con sus números.
    const std::vector<double> ultima = celdas(comas.back(), ',', '.');
    ASSERT_EQ(ultima.size(), 1 + primera.columnas());
    EXPECT_EQ(ultima[0], double(primera.numero()));
    for (std::size_t k = 0; k < primera.columnas(); ++k)
        EXPECT_EQ(ultima[1 + k], primera.valor(primera.filas() - 1, k)) << k;
}

// El diálogo de verdad (el de Qt, que es el que hay sin escritorio): el
// usuario escribe el nombre sin extensión y elige el tipo en la lista; el
// archivo sale con la extensión del tipo elegido y en ese formato.
TEST_F(Vista_de_analisis, LaFiguraSinExtensionSaleConLaDelTipoElegido) {
    Tics(Nivel, 30);
    Vista_analisis& vista = Abrir(Nivel);
    escritorio.dialogos.guardar = app::qt::Dialogos_del_escritorio().guardar;
    const struct {
        int tipo;  // en la lista del diálogo: PNG, SVG, PDF
        const char* extension;
        const char* comienzo;  // del archivo escrito
    } casos[] = {{0, "png", "\x89PNG"}, {1, "svg", "<?xml"}, {2, "pdf", "%PDF-"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.extension);
        prueba::Carpeta_temporal carpeta;
        const QString escrito = QString::fromStdString(carpeta / "figura");
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            auto* tipos = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* nombre = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(tipos, nullptr);
            ASSERT_NE(nombre, nullptr);
            visto = true;
            // Como el usuario: elige el tipo en la lista y escribe el nombre.
            tipos->setCurrentIndex(c.tipo);
            emit tipos->activated(c.tipo);
            emit tipos->textActivated(tipos->currentText());
            nombre->setText(escrito);
            QMetaObject::invokeMethod(dialogo, "accept");
        });
        vista.exportar_figura();
        EXPECT_TRUE(visto);
        ASSERT_TRUE(avisos.empty()) << avisos.front();
        EXPECT_EQ(carpeta.contenido(), std::vector<std::string>{std::string("figura.") + c.extension});
        EXPECT_EQ(prueba::Leer_archivo(carpeta / (std::string("figura.") + c.extension)).rfind(c.comienzo, 0), 0u);
    }
}

// El dialecto que corresponde a cada idioma: el de planilla donde los
// decimales se escriben con coma.
TEST(Dialecto_del_idioma, PuntoYComaDondeLaComaEsDecimal) {
    const struct {
        QLocale idioma;
        Dialecto_csv dialecto;
    } casos[] = {
        {QLocale(QLocale::Spanish, QLocale::Spain), Dialecto_csv::Punto_y_coma},
        {QLocale(QLocale::Spanish, QLocale::Argentina), Dialecto_csv::Punto_y_coma},
        {QLocale(QLocale::Spanish, QLocale::Mexico), Dialecto_csv::Coma},
        {QLocale(QLocale::English, QLocale::UnitedStates), Dialecto_csv::Coma},
        {QLocale(QLocale::German, QLocale::Germany), Dialecto_csv::Punto_y_coma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma.name().toStdString());
        EXPECT_EQ(app::qt::Dialecto_del_idioma(c.idioma), c.dialecto);
    }
}

}  // namespace
