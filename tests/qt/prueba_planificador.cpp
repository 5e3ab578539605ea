// El planificador único: lleva el reloj virtual del programa al reloj de
// pared y entrega en orden todo vencimiento atrasado; solo una parada de más
// de 250 ms pierde tiempo.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "app/qt/escritorio/planificador.h"
#include "nivel/descriptor_nivel.h"
#include "tests/apoyo/esperar_qt.h"

namespace prueba_gui {
namespace {

using app::qt::Planificador;
using namespace std::chrono_literals;

// Un vencimiento entregado: temporizador y tiempo virtual.
using Tic = std::pair<std::string, std::int64_t>;

// Programa recién arrancado cuyo reloj de pared es una variable de la prueba.
// Los temporizadores de Ventana_nivel (105 y 120 ms al cargar) anotan cada
// vencimiento sin dejar de correr su manejador.
class Planificacion : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* nombre : {"Timer1", "Timer2"}) {
            comun::Temporizador& t = programa.ventana(nivel::Descriptor_nivel)->temporizador(nombre);
            t.al_vencer = [this, nombre, previo = t.al_vencer] {
                tics.emplace_back(nombre, programa.reloj().ahora());
                if (al_tic) al_tic();
                if (previo) previo();
            };
        }
        planificador.arrancar();
        planificador.detener();  // los despertares los da la prueba
    }

    void despertar_en(std::chrono::milliseconds t) {
        pared = t;
        planificador.despertar();
    }
    // Despertares cada milisegundo hasta t, como los da el temporizador de Qt.
    void despertar_cada_ms_hasta(std::chrono::milliseconds t) {
        while (pared < t) despertar_en(std::chrono::duration_cast<std::chrono::milliseconds>(pared) + 1ms);
    }
    int cuenta(const char* nombre) const {
        int n = 0;
        for (const Tic& t : tics) n += t.first == nombre;
        return n;
    }
    std::vector<std::int64_t> tiempos(const char* nombre, std::size_t desde = 0) const {
        std::vector<std::int64_t> r;
        for (std::size_t i = desde; i < tics.size(); ++i)
            if (tics[i].first == nombre) r.push_back(tics[i].second);
        return r;
    }

    app::Programa programa;
    std::chrono::nanoseconds pared{5s};  // cualquier origen: solo cuentan las diferencias
    Planificador planificador{programa.reloj(), [this] { return pared; }};
    std::vector<Tic> tics;
    std::function<void()> al_tic;
};

TEST_F(Planificacion, UnSegundoDeParedEntregaLosTicsDe105Y120msEnOrden) {
    despertar_cada_ms_hasta(5s + 1000ms);
    EXPECT_EQ(programa.reloj().ahora(), 1000);
    EXPECT_EQ(cuenta("Timer1"), 9);  // 105, 210, ... 945
    EXPECT_EQ(cuenta("Timer2"), 8);  // 120, 240, ... 960
    const std::vector<Tic> esperado = {
        {"Timer1", 105}, {"Timer2", 120}, {"Timer1", 210}, {"Timer2", 240}, {"Timer1", 315},
        {"Timer2", 360}, {"Timer1", 420}, {"Timer2", 480}, {"Timer1", 525}, {"Timer2", 600},
        {"Timer1", 630}, {"Timer2", 720}, {"Timer1", 735}, {"Timer1", 840}, {"Timer2", 840},
        {"Timer1", 945}, {"Timer2", 960},
    };
    EXPECT_EQ(tics, esperado);  // en 840 vencen los dos: primero Timer1
}

TEST_F(Planificacion, DespertaresDeHasta250msNoPierdenNada) {
    // Un despertar cada 250 ms (el mayor hueco que no es parada) entrega lo
    // mismo que uno cada milisegundo.
    for (int ms = 250; ms <= 1000; ms += 250) {
        despertar_en(5s + std::chrono::milliseconds(ms));
        ASSERT_EQ(programa.reloj().ahora(), ms);
    }
    EXPECT_EQ(cuenta("Timer1"), 9);
    EXPECT_EQ(cuenta("Timer2"), 8);
}

