// "Ver" > "Mapa de sintonía" sobre el programa de escritorio real: un
// barrido lanzado en medio de una corrida no cambia nada de las ventanas
// vivas, un clic escribe el par de la celda en los campos y el mapa se
// exporta.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/mapa/ventana.h"
#include "comun/controles.h"
#include "nivel/descriptor_nivel.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/revision.h"
#include "tests/apoyo/texto.h"

namespace prueba_gui {
namespace {

using app::qt::Escritorio;
using app::qt::Ventana_mapa;
using app::qt::Ventana_principal;
using namespace std::chrono_literals;

const comun::Descriptor_ventana& Nivel = nivel::Descriptor_nivel;

// Todo lo que se ve de una ventana: los controles, el registro de estado,
// los indicadores y cada píxel de sus superficies.
struct Foto {
    std::vector<std::string> controles;
    std::map<std::string, double> estado;
    std::vector<double> indicadores;
    std::vector<std::vector<std::uint32_t>> superficies;
    bool operator==(const Foto&) const = default;
};

Foto Fotografiar(app::Programa& programa) {
    Foto f;
    comun::Ventana& v = *programa.ventana(Nivel);
    const auto tabla = v.tabla();
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const comun::Control& c = v.control(i);
        switch (tabla[i].clase) {
            case comun::Clase_control::Campo:
                f.controles.push_back(std::string(tabla[i].nombre) + "=" +
                                      static_cast<const comun::Campo&>(c).texto());
                break;
            case comun::Clase_control::Opcion:
                f.controles.push_back(std::string(tabla[i].nombre) +
                                      (static_cast<const comun::Opcion&>(c).activa() ? "=1" : "=0"));
                break;
            case comun::Clase_control::Superficie:
                f.superficies.push_back(static_cast<const comun::Superficie&>(c).pixeles());
                break;
            default: break;
        }
    }
    f.estado = prueba::Valores_estado(v);
    for (const app::Valor_indicador& i : programa.indicadores(Nivel)->valores()) f.indicadores.push_back(i.valor);
    return f;
}

// El ratón que se mueve sobre la vista hasta ese punto.
void Mover_raton(QWidget& w, QPoint punto) {
    QMouseEvent mover(QEvent::MouseMove, QPointF(punto), w.mapToGlobal(QPointF(punto)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &mover);
}

class Mapa_de_sintonia : public ::testing::Test {
protected:
    void SetUp() override { escritorio.arrancar(); }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Pasa ms de pared despertando al planificador cada milisegundo.
    void esperar_pared(std::chrono::milliseconds ms) {
        for (auto i = 0ms; i < ms; i += 1ms) {
            pared += 1ms;
            escritorio.planificador().despertar();
        }
        QCoreApplication::processEvents();
    }
    Ventana_principal& principal() { return *escritorio.ventana(Nivel); }
    // El mapa desde el menú, con un mapa pequeño y una prueba corta.
    Ventana_mapa& abrir_mapa() {
        for (QAction* a : principal().menuBar()->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8("Mapa de sintonía…")) a->trigger();
        Ventana_mapa* m = principal().mapa();
        EXPECT_NE(m, nullptr);
        m->n_x->setValue(3);
        m->n_y->setValue(2);
        m->previo->setValue(20);
        m->duracion->setValue(60);
        return *m;
    }
    // Lo que hace el usuario antes: ganancia 1, automático, consigna 60.
    void empezar_corrida() {
        comun::Ventana& v = *programa.ventana(Nivel);
        v.campo("Ganancia").fijar_texto("1");
        v.opcion("Opcion_auto").seleccionar();
        v.campo("Setpoint").fijar_texto("60");
    }

    app::Programa programa;
    std::chrono::nanoseconds pared{0};
    Escritorio escritorio{programa, [this] { return pared; }};
};

// La corrida dorada: la misma corrida con un barrido lanzado y terminado en
// el medio y sin él deja la ventana viva igual, valor por valor y píxel por píxel.
TEST(Mapa_sin_efecto, UnBarridoEnElMedioNoCambiaLaCorridaViva) {
    const auto correr = [](bool con_barrido) {
        app::Programa programa;
        std::chrono::nanoseconds pared{0};
        Escritorio escritorio{programa, [&] { return pared; }};
        escritorio.arrancar();
        const auto esperar = [&](std::chrono::milliseconds ms) {
            for (auto i = 0ms; i < ms; i += 1ms) {
                pared += 1ms;
                escritorio.planificador().despertar();
            }
            QCoreApplication::processEvents();
        };
        comun::Ventana& v = *programa.ventana(Nivel);
        v.campo("Ganancia").fijar_texto("1");
        v.opcion("Opcion_auto").seleccionar();
        v.campo("Setpoint").fijar_texto("60");
        esperar(3000ms);
        if (con_barrido) {
            Ventana_mapa* m = escritorio.ventana(Nivel)->abrir_mapa();
            m->n_x->setValue(3);
            m->n_y->setValue(2);
            m->duracion->setValue(60);
            EXPECT_TRUE(m->correr()) << m->mensaje().toStdString();
            // La corrida viva sigue mientras el barrido corre en su hilo.
            esperar(2000ms);
            m->esperar();
            EXPECT_TRUE(m->preparado() != nullptr) << m->mensaje().toStdString();
            // Mover el ratón sobre el mapa tampoco toca nada.
            Mover_raton(m->vista(), m->vista().rect().center());
        } else {
            esperar(2000ms);
        }
        esperar(3000ms);
        escritorio.poner_al_dia();
        return Fotografiar(programa);
    };
    const Foto sin = correr(false);
    const Foto con = correr(true);
    EXPECT_GT(sin.estado.at("Tiempo_simulado"), 30.0);
    EXPECT_EQ(sin.controles, con.controles);
    EXPECT_EQ(sin.estado, con.estado);
    EXPECT_EQ(sin.indicadores.size(), con.indicadores.size());
    for (std::size_t i = 0; i < sin.indicadores.size(); ++i)
        EXPECT_TRUE(sin.indicadores[i] == con.indicadores[i] ||
                    (std::isnan(sin.indicadores[i]) && std::isnan(con.indicadores[i])))
            << i;
    EXPECT_TRUE(sin.superficies == con.superficies);
}

TEST_F(Mapa_de_sintonia, PorOmisionGananciaPorTiempoIntegralDelLazo) {
    Ventana_mapa& m = abrir_mapa();
    EXPECT_EQ(m.campo_x->currentText(), "Ganancia proporcional del controlador");
    // Los rótulos se leen como palabras; el dato es el nombre del control.
    EXPECT_EQ(m.campo_y->currentText(), "Tiempo integral");
    EXPECT_EQ(m.campo_y->currentData().toString(), "Tiempo_integral");
    EXPECT_TRUE(m.con_consigna->isChecked());
    EXPECT_TRUE(m.con_carga->isEnabled());  // el lazo de nivel tiene carga
    EXPECT_EQ(m.indicador->currentData().toString(), "IAE");
    // Diez valores redondos hasta unas ocho veces la ganancia de la ventana (0.1).
    EXPECT_EQ(m.desde_x->text(), "0.1");
    EXPECT_EQ(m.hasta_x->text(), "1");
}

TEST_F(Mapa_de_sintonia, ElClicEscribeElParDeLaCeldaEnLosCampos) {
    empezar_corrida();
    esperar_pared(1000ms);
    Ventana_mapa& m = abrir_mapa();
    m.resize(900, 900);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    ASSERT_TRUE(m.correr()) << m.mensaje().toStdString();
    m.esperar();
    ASSERT_NE(m.preparado(), nullptr);
    ASSERT_TRUE(m.vista().error().isEmpty()) << m.vista().error().toStdString();
    const figuras::Composicion_mapa& c = m.vista().composicion();
    ASSERT_EQ(c.columnas, 3u);
    ASSERT_EQ(c.filas, 2u);
    ASSERT_TRUE(c.mejor);

    // El ratón sobre una celda muestra su par y su valor.
    const figuras::Celda celda{2, 0};
    const figuras::Caja caja = c.caja_de(celda);
    const QPoint centro(int(caja.x + caja.ancho / 2), int(caja.y + caja.alto / 2));
    Mover_raton(m.vista(), centro);
    const app::Par_sintonia par = app::Par_de(m.prueba(), *m.preparado(), celda);
    EXPECT_TRUE(m.bajo_el_raton->text().contains(QString::fromStdString(par.texto_x)))
        << m.bajo_el_raton->text().toStdString();
    EXPECT_TRUE(m.bajo_el_raton->text().contains(QStringLiteral("IAE del nivel = ")));

    QTest::mouseClick(&m.vista(), Qt::LeftButton, {}, centro);
    comun::Ventana& v = *programa.ventana(Nivel);
    EXPECT_EQ(v.campo("Ganancia").texto(), par.texto_x);
    EXPECT_EQ(v.campo("Tiempo_integral").texto(), par.texto_y);
    // Con la ganancia en 1 el eje va de 1 a 10: la tercera columna es la última.
    EXPECT_EQ(par.texto_x, "10");
    // La vista del campo muestra el texto nuevo, como si se hubiera tecleado.
    auto* ganancia = principal().findChild<QLineEdit*>(QStringLiteral("Ganancia"));
    ASSERT_NE(ganancia, nullptr);
    EXPECT_EQ(ganancia->text(), QString::fromStdString(par.texto_x));
}

TEST_F(Mapa_de_sintonia, ExportaPngSvgYCsv) {
    Ventana_mapa& m = abrir_mapa();
    QString error;
    EXPECT_FALSE(m.exportar(QStringLiteral("/tmp/no.png"), error));
    ASSERT_TRUE(m.correr());
    m.esperar();
    prueba::Carpeta_temporal carpeta;
    for (const char* nombre : {"mapa.png", "mapa.svg", "mapa.csv", "mapa.guion"})
        EXPECT_TRUE(m.exportar(QString::fromStdString(carpeta / nombre), error)) << error.toStdString();
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "mapa.png").substr(1, 3), "PNG");
    EXPECT_NE(prueba::Leer_archivo(carpeta / "mapa.svg").find("<svg"), std::string::npos);
    const std::vector<std::string> csv = prueba::Lineas(prueba::Leer_archivo(carpeta / "mapa.csv"));
    ASSERT_EQ(csv.size(), 7u);
    EXPECT_EQ(csv[0], "Ganancia,Tiempo_integral,IAE,codigo");
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "mapa.guion"), m.preparado()->texto);
}

