// Reposo: con nada armado (las dos ventanas en pausa) el programa duerme
// hasta un evento; el planificador se vuelve a armar en cuanto un
// temporizador del modelo se arma, y con el próximo vencimiento lejos
// despierta cerca de él y no cada milisegundo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "app/nucleo/programa/programa.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "app/qt/escritorio/escritorio.h"
#include "app/qt/escritorio/planificador.h"
#include "tests/apoyo/esperar_qt.h"

namespace prueba_gui {
namespace {

using app::qt::Planificador;
using namespace std::chrono_literals;

// Con un reloj de pared de la prueba: a qué distancia se arma el planificador.
class Reposo_planificado : public ::testing::Test {
protected:
    void SetUp() override { planificador.arrancar(); }
    // Lo que deja pendiente un clic (el rearme va al volver al bucle de eventos).
    void volver_al_bucle() { QCoreApplication::processEvents(); }
    void despertar_en(std::chrono::milliseconds t) {
        pared = 5s + t;
        planificador.despertar();
    }
    comun::Ventana& nivel() { return *programa.ventana(nivel::Descriptor_nivel); }

    app::Programa programa;
    std::chrono::nanoseconds pared{5s};
    Planificador planificador{programa.reloj(), [this] { return pared; }};
};

TEST_F(Reposo_planificado, DuermeHastaElProximoVencimientoYSinNadaArmadoNoDespierta) {
    // Al cargar, Timer1 vence a los 105 ms y Timer2 a los 120.
    EXPECT_EQ(planificador.espera_ms(), 105);
    despertar_en(105ms);
    EXPECT_EQ(planificador.espera_ms(), 15);

    // PAUSA: nada vence, nada armado.
    pared = 5s + 110ms;
    nivel().boton("PAUSA").pulsar();
    volver_al_bucle();
    EXPECT_EQ(planificador.espera_ms(), -1);
    const std::uint64_t dormido = planificador.despertares();

    // RUN dos segundos después: el reloj virtual se pone a la par de la pared
    // antes de que los temporizadores cuenten sus 1000 ms desde ahí.
    pared = 5s + 2000ms;
    nivel().boton("RUN").pulsar();
    volver_al_bucle();
    EXPECT_EQ(programa.reloj().ahora(), 2000);
    EXPECT_EQ(planificador.espera_ms(), 1000);
    EXPECT_EQ(planificador.despertares(), dormido);
    EXPECT_EQ(nivel().temporizador("Timer2").vencimiento(), 3000);

    // Un despertar a destiempo (antes de lo que toca) no entrega nada y se
    // vuelve a armar para lo que falta.
    despertar_en(2600ms);
    EXPECT_EQ(planificador.espera_ms(), 400);
    despertar_en(3000ms);
    EXPECT_EQ(planificador.espera_ms(), 1000);
    EXPECT_EQ(nivel().temporizador("Timer2").vencimiento(), 4000);
}

// El escritorio de verdad, con las dos ventanas, en la plataforma offscreen.
class Reposo_escritorio : public ::testing::Test {
protected:
    void SetUp() override {
        escritorio.al_terminar = [] {};
        escritorio.arrancar();
        escritorio.ir_a(ph::Descriptor_pH);
        QCoreApplication::instance()->installEventFilter(&contador);
    }
    void TearDown() override {
        QCoreApplication::instance()->removeEventFilter(&contador);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget& vista(const comun::Descriptor_ventana& cual) { return *escritorio.ventana(cual); }
    void pulsar(const comun::Descriptor_ventana& cual, const char* boton) {
        auto* b = vista(cual).findChild<QPushButton*>(QString::fromLatin1(boton));
        ASSERT_NE(b, nullptr) << boton;
        b->click();
    }
    void escribir(const comun::Descriptor_ventana& cual, const char* campo, const char* texto) {
        auto* e = vista(cual).findChild<QLineEdit*>(QString::fromLatin1(campo));
        ASSERT_NE(e, nullptr) << campo;
        e->selectAll();
        e->insert(QString::fromLatin1(texto));
    }

    // Cuenta los disparos de los QTimer del programa (planificador y puesta
    // al día de las vistas).
    struct Contador : QObject {
        int disparos = 0;
        bool eventFilter(QObject* receptor, QEvent* evento) override {
            if (evento->type() == QEvent::Timer && qobject_cast<QTimer*>(receptor) != nullptr)
                ++disparos;
            return false;
        }
    } contador;

    app::Programa programa;
    app::qt::Escritorio escritorio{programa};
};

TEST_F(Reposo_escritorio, ConLasDosEnPausaNadaDespiertaYConRunVuelve) {
    Planificador& planificador = escritorio.planificador();
    pulsar(nivel::Descriptor_nivel, "PAUSA");
    pulsar(ph::Descriptor_pH, "Command2");
    // Reposo: los eventos pendientes atendidos (los clics y, en una máquina
    // cargada, la activación de la ventana que puede llegar tarde), la
    // última puesta al día pedida hecha y el planificador sin nada armado.
    // Después, nada.
    ASSERT_TRUE(prueba::Esperar_hasta([&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return !escritorio.refresco().pedido() && planificador.espera_ms() == -1;
    }));
    const std::uint64_t despertares = planificador.despertares();
    const int disparos = contador.disparos;
    QTest::qWait(300);
    EXPECT_EQ(planificador.despertares(), despertares);
    EXPECT_EQ(contador.disparos, disparos);

    // RUN a 10 ms por tic: vuelven los despertares, uno por tic más o menos
    // (en una máquina cargada tardan más en llegar, pero llegan).
    escribir(nivel::Descriptor_nivel, "Tiempo_simulacion", "10");
    pulsar(nivel::Descriptor_nivel, "RUN");
    EXPECT_TRUE(prueba::Esperar_hasta([&] {
        return planificador.despertares() > despertares + 5 && contador.disparos > disparos + 5;
    }));

    // A 1000 ms por tic el próximo vencimiento está lejos: en 300 ms, a lo
    // sumo un despertar (antes, uno por milisegundo). Vale en cualquier
    // máquina: una lenta o cargada despierta menos, nunca más.
    escribir(nivel::Descriptor_nivel, "Tiempo_simulacion", "1000");
    pulsar(nivel::Descriptor_nivel, "RUN");
    // Que el planificador ya esté armado para el vencimiento lejano (en una
    // máquina cargada pueden quedar por atender despertares del ritmo de 10 ms).
    ASSERT_TRUE(prueba::Esperar_hasta([&] { return planificador.espera_ms() > 600; }));
    const std::uint64_t lejos = planificador.despertares();
    QTest::qWait(300);
    EXPECT_LE(planificador.despertares(), lejos + 1);
    EXPECT_GT(planificador.espera_ms(), 600);
}

}  // namespace
}  // namespace prueba_gui
