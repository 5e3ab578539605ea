// Lo que el programa recuerda entre sesiones (QSettings, aquí en la carpeta
// temporal de las pruebas): la última carpeta de cada diálogo y los paneles
// mostrados; las ventanas siguen abriendo maximizadas.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "app/nucleo/programa/programa.h"
#include "app/qt/menus/carpetas_recordadas.h"
#include "app/qt/escritorio/escritorio.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace prueba_gui {
namespace {

using app::qt::Carpeta_recordada;
using app::qt::Clave_de_dialogo;
using app::qt::Recordar_carpeta;

class Ajustes : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override {
        QSettings().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Ajustes, NoTocanLaConfiguracionDelUsuario) {
    EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
    EXPECT_TRUE(QSettings().fileName().startsWith(QDir::tempPath())) << QSettings().fileName().toStdString();
}

TEST_F(Ajustes, CadaDialogoTieneSuClavePorSuTitulo) {
    EXPECT_EQ(Clave_de_dialogo(QString::fromUtf8("Abrir práctica")), "abrir_practica");
    EXPECT_EQ(Clave_de_dialogo(QString::fromUtf8("Guardar práctica")), "guardar_practica");
    EXPECT_EQ(Clave_de_dialogo(QStringLiteral("Exportar tendencia (CSV)")), "exportar_tendencia_csv");
    EXPECT_EQ(Clave_de_dialogo(QString::fromUtf8("Guardar gráfico (PNG)")), "guardar_grafico_png");
    EXPECT_EQ(Clave_de_dialogo(QString::fromUtf8("  Ñandú: ¿año?  ")), "nandu_ano");
}

TEST_F(Ajustes, LaUltimaCarpetaDeCadaDialogo) {
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("csv")));
    ASSERT_TRUE(QDir(raiz.path()).mkpath(QStringLiteral("png")));
    const QString csv = raiz.filePath(QStringLiteral("csv"));
    const QString png = raiz.filePath(QStringLiteral("png"));

    // Sin nada recordado, la carpeta de trabajo.
    EXPECT_EQ(Carpeta_recordada(QStringLiteral("exportar")), QDir::currentPath());
    Recordar_carpeta(QStringLiteral("exportar"), csv + QStringLiteral("/corrida.csv"));
    EXPECT_EQ(Carpeta_recordada(QStringLiteral("exportar")), csv);
    // Un diálogo que todavía no eligió nada empieza donde estuvo el último.
    EXPECT_EQ(Carpeta_recordada(QStringLiteral("grafico")), csv);
    Recordar_carpeta(QStringLiteral("grafico"), png + QStringLiteral("/g.png"));
    EXPECT_EQ(Carpeta_recordada(QStringLiteral("grafico")), png);
    EXPECT_EQ(Carpeta_recordada(QStringLiteral("exportar")), csv);  // cada uno la suya
    // Cancelar no cambia nada; una carpeta borrada se olvida.
    Recordar_carpeta(QStringLiteral("exportar"), QString());
    EXPECT_EQ(Carpeta_recordada(QStringLiteral("exportar")), csv);
    ASSERT_TRUE(QDir(csv).removeRecursively());
    EXPECT_EQ(Carpeta_recordada(QStringLiteral("exportar")), png);
}

TEST_F(Ajustes, LosPanelesMostradosSeRecuerdanYLasVentanasAbrenMaximizadas) {
    const auto abrir = [](app::Programa& programa) {
        return std::make_unique<app::qt::Escritorio>(programa);
    };
    {
        app::Programa programa;
        auto escritorio = abrir(programa);
        escritorio->ir_a(ph::Descriptor_pH);
        auto* nivel = escritorio->ventana(nivel::Descriptor_nivel);
        EXPECT_FALSE(nivel->panel_indicadores()->isVisible());  // la primera vez, oculto
        nivel->panel_indicadores()->toggleViewAction()->trigger();
        EXPECT_TRUE(nivel->panel_indicadores()->isVisible());
    }
    {
        app::Programa programa;
        auto escritorio = abrir(programa);
        escritorio->ir_a(ph::Descriptor_pH);
        auto* nivel = escritorio->ventana(nivel::Descriptor_nivel);
        EXPECT_TRUE(nivel->panel_indicadores()->isVisible());
        // Cada ventana el suyo: el de pH no se abrió.
        EXPECT_FALSE(escritorio->ventana(ph::Descriptor_pH)->panel_indicadores()->isVisible());
        EXPECT_TRUE(nivel->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(nivel->size(), nivel->screen()->availableGeometry().size());
        // Cerrarlo con su botón también se recuerda.
        nivel->panel_indicadores()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    {
        app::Programa programa;
        auto escritorio = abrir(programa);
        EXPECT_FALSE(escritorio->ventana(nivel::Descriptor_nivel)->panel_indicadores()->isVisible());
    }
}

}  // namespace
}  // namespace prueba_gui