TEST_F(Planificacion, LoQueVencioMientrasUnManejadorTardabaSeEntregaTarde) {
    // El primer tic tarda 400 ms de pared: el despertar se corta ahí y el
    // siguiente entrega todo lo atrasado, sin perder nada.
    bool tardo = false;
    al_tic = [&] {
        if (!tardo) pared += 400ms;
        tardo = true;
    };
    despertar_en(5s + 105ms);
    EXPECT_EQ(tics, (std::vector<Tic>{{"Timer1", 105}}));
    EXPECT_EQ(programa.reloj().ahora(), 105);
    planificador.despertar();  // pared en 505 ms
    EXPECT_EQ(programa.reloj().ahora(), 505);
    EXPECT_EQ(tiempos("Timer1"), (std::vector<std::int64_t>{105, 210, 315, 420}));
    EXPECT_EQ(tiempos("Timer2"), (std::vector<std::int64_t>{120, 240, 360, 480}));
}

// Parada (sin despertares) tras llegar a 1000 ms, y los tics que le siguen.
struct Caso_parada {
    int parada_ms;
    std::vector<std::int64_t> timer1, timer2;
};

void PrintTo(const Caso_parada& caso, std::ostream* salida) { *salida << caso.parada_ms << " ms"; }

class Paradas : public Planificacion, public ::testing::WithParamInterface<Caso_parada> {};

TEST_P(Paradas, SoloSeDescartaLoQuePasaDe250ms) {
    const Caso_parada& caso = GetParam();
    despertar_cada_ms_hasta(5s + 1000ms);
    const std::size_t antes = tics.size();
    // El planificador duerme hasta el vencimiento siguiente (Timer1 en 1050):
    // la parada se cuenta desde ahí.
    despertar_en(5s + 1050ms + std::chrono::milliseconds(caso.parada_ms));
    EXPECT_EQ(programa.reloj().ahora(), 1050 + caso.parada_ms);
    EXPECT_EQ(tiempos("Timer1", antes), caso.timer1);
    EXPECT_EQ(tiempos("Timer2", antes), caso.timer2);
}

// Tras 1000 ms (despertando cada milisegundo), Timer1 vence en 1050 y Timer2
// en 1080. Hasta 250 ms de parada desde ese vencimiento se recuperan enteros;
// de ahí en más, el exceso corre tiempo y vencimientos juntos (251 ms: todo
// 1 ms después; 10 s: 9750 ms después).
INSTANTIATE_TEST_SUITE_P(Planificador, Paradas,
                         ::testing::Values(Caso_parada{250, {1050, 1155, 1260}, {1080, 1200}},
                                           Caso_parada{251, {1051, 1156, 1261}, {1081, 1201}},
                                           Caso_parada{10000, {10800, 10905, 11010}, {10830, 10950}}),
                         [](const auto& info) { return "de_" + std::to_string(info.param.parada_ms) + "ms"; });

// Con el reloj de pared de verdad solo se comprueba lo que vale en cualquier
// máquina, rápida o lenta, ociosa o cargada: el tiempo virtual avanza (se
// espera, sin plazo fijo, a que pase de 200 ms), nunca se adelanta a la
// pared, y cada temporizador venció una vez por intervalo hasta él. Cuánto
// se atrasa una máquina cargada no es parte del veredicto; el ritmo exacto
// lo prueban los casos de arriba con un reloj de la prueba.
TEST(Planificador_real, ElTiempoVirtualSigueAlRelojDePared) {
    app::Programa programa;
    int t1 = 0, t2 = 0;
    auto contar = [&](const char* nombre, int& n) {
        comun::Temporizador& t = programa.ventana(nivel::Descriptor_nivel)->temporizador(nombre);
        t.al_vencer = [&n, previo = t.al_vencer] {
            ++n;
            if (previo) previo();
        };
    };
    contar("Timer1", t1);
    contar("Timer2", t2);
    Planificador planificador(programa.reloj());
    QElapsedTimer cronometro;
    cronometro.start();
    planificador.arrancar();
    ASSERT_TRUE(planificador.en_marcha());
    ASSERT_TRUE(prueba::Esperar_hasta([&] { return programa.reloj().ahora() >= 200; }));
    const std::int64_t ahora = programa.reloj().ahora();
    EXPECT_LE(ahora, cronometro.elapsed());
    EXPECT_EQ(t1, ahora / 105);
    EXPECT_EQ(t2, ahora / 120);
}

}  // namespace
}  // namespace prueba_gui
