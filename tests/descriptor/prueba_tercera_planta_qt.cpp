// La tercera planta en el programa de escritorio (plataforma offscreen): el
// escritorio la abre al arrancar con sus widgets, su título y su menú
// "Ventana" generado del registro, con la marca en la ventana propia; el menú
// lleva a las otras y el menú "Archivo" exporta su tendencia.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/menus/ayuda.h"
#include "app/qt/escritorio/ventana_principal.h"
#include "planta_de_prueba.h"
#include "tests/apoyo/carpeta_temporal.h"

namespace {

using app::qt::Escritorio;
using app::qt::Ventana_principal;
using prueba_planta::Descriptor_calefactor;

class Escritorio_con_calefactor : public ::testing::Test {
protected:
    void SetUp() override {
        escritorio.al_terminar = [] {};
        escritorio.dialogos.guardar = [this](QWidget*, const QString&, const QString&,
                                             const QString& sugerido, const QString&) {
            sugeridos.push_back(sugerido.toStdString());
            return QString::fromStdString(carpeta / sugerido.toStdString());
        };
        escritorio.dialogos.avisar = [this](QWidget*, const QString&, const QString& texto) {
            avisos.push_back(texto.toStdString());
        };
        // El CSV con el diálogo de guardar de arriba, en el dialecto de siempre.
        escritorio.dialogos.guardar_csv = nullptr;
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QMenu* menu(Ventana_principal& v, const char* titulo) {
        for (QAction* a : v.menuBar()->actions())
            if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8(titulo)) return a->menu();
        return nullptr;
    }
    // Las entradas del menú "Ventana", con "*" delante de la marcada.
    static std::vector<std::string> ventanas(Ventana_principal& v) {
        std::vector<std::string> entradas;
        for (QAction* a : menu(v, "Ventana")->actions()) {
            EXPECT_TRUE(a->isCheckable());
            entradas.push_back((a->isChecked() ? "*" : "") + a->text().remove(QLatin1Char('&')).toStdString());
        }
        return entradas;
    }

    app::Programa programa{prueba_planta::Registro_calefactor_primero};
    Escritorio escritorio{programa};
    prueba::Carpeta_temporal carpeta;
    std::vector<std::string> sugeridos, avisos;
};

TEST_F(Escritorio_con_calefactor, LaAbreConSusWidgetsYSuMenuVentanaLaLista) {
    Ventana_principal* calor = escritorio.ventana(Descriptor_calefactor);
    ASSERT_NE(calor, nullptr);
    EXPECT_EQ(escritorio.ventana(nivel::Descriptor_nivel), nullptr);
    EXPECT_EQ(calor->windowTitle(), "Calefactor de prueba");
    EXPECT_EQ(calor->objectName(), "Ventana_calefactor");
    EXPECT_TRUE(calor->isVisible());
    auto* consigna = calor->area()->findChild<QLineEdit*>("Consigna");
    ASSERT_NE(consigna, nullptr);
    EXPECT_EQ(consigna->text(), "50");
    EXPECT_EQ(ventanas(*calor),
              (std::vector<std::string>{"*Control de temperatura", "Control de nivel"}));
    EXPECT_TRUE(app::qt::Texto_acerca_de(programa.registro())
                    .contains(QString::fromUtf8("<b>Control de temperatura</b>: un calefactor")));

    // El menú lleva a la otra ventana; la marca de cada menú sigue en la suya.
    for (QAction* a : menu(*calor, "Ventana")->actions())
        if (a->text().remove(QLatin1Char('&')) == "Control de nivel") a->trigger();
    Ventana_principal* nivel = escritorio.ventana(nivel::Descriptor_nivel);
    ASSERT_NE(nivel, nullptr);
    EXPECT_EQ(programa.activa(), programa.ventana(nivel::Descriptor_nivel));
    EXPECT_EQ(ventanas(*nivel), (std::vector<std::string>{"Control de temperatura", "*Control de nivel"}));
    EXPECT_EQ(ventanas(*calor), (std::vector<std::string>{"*Control de temperatura", "Control de nivel"}));

    // Y vuelve: la elegida pasa a ser la activa.
    for (QAction* a : menu(*nivel, "Ventana")->actions())
        if (a->text().remove(QLatin1Char('&')) == "Control de temperatura") a->trigger();
    EXPECT_EQ(programa.activa(), programa.ventana(Descriptor_calefactor));
}

TEST_F(Escritorio_con_calefactor, SuMenuArchivoExportaSuTendencia) {
    comun::Temporizador& paso = programa.ventana(Descriptor_calefactor)->temporizador("Paso");
    paso.al_vencer();
    Ventana_principal* calor = escritorio.ventana(Descriptor_calefactor);
    ASSERT_NE(calor, nullptr);
    for (QAction* a : menu(*calor, "Archivo")->actions())
        if (a->text().remove(QLatin1Char('&')) == QString::fromUtf8("Exportar tendencia (CSV)…")) a->trigger();
    EXPECT_TRUE(avisos.empty());
    ASSERT_EQ(sugeridos, (std::vector<std::string>{"tendencia_calefactor.csv"}));
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "tendencia_calefactor.csv"),
              "Tiempo (s),Temperatura (%),Calor (%)\n1,30,20\n");
}

}  // namespace
