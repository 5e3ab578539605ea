// El asistente de sintonía en el escritorio, como lo usaría un estudiante en
// la ventana de nivel: la prueba escalón guiada hasta que la medición se
// asienta, el modelo con su curva, la verificación y la verificada tecleada
// en los campos. Con SIMULADOR_CAPTURA=archivo.png guarda además la ventana
// con el panel (la captura de docs/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QScrollArea>
#include <cmath>
#include <cstdlib>

#include "app/nucleo/asistente_tecleo.h"
#include "app/nucleo/escritor_seguro.h"
#include "app/nucleo/ordenes_control.h"
#include "app/nucleo/programa.h"
#include "app/qt/escritorio.h"
#include "nivel/descriptor_nivel.h"

namespace prueba_gui {
namespace {

TEST(Asistente_de_sintonia, DelEscalonALaVerificadaAplicada) {
    app::Programa programa;
    app::interfaz::Escritorio escritorio{programa};
    app::interfaz::Ventana_principal* v = escritorio.ventana(nivel::Descriptor_nivel);
    ASSERT_NE(v, nullptr);
    app::interfaz::Panel_asistente* panel = v->panel_asistente();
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

    const std::string antes = nivel.campo("Ganancia").texto();
    panel->verificar();
    ASSERT_TRUE(panel->verificacion().has_value());
    const app::Verificacion& ver = *panel->verificacion();
    EXPECT_FALSE(panel->findChild<QLabel*>("Conclusion")->text().isEmpty());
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
    app::interfaz::Escritorio escritorio{programa};
    app::interfaz::Panel_asistente* panel =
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

}  // namespace
}  // namespace prueba_gui
