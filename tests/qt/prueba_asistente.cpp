// El asistente de sintonía en el escritorio, como lo usaría un estudiante en
// la ventana de nivel: la prueba escalón guiada hasta que la medición se
// asienta, el modelo con su curva, la verificación y la verificada tecleada
// en los campos. Con SIMULADOR_CAPTURA=archivo.png guarda además la ventana
// con el panel (la captura de docs/).
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "app/nucleo/asistente/tecleo.h"
#include "app/nucleo/tendencia/csv.h"
#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/guion/ordenes_control.h"
#include "app/nucleo/programa/programa.h"
#include "app/qt/paneles/curva_modelo.h"
#include "app/qt/paneles/respuestas_candidatas.h"
#include "app/qt/escritorio/escritorio.h"
#include "nivel/descriptor_nivel.h"

namespace prueba_gui {
namespace {

// Mientras la verificación corre en su hilo, la ventana viva sigue: un tic de
// proceso (1 s) por vuelta, con la interfaz atendiendo sus eventos (el
// temporizador del panel que la mira), hasta tics_maximos; después solo se
// espera a que termine. Así los tics vivos no dependen de lo rápida que sea la
// máquina: son tics_maximos si la verificación tarda, menos si termina antes,
// y al menos uno (el panel recién se entera de que terminó al atender sus
// eventos, en la primera vuelta). Devuelve los tics vivos que pasaron.
int Esperar_verificacion(app::qt::Panel_asistente& panel, app::Programa& programa,
                         app::qt::Escritorio& escritorio, int tics_maximos = 1 << 30) {
    int tics = 0;
    while (panel.verificando()) {
        if (tics < tics_maximos) {
            app::Esperar(programa.reloj(), 1000);
            ++tics;
        }
        escritorio.poner_al_dia();
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return tics;
}

// Una corrida de nivel con un escalón hecho a mano y el modelo del panel
// identificado sobre ella: OP de 30 a 50 % en manual.
void Escalon_e_identificacion(app::Programa& programa, app::qt::Panel_asistente& panel) {
    comun::Ventana& nivel = *programa.ventana(nivel::Descriptor_nivel);
    app::Teclear(nivel, {app::Tecleo::Escribir("Limite_tiempo", "5000"),
                         app::Tecleo::Escribir("OP_controlador", "30"),
                         app::Tecleo::Pulsar("RESET"), app::Tecleo::Pulsar("RUN")});
    app::Esperar(programa.reloj(), 300000);
    app::Teclear(nivel, {app::Tecleo::Escribir("OP_controlador", "50")});
    app::Esperar(programa.reloj(), 400000);
    panel.identificar();
}

// Lo que deja la corrida viva: la tendencia entera y los campos.
std::string Huella(app::Programa& programa) {
    comun::Ventana& nivel = *programa.ventana(nivel::Descriptor_nivel);
    std::string h = app::Texto_csv(*programa.tendencia(nivel::Descriptor_nivel));
    for (const char* campo : {"Ganancia", "Tiempo_integral", "Tiempo_derivativo", "OP_controlador", "Setpoint"})
        h += std::string(campo) + "=" + nivel.campo(campo).texto() + "\n";
    return h;
}

TEST(Asistente_de_sintonia, DelEscalonALaVerificadaAplicada) {
    app::Programa programa;
    app::qt::Escritorio escritorio{programa};
    app::qt::Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
    ASSERT_NE(v, nullptr);
    app::qt::Panel_asistente* panel = v->panel_asistente();
    ASSERT_NE(panel, nullptr);
    panel->show();

    comun::Ventana& nivel = *programa.ventana(nivel::Descriptor_nivel);
    app::Teclear(nivel, {app::Tecleo::Escribir("Limite_tiempo", "5000"),
                         app::Tecleo::Escribir("OP_controlador", "30"),
                         app::Tecleo::Pulsar("RESET"), app::Tecleo::Pulsar("RUN")});
    app::Esperar(programa.reloj(), 300000);

    panel->findChild<QDoubleSpinBox*>("Tamano_escalon")->setValue(20.0);
    panel->dar_escalon();
    EXPECT_EQ(nivel.campo("OP_controlador").texto(), "50");
    EXPECT_TRUE(nivel.opcion("Opcion_manual").activa());
    auto* progreso = panel->findChild<QProgressBar*>();
    ASSERT_NE(progreso, nullptr);
    for (int i = 0; i < 600 && progreso->value() < 1000; ++i) {
        app::Esperar(programa.reloj(), 1000);
        escritorio.poner_al_dia();
    }
    EXPECT_EQ(progreso->value(), 1000);

    panel->identificar();
    ASSERT_TRUE(panel->identificacion().has_value())
        << panel->findChild<QLabel*>("Modelo")->text().toStdString();
    EXPECT_LT(panel->identificacion()->ajuste.modelo.K, 0.0);
    EXPECT_TRUE(panel->findChild<QLabel*>("Modelo")->text().contains("r² = 0.9"));

    // La robustez sobre el modelo está en la tabla desde antes de verificar:
    // una Ms por fila, con aviso donde pasa de 2 o el lazo del modelo es
    // inestable (en el tanque por omisión, SIMC con λ = θ y Ziegler–Nichols).
    auto* tabla = panel->findChild<QTableWidget*>("Candidatas");
    ASSERT_NE(tabla, nullptr);
    const int ms = tabla->columnCount() - 1;
    ASSERT_EQ(tabla->horizontalHeaderItem(ms)->text(), "Ms");
    // Todas las candidatas a la vista, sin barra vertical.
    QApplication::processEvents();
    ASSERT_GT(tabla->rowCount(), 6);
    int filas = 0;
    for (int f = 0; f < tabla->rowCount(); ++f) filas += tabla->rowHeight(f);
    EXPECT_GE(tabla->viewport()->height(), filas);
    int avisos = 0;
    for (int f = 0; f < tabla->rowCount(); ++f) {
        const QString texto = tabla->item(f, ms)->text();
        ASSERT_FALSE(texto.isEmpty()) << f;
        const bool aviso = texto.contains("⚠") || texto == "inestable";
        avisos += aviso;
        if (!aviso) {
            EXPECT_LE(texto.toDouble(), 2.0) << texto.toStdString();
        } else if (texto != "inestable") {
            EXPECT_GT(texto.chopped(2).toDouble(), 2.0);
        }
    }
    EXPECT_GT(avisos, 0);
    EXPECT_LT(avisos, tabla->rowCount());

    const std::string antes = nivel.campo("Ganancia").texto();
    panel->verificar();
    Esperar_verificacion(*panel, programa, escritorio);
    ASSERT_TRUE(panel->verificacion().has_value());
    const app::Verificacion& ver = *panel->verificacion();
    EXPECT_FALSE(panel->findChild<QLabel*>("Conclusion")->text().isEmpty());
    // Las respuestas de las que corrieron, superpuestas, cada una con su regla y su sintonía.
    const auto* respuestas = panel->findChild<app::qt::Respuestas_candidatas*>("Respuestas_candidatas");
    ASSERT_NE(respuestas, nullptr);
    std::size_t corrieron = 0;
    for (const app::Indices_candidato& r : ver.indices) corrieron += r.corrio;
    ASSERT_EQ(respuestas->respuestas().size(), corrieron);
    EXPECT_TRUE(respuestas->respuestas().back().titulo.startsWith("Sintonía actual · Kc "))
        << respuestas->respuestas().back().titulo.toStdString();
    panel->aplicar_verificada();
    if (ver.elegido) {
        const app::Candidato& c = ver.candidatos[*ver.elegido];
        EXPECT_EQ(nivel.campo("Ganancia").texto(), c.kc);
        EXPECT_EQ(nivel.campo("Tiempo_integral").texto(), c.ti);
        EXPECT_EQ(nivel.campo("Tiempo_derivativo").texto(), c.td);
        EXPECT_LT(ver.indices[*ver.elegido].iae, ver.indices[ver.actual].iae);
    } else {
        EXPECT_EQ(nivel.campo("Ganancia").texto(), antes);
    }

    // El modelo a mano: con θ cinco segundos mayor, Ziegler–Nichols PID da
    // Kc = 1,2·τ/(|K|·θ), la verificación anterior se descarta y el modelo
    // dice que no es el del ajuste (ni tiene su incertidumbre).
    const sintonia::Modelo_fopdt ajustado = panel->identificacion()->ajuste.modelo;
    EXPECT_TRUE(panel->findChild<QLabel*>("Modelo")->text().contains(" ± "));
    panel->usar_modelo(ajustado.K, ajustado.tau, ajustado.theta + 5.0);
    EXPECT_TRUE(panel->modelo_a_mano());
    EXPECT_FALSE(panel->verificacion().has_value());
    const QString texto_modelo = panel->findChild<QLabel*>("Modelo")->text();
    EXPECT_TRUE(texto_modelo.contains("Modelo editado a mano")) << texto_modelo.toStdString();
    EXPECT_FALSE(texto_modelo.contains(" ± "));
    bool vista_zn = false;
    for (int f = 0; f < tabla->rowCount(); ++f) {
        if (tabla->item(f, 0)->text() != "Ziegler–Nichols (PID)") continue;
        const double kc = 1.2 * ajustado.tau / (std::fabs(ajustado.K) * (ajustado.theta + 5.0));
        EXPECT_NEAR(tabla->item(f, 1)->text().toDouble(), kc, 0.005 * kc);
        vista_zn = true;
    }
    EXPECT_TRUE(vista_zn);
    panel->usar_modelo(ajustado.K, ajustado.tau, ajustado.theta);
    EXPECT_FALSE(panel->modelo_a_mano());

    // «Probar esta sintonía» archiva cada escenario de la prueba de la
    // primera fila con su regla y su sintonía, y el panel dice qué números.
    const std::vector<std::uint64_t> probadas = panel->probar_fila(0);
    ASSERT_FALSE(probadas.empty()) << panel->findChild<QLabel*>("Probada")->text().toStdString();
    const app::Corrida* probada = programa.archivo(nivel::Descriptor_nivel).buscar(probadas.front());
    ASSERT_NE(probada, nullptr);
    EXPECT_EQ(probada->como(), app::Como_prueba);
    EXPECT_TRUE(QString::fromStdString(probada->etiqueta())
                    .startsWith(tabla->item(0, 0)->text() + " · Kc " + tabla->item(0, 1)->text() +
                                " · TI " + tabla->item(0, 2)->text() + " · TD " +
                                tabla->item(0, 3)->text() + " · "))
        << probada->etiqueta();
    EXPECT_TRUE(panel->findChild<QLabel*>("Probada")->text().contains(
        QStringLiteral("de la %1 a la %2").arg(probadas.front()).arg(probadas.back())));
    EXPECT_TRUE(panel->findChild<QLabel*>("Modelo")->text().contains(" ± "));

    escritorio.poner_al_dia();
    if (const char* ruta = std::getenv("SIMULADOR_CAPTURA")) {
        v->showNormal();
        v->resize(1700, 1250);
        v->resizeDocks({panel}, {680}, Qt::Horizontal);
        QApplication::processEvents();
        // Desde el modelo: la curva sobre los datos, las candidatas y la conclusión.
        if (auto* area = panel->findChild<QScrollArea*>()) {
            area->ensureWidgetVisible(panel->findChild<QLabel*>("Conclusion"), 0, 40);
            area->ensureWidgetVisible(panel->findChild<QLabel*>("Modelo"), 0, 10);
        }
        QApplication::processEvents();
        QByteArray png;
        QBuffer bufer(&png);
        bufer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(v->grab().save(&bufer, "PNG"));
        std::string error;
        EXPECT_TRUE(app::Escribir_archivo_entero(ruta, std::string_view(png.constData(), std::size_t(png.size())), error))
            << error;
    }
}

// Un escalón hecho a mano en el tanque grande con la válvula rápida, sin la
// prueba guiada: con el tramo sin escribir se identifica la corrida entera
// y el escalón se encuentra en la salida; marcado a mano, también.
TEST(Asistente_de_sintonia, EscalonHechoAMano) {
    app::Programa programa;
    app::qt::Escritorio escritorio{programa};
    app::qt::Panel_asistente* panel =
        escritorio.ventana(nivel::Descriptor_nivel)->panel_asistente();
    panel->show();
    comun::Ventana& nivel = *programa.ventana(nivel::Descriptor_nivel);
    app::Teclear(nivel, {app::Tecleo::Escribir("Diametro_tanque", "6.00"),
                         app::Tecleo::Escribir("Tiempo_de_reaccion", "5.00"),
                         app::Tecleo::Escribir("Limite_tiempo", "5000"),
                         app::Tecleo::Escribir("OP_controlador", "30"),
                         app::Tecleo::Pulsar("RESET"), app::Tecleo::Pulsar("RUN")});
    app::Esperar(programa.reloj(), 400000);
    app::Teclear(nivel, {app::Tecleo::Escribir("OP_controlador", "50")});
    app::Esperar(programa.reloj(), 400000);

    panel->identificar();
    ASSERT_TRUE(panel->identificacion().has_value())
        << panel->findChild<QLabel*>("Modelo")->text().toStdString();
    const double K = panel->identificacion()->ajuste.modelo.K;
    EXPECT_LT(K, 0.0);
    EXPECT_EQ(panel->identificacion()->ajuste.modelo.tamano_escalon, 20.0);

    panel->findChild<QCheckBox*>()->setChecked(true);
    auto cajas = panel->findChildren<QDoubleSpinBox*>();
    const auto caja = [&](const char* nombre) {
        for (QDoubleSpinBox* c : cajas)
            if (c->objectName() == nombre) return c;
        return static_cast<QDoubleSpinBox*>(nullptr);
    };
    ASSERT_NE(caja("Instante_marcado"), nullptr);
    caja("Instante_marcado")->setValue(panel->identificacion()->ajuste.escalon.instante);
    caja("Tamano_marcado")->setValue(20.0);
    panel->identificar();
    ASSERT_TRUE(panel->identificacion().has_value());
    EXPECT_NEAR(panel->identificacion()->ajuste.modelo.K, K, 1e-9 + 0.05 * std::fabs(K));
}

// El escalón hecho a mano se marca con un clic en la curva del panel: unos
// píxeles al lado del salto de la salida basta para tomar su instante y su
// tamaño. Con un tramo sin escalón la identificación se niega, pero la curva
// muestra la medición igual y el clic marca el instante (el tamaño queda
// por escribir).
// La curva con modelo, al ancho del panel por omisión y a uno más angosto:
// los tiempos de los extremos, la leyenda (en uno o dos renglones) y el marco
// no se enciman, y la leyenda cabe en su caja.
TEST(Asistente_de_sintonia, LaLeyendaDeLaCurvaNoSeEncimaConLosRotulos) {
    app::qt::Curva_modelo curva;
    curva.fijar({0, 10, 20, 30}, {50, 50, 55, 60}, {50, 50, 56, 59}, 10, 12);
    for (int ancho : {320, 240}) {
        SCOPED_TRACE(ancho);
        curva.resize(ancho, curva.minimumHeight());
        const QRectF tiempos = curva.caja_tiempos(), leyenda = curva.caja_leyenda();
        EXPECT_FALSE(tiempos.intersects(leyenda));
        EXPECT_LE(leyenda.bottom(), curva.height());
        const QRectF necesaria = QFontMetricsF(curva.font()).boundingRect(
            leyenda, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, curva.leyenda());
        EXPECT_LE(necesaria.height(), leyenda.height()) << curva.leyenda().toStdString();
        EXPECT_LE(necesaria.width(), leyenda.width());
    }
}

TEST(Asistente_de_sintonia, UnClicEnLaCurvaMarcaElEscalon) {
    app::Programa programa;
    app::qt::Escritorio escritorio{programa};
    app::qt::Panel_asistente* panel = escritorio.ventana(nivel::Descriptor_nivel)->panel_asistente();
    panel->show();
    Escalon_e_identificacion(programa, *panel);
    ASSERT_TRUE(panel->identificacion().has_value());
    const double instante = panel->identificacion()->ajuste.escalon.instante;
    const double K = panel->identificacion()->ajuste.modelo.K;
    auto* curva = panel->findChild<app::qt::Curva_modelo*>();
    auto* marcado = panel->findChild<QCheckBox*>();
    ASSERT_TRUE(curva && marcado);
    QApplication::processEvents();
    ASSERT_GT(curva->width(), 200);
    const auto caja = [&](const char* nombre) { return panel->findChild<QDoubleSpinBox*>(nombre); };
    caja("Tamano_marcado")->setValue(1.0);
    EXPECT_FALSE(marcado->isChecked());

    const struct {
        double pixeles;  // del clic al salto
    } casos[] = {{3.0}, {-4.0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pixeles);
        QTest::mouseClick(curva, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(std::lround(curva->x_de(instante) + c.pixeles)), curva->height() / 2));
        EXPECT_TRUE(marcado->isChecked());
        EXPECT_EQ(caja("Instante_marcado")->value(), instante);
        EXPECT_EQ(caja("Tamano_marcado")->value(), 20.0);
    }
    panel->identificar();
    ASSERT_TRUE(panel->identificacion().has_value());
    EXPECT_NEAR(panel->identificacion()->ajuste.modelo.K, K, 1e-9 + 0.05 * std::fabs(K));

    // Un tramo sin escalón: no hay modelo, pero sí curva en la que marcar.
    marcado->setChecked(false);
    caja("Tamano_marcado")->setValue(7.0);
    caja("Desde")->setValue(10);
    caja("Hasta")->setValue(250);
    panel->identificar();
    EXPECT_FALSE(panel->identificacion().has_value());
    EXPECT_GT(curva->segundos_por_pixel(), 0.0);
    QTest::mouseClick(curva, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(std::lround(curva->x_de(100.0))), curva->height() / 2));
    EXPECT_TRUE(marcado->isChecked());
    EXPECT_NEAR(caja("Instante_marcado")->value(), 100.0, 2.0 * curva->segundos_por_pixel() + 1.0);
    EXPECT_EQ(caja("Tamano_marcado")->value(), 7.0);
}

// La verificación corre en su hilo mientras la ventana viva sigue: la barra
// avanza hasta la última candidata y la corrida viva, con la verificación en
// el medio, da lo mismo tic a tic que sin ella. Cancelada, no propone ni
// aplica nada.
TEST(Asistente_de_sintonia, LaVerificacionEnSegundoPlanoNoCambiaLaCorridaVivaYCancelarNoAplicaNada) {
    constexpr int Tics_despues = 400;
    std::string sin_verificar;
    {
        app::Programa programa;
        app::qt::Escritorio escritorio{programa};
        app::qt::Panel_asistente* panel = escritorio.ventana(nivel::Descriptor_nivel)->panel_asistente();
        panel->show();
        Escalon_e_identificacion(programa, *panel);
        ASSERT_TRUE(panel->identificacion().has_value());
        app::Esperar(programa.reloj(), 1000 * Tics_despues);
        sin_verificar = Huella(programa);
    }

    app::Programa programa;
    app::qt::Escritorio escritorio{programa};
    app::qt::Panel_asistente* panel = escritorio.ventana(nivel::Descriptor_nivel)->panel_asistente();
    panel->show();
    Escalon_e_identificacion(programa, *panel);
    ASSERT_TRUE(panel->identificacion().has_value());
    auto* avance = panel->findChild<QProgressBar*>("Avance_verificacion");
    auto* cancelar = panel->findChild<QPushButton*>("Cancelar_verificacion");
    auto* verificar = panel->findChild<QPushButton*>("Verificar");
    auto* aplicar = panel->findChild<QPushButton*>("Aplicar");
    ASSERT_TRUE(avance && cancelar && verificar && aplicar);
    // Antes de verificar no cuenta candidatas que no hay ("0 de 1").
    EXPECT_EQ(avance->text(), QStringLiteral("Sin verificar"));

    // Cancelada: nada propuesto, nada tecleado, la viva sigue.
    comun::Ventana& nivel = *programa.ventana(nivel::Descriptor_nivel);
    const auto sintonia = [&] {
        return nivel.campo("Ganancia").texto() + " " + nivel.campo("Tiempo_integral").texto() + " " +
               nivel.campo("Tiempo_derivativo").texto();
    };
    const std::string sintonia_antes = sintonia();
    verificar->click();
    ASSERT_TRUE(panel->verificando());
    EXPECT_TRUE(avance->text().endsWith(QStringLiteral(" candidatas"))) << avance->text().toStdString();
    EXPECT_TRUE(cancelar->isEnabled());
    EXPECT_FALSE(verificar->isEnabled());
    cancelar->click();
    int tics = Esperar_verificacion(*panel, programa, escritorio, Tics_despues / 4);
    ASSERT_TRUE(panel->verificacion().has_value());
    EXPECT_TRUE(panel->verificacion()->cancelada);
    EXPECT_FALSE(panel->verificacion()->elegido.has_value());
    EXPECT_FALSE(aplicar->isEnabled());
    panel->aplicar_verificada();
    EXPECT_TRUE(panel->findChild<QLabel*>("Conclusion")->text().contains("canceló"));
    EXPECT_EQ(sintonia(), sintonia_antes);

    // Entera, con la viva corriendo mientras tanto.
    verificar->click();
    ASSERT_TRUE(panel->verificando());
    tics += Esperar_verificacion(*panel, programa, escritorio, Tics_despues / 2);
    ASSERT_GE(tics, 1);
    ASSERT_LE(tics, Tics_despues);
    ASSERT_TRUE(panel->verificacion().has_value());
    EXPECT_FALSE(panel->verificacion()->cancelada);
    EXPECT_EQ(avance->value(), avance->maximum());
    EXPECT_EQ(std::size_t(avance->maximum()), panel->verificacion()->candidatos.size());
    EXPECT_TRUE(verificar->isEnabled());
    EXPECT_FALSE(cancelar->isEnabled());
    app::Esperar(programa.reloj(), 1000 * std::int64_t(Tics_despues - tics));
    EXPECT_EQ(Huella(programa), sin_verificar);
}

}  // namespace
}  // namespace prueba_gui
