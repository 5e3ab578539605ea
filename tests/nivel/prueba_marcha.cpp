// RUN, PAUSA y el fin de la corrida.
#include <gtest/gtest.h>

#include <cstdint>

#include "banco_nivel.h"

namespace {

// The text typed as speed and the interval, in milliseconds, that both timers must end up with; 0
// means stopped.
struct Velocidad {
    const char* texto;
    std::int64_t ms;
};

void PrintTo(const Velocidad& v, std::ostream* os) { *os << '"' << v.texto << '"'; }

class Run : public ::testing::TestWithParam<Velocidad> {};

// RUN replaces the different opening intervals, 105 and 120, with a single common one.
TEST_P(Run, PoneLosDosTemporizadoresEnMilisegundosEnteros) {
    prueba::Banco_nivel b;
    b.activar();
    b.escribir("Tiempo_simulacion", GetParam().texto);
    b.pulsar("RUN");
    EXPECT_EQ(b.intervalo("Timer1"), GetParam().ms);
    EXPECT_EQ(b.intervalo("Timer2"), GetParam().ms);
}

// Medios al par; 0, negativos y textos sin número detienen; lo enorme queda
// en el mayor intervalo posible.
INSTANTIATE_TEST_SUITE_P(Velocidades, Run,
                         ::testing::Values(Velocidad{"1000", 1000}, Velocidad{"1000.5", 1000},
                                           Velocidad{"1001.5", 1002}, Velocidad{"250.4", 250},
                                           Velocidad{"0", 0}, Velocidad{"-250", 0},
                                           Velocidad{"abc", 0}, Velocidad{"1e12", 2147483647},
                                           Velocidad{"2147483647.4", 2147483647}));

// The second tic falls at 240 and RUN is pressed at that instant, so the next ones are due at 240
// + 50 = 290 and at 340. Under the old schedule the third would come at 360.
TEST(Marcha, RUNRearmaDesdeAhoraSinTocarElTiempoSimulado) {
    prueba::Banco_nivel b;
    b.activar();
    b.reloj.avanzar_hasta(240);
    ASSERT_EQ(b.texto("tiempo"), "2");
    b.escribir("Tiempo_simulacion", "50");
    b.pulsar("RUN");
    b.reloj.avanzar_hasta(289);
    EXPECT_EQ(b.texto("tiempo"), "2");
    b.reloj.avanzar_hasta(290);
    EXPECT_EQ(b.texto("tiempo"), "3");
    b.reloj.avanzar_hasta(340);
    EXPECT_EQ(b.texto("tiempo"), "4");
}

// An interval of 0 disables a timer, so this RUN also stops the timers that were already going
// since activar.
TEST(Marcha, RUNConVelocidadCeroPausa) {
    prueba::Banco_nivel b;
    b.activar();
    b.escribir("Tiempo_simulacion", "0");
    b.pulsar("RUN");
    b.reloj.avanzar_hasta(10000);
    EXPECT_EQ(b.texto("tiempo"), "0");
}

// Three tics fit in 360 ms. The diameter typed during the pause is not read until Timer1 runs
// again, so the volume changes only at 21000, together with the fourth process tic.
TEST(Marcha, PAUSADetieneLosDosYRUNReanuda) {
    prueba::Banco_nivel b;
    b.activar();
    b.reloj.avanzar_hasta(360);
    b.pulsar("PAUSA");
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    b.escribir("Diametro_tanque", "2");
    b.reloj.avanzar_hasta(20000);
    EXPECT_EQ(b.texto("tiempo"), "3");
    EXPECT_EQ(b.texto("Volumen"), "70.69");
    b.pulsar("RUN");  // 1000 ms
    b.reloj.avanzar_hasta(21000);
    EXPECT_EQ(b.texto("tiempo"), "4");
    EXPECT_EQ(b.texto("Volumen"), "31.42");
}

// The run stops at the first tic whose time exceeds the limit, not at the one that equals it: at
// 300 it goes on, at 301 it stops. RUN keeps the time, so each later press allows one tic, already
// past the limit, although 10000 ms would have room for ten.
TEST(Marcha, LaCorridaPorOmisionTiene301TicsYCadaRUNUnoMas) {
    prueba::Banco_nivel b;
    b.activar();
    b.reloj.avanzar_hasta(300 * 120);
    EXPECT_EQ(b.texto("tiempo"), "300");
    EXPECT_EQ(b.intervalo("Timer2"), 120);

    b.reloj.avanzar_hasta(301 * 120);
    EXPECT_EQ(b.texto("tiempo"), "301");
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    b.reloj.avanzar_hasta(200000);
    EXPECT_EQ(b.texto("tiempo"), "301");

    for (const char* esperado : {"302", "303"}) {
        b.pulsar("RUN");
        b.reloj.avanzar_hasta(b.reloj.ahora() + 10000);
        EXPECT_EQ(b.texto("tiempo"), esperado);
        EXPECT_EQ(b.intervalo("Timer1"), 0);
        EXPECT_EQ(b.intervalo("Timer2"), 0);
    }
}

// RESET is needed for the typed limit of 2 to take effect. Two tics reach it and the third exceeds
// it; recording starts just before that one, to show that stopping the timers does not cut its
// drawing short.
TEST(Marcha, ElUltimoTicSeCompletaConSusPuntosFueraDelGrafico) {
    prueba::Banco_nivel b;
    b.activar();
    b.escribir("Limite_tiempo", "2");
    b.pulsar("RESET");
    b.tic_proceso(2);
    b.grabar_dibujos();
    b.tic_proceso();
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    EXPECT_EQ(b.texto("tiempo"), "3");
    // x = 3 · (8500 / 2) = 12750, más allá del borde derecho (8500).
    ASSERT_EQ(b.dibujos.size(), 4u);  // la sombra y tres puntos
    // Index 0 is the shadow. Only the start of each text is compared, because the noise is left on
    // here and y depends on the draws.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(b.dibujos[i].rfind("Grafico PSet 12750 ", 0), 0u) << b.dibujos[i];
}

// The ten tics after typing 5 do not stop the run, since the limit of 300 taken at opening still
// holds. After RESET the time counts from 0 against the new limit: the fifth tic equals it and the
// sixth stops both timers.
TEST(Marcha, LimiteTiempoCuentaDesdeLaSiguienteInicializacion) {
    prueba::Banco_nivel b;
    b.activar();
    b.escribir("Limite_tiempo", "5");
    b.tic_proceso(10);
    EXPECT_EQ(b.intervalo("Timer2"), 120);
    b.pulsar("RESET");
    b.tic_proceso(5);
    EXPECT_EQ(b.intervalo("Timer2"), 120);
    b.tic_proceso();
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
}

}  // namespace