TEST_F(Mapa_de_sintonia, UnaPruebaMalaLoDiceYNoCorreYElMapaAnteriorQueda) {
    Ventana_mapa& m = abrir_mapa();
    ASSERT_TRUE(m.correr());
    m.esperar();
    ASSERT_NE(m.preparado(), nullptr);
    const std::string anterior = m.preparado()->texto;
    m.con_consigna->setChecked(false);
    EXPECT_FALSE(m.correr());
    EXPECT_FALSE(m.corriendo());
    EXPECT_TRUE(m.estado->text().contains(QString::fromUtf8("escalón")));
    ASSERT_NE(m.preparado(), nullptr);
    EXPECT_EQ(m.preparado()->texto, anterior);
    EXPECT_TRUE(m.exportar_csv->isEnabled());
}

TEST_F(Mapa_de_sintonia, CancelarDejaElMapaAnterior) {
    // Corridas largas: el límite de tiempo de la ventana las deja correr enteras.
    programa.ventana(Nivel)->campo("Limite_tiempo").fijar_texto("100000");
    Ventana_mapa& m = abrir_mapa();
    m.n_x->setValue(20);
    m.n_y->setValue(20);
    m.duracion->setValue(50000);
    // Sin mapa antes: cancelado, sigue sin mapa.
    ASSERT_TRUE(m.correr());
    m.cancelar();
    m.esperar();
    EXPECT_EQ(m.preparado(), nullptr);
    EXPECT_FALSE(m.exportar_csv->isEnabled());
    EXPECT_TRUE(m.boton_correr->isEnabled());
    // Con un mapa de 3 × 2 terminado, el cancelado no lo pisa.
    m.n_x->setValue(3);
    m.n_y->setValue(2);
    m.duracion->setValue(60);
    ASSERT_TRUE(m.correr());
    m.esperar();
    ASSERT_NE(m.preparado(), nullptr);
    const std::string hecho = m.preparado()->texto;
    m.n_x->setValue(20);
    m.n_y->setValue(20);
    m.duracion->setValue(50000);
    ASSERT_TRUE(m.correr());
    m.cancelar();
    m.esperar();
    ASSERT_NE(m.preparado(), nullptr);
    EXPECT_EQ(m.preparado()->texto, hecho);
    EXPECT_EQ(m.preparado()->plantilla.variantes(), 6u);
    EXPECT_TRUE(m.exportar_csv->isEnabled());
}

}  // namespace
}  // namespace prueba_gui
