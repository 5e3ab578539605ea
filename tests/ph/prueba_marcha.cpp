// Marcha de la corrida: RUN, PAUSA, Cls y el fin de la corrida, con los
// temporizadores en el reloj virtual.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "banco_ph.h"

namespace ph {
namespace {

using prueba::Banco_ph;

struct Velocidad {
    const char* texto;
    std::int64_t ms;
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Velocidad& x, std::ostream* os) { *os << "\"" << x.texto << "\""; }

class Velocidad_de_run : public ::testing::TestWithParam<Velocidad> {};

TEST_P(Velocidad_de_run, FijaLosDosTemporizadores) {
    Banco_ph b;
    b.activar();
    b.escribir("Text2", GetParam().texto);
    b.pulsar("Command1");
    EXPECT_EQ(b.intervalo("Timer1"), GetParam().ms);
    EXPECT_EQ(b.intervalo("Timer2"), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Marcha, Velocidad_de_run,
                         ::testing::Values(Velocidad{"500", 500}, Velocidad{"250.5", 250},
                                           Velocidad{"251.5", 252}, Velocidad{"0.4", 0},
                                           Velocidad{"", 0}, Velocidad{"rapido", 0},
                                           Velocidad{"-20", 0}, Velocidad{"1e12", 2147483647}));

TEST(Marcha, AlCargarTresTicsDeProcesoPorCadaTicDeValvula) {
    Banco_ph b;
    b.activar();
    b.reloj.avanzar_hasta(7200);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "30");
    // Sin RUN, 240 y 720 ms: en 2160 ms más, 9 tics de proceso y 3 de válvula,
    // cada uno 100/30 % hacia el mando.
    b.escribir("OP_controlador_esclavo", "100");
    b.escribir("Banda_muerta_valvula", "0");
    b.reloj.avanzar_hasta(7200 + 720 * 3);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "39");
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "10");
}

TEST(Marcha, RunIgualaLosRitmosYPausaLosDetieneSinTocarLaCorrida) {
    Banco_ph b;
    b.activar();
    b.pulsar("Command1");  // 500 ms los dos
    b.reloj.avanzar_hasta(5000);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "10");
    b.pulsar("Command2");
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    b.grabar_dibujos();
    b.reloj.avanzar_hasta(60000);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "10");
    EXPECT_TRUE(b.dibujos.empty());
    b.pulsar("Command1");
    b.reloj.avanzar_hasta(60500);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "11");
    // Ni RUN ni PAUSA borraron el gráfico.
    for (const std::string& d : b.dibujos) EXPECT_EQ(d.find("Cls"), std::string::npos);
}

TEST(Marcha, ResetEnPausaSigueEnPausaYEnMarchaSigueAlMismoRitmo) {
    Banco_ph b;
    b.activar();
    b.pulsar("Command2");
    b.pulsar("Command4");
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    b.escribir("Text2", "100");
    b.pulsar("Command1");
    b.pulsar("Command4");
    EXPECT_EQ(b.intervalo("Timer1"), 100);
    EXPECT_EQ(b.intervalo("Timer2"), 100);
}

TEST(Marcha, ClsSoloBorraElGrafico) {
    Banco_ph b;
    b.activar();
    b.tic_proceso(3);
    const auto antes = b.ventana.valores_estado();
    const std::string tiempo = b.texto("Tiempo_corrida");
    b.grabar_dibujos();
    b.pulsar("Command3");
    ASSERT_EQ(b.dibujos.size(), 1u);
    EXPECT_EQ(b.dibujos[0], "Grafico_senal_tiempo Cls");
    const auto despues = b.ventana.valores_estado();
    ASSERT_EQ(antes.size(), despues.size());
    for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_EQ(antes[i].valor, despues[i].valor);
    EXPECT_EQ(b.texto("Tiempo_corrida"), tiempo);
    // El tic siguiente vuelve a dibujar rejilla y puntos en el tiempo actual.
    b.tic_proceso();
    EXPECT_EQ(b.dibujos.size(), 1u + 34u + 4u);
}

TEST(Marcha, LaCorridaTerminaEnElTicQueEmpiezaPasadoElLimite) {
    Banco_ph b;
    b.activar();
    b.pulsar("Command1");
    b.e().Tiempo_simulado = 29999.0;
    b.tic_proceso();  // empieza en 29999: sigue
    b.tic_proceso();  // empieza en 30000, igual al límite: sigue
    EXPECT_EQ(b.intervalo("Timer1"), 500);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "30001");
    b.grabar_dibujos();
    b.tic_proceso();  // empieza en 30001: detiene los dos y se completa
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "30002");
    EXPECT_EQ(b.dibujos.size(), 34u + 4u);  // y dibuja, un poco pasado el borde

    // Cada RUN posterior deja pasar exactamente un tic de proceso más.
    const std::int64_t ahora = b.reloj.ahora();
    b.pulsar("Command1");
    b.reloj.avanzar_hasta(ahora + 10000);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "30003");
    EXPECT_EQ(b.intervalo("Timer1"), 0);
}

}  // namespace
}  // namespace ph
