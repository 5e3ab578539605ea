// Planificación de los tics por "esperar", "tic" y "ventana": vencimientos en
// orden, empates por orden de carga y Timer1 antes que Timer2, manejadores que
// detienen o rearman temporizadores. Las bitácoras esperadas están escritas a
// mano a partir de los intervalos (105/120 ms y 240/720 ms).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anfitrion_de_prueba.h"

namespace {

using prueba::Anfitrion_prueba;
using prueba::Correr;
using Bitacora = std::vector<std::string>;

// Fixture for the scheduling tests. Each test gets a new host a, whose bitacora records what ran
// and at which virtual millisecond. Within one test, correr can be called several times on that
// host: the clock, the timers and the log carry on from where the previous script left them, and
// Activate is not logged again.
class Planificacion : public testing::Test {
protected:
    // Corre el guion y exige que sea válido.
    void correr(const std::string& guion) {
        const prueba::Corrida r = Correr(guion, a);
        // A failed ASSERT leaves just this helper, not the test that called it, so the test body
        // goes on to its own checks after an invalid script.
        ASSERT_EQ(r.codigo, 0) << r.errores;
    }
    comun::Temporizador& timer(prueba::Ventana_prueba& v, const char* nombre) {
        return v.temporizador(nombre);
    }

    Anfitrion_prueba a;
};

TEST_F(Planificacion, TicsDe105Y120Intercalados) {
    correr("esperar 360\n");
    // Each timer is due at multiples of its interval: 105, 210, 315 and 120, 240, 360. The tick at
    // 360 falls exactly on the end of the wait and is delivered, while Timer1's next one, at 420,
    // is beyond it.
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "105 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                              "210 Ventana_uno.Timer1",
                              "240 Ventana_uno.Timer2",
                              "315 Ventana_uno.Timer1",
                              "360 Ventana_uno.Timer2",
                          }));
    EXPECT_EQ(a.reloj().ahora(), 360);
}

TEST_F(Planificacion, EsperarIncluyeElInstanteFinalYSePuedePartir) {
    // One millisecond short of Timer1's first tick, so the log holds just the initial Activate.
    correr("esperar 104\n");
    EXPECT_EQ(a.bitacora.size(), 1u);
    // The zero wait at 104 delivers nothing. One more millisecond reaches 105, which shows that
    // split waits add up to the same schedule as a single one.
    correr("esperar 0\nesperar 1\n");
    EXPECT_EQ(a.bitacora.back(), "105 Ventana_uno.Timer1");
    correr("esperar 0\n");
    EXPECT_EQ(a.bitacora.size(), 2u);  // esperar 0 no vuelve a entregar el de 105
    // 105 + 14 = 119, still one short of Timer2. The next wait of 1 lands on 120.
    correr("esperar 14\n");
    EXPECT_EQ(a.bitacora.size(), 2u);
    correr("esperar 1\n");
    EXPECT_EQ(a.bitacora.back(), "120 Ventana_uno.Timer2");
    EXPECT_EQ(a.reloj().ahora(), 120);
}

TEST_F(Planificacion, EmpateEnLaMismaVentanaTimer1Primero) {
    correr("esperar 840\n");  // 8 × 105 = 7 × 120 = 840
    // Both timers are due at 840, and the last two entries fix the order: Timer1 runs before
    // Timer2. At 720 there is no tie, because Timer1's ticks fall on 630 and 735.
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "105 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                              "210 Ventana_uno.Timer1",
                              "240 Ventana_uno.Timer2",
                              "315 Ventana_uno.Timer1",
                              "360 Ventana_uno.Timer2",
                              "420 Ventana_uno.Timer1",
                              "480 Ventana_uno.Timer2",
                              "525 Ventana_uno.Timer1",
                              "600 Ventana_uno.Timer2",
                              "630 Ventana_uno.Timer1",
                              "720 Ventana_uno.Timer2",
                              "735 Ventana_uno.Timer1",
                              "840 Ventana_uno.Timer1",
                              "840 Ventana_uno.Timer2",
                          }));
}

TEST_F(Planificacion, EmpateEntreVentanasPorOrdenDeCarga) {
    correr("ventana dos\nesperar 720\n");
    // Ventana_dos is the active window here, yet at 240 and 720 Ventana_uno goes first because it
    // was loaded first. At 720 three timers are due: Ventana_uno.Timer2, then both timers of
    // Ventana_dos, so load order is compared before timer order. A window that is not active goes
    // on ticking.
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "0 Ventana_dos.Activate",
                              "105 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                              "210 Ventana_uno.Timer1",
                              "240 Ventana_uno.Timer2",
                              "240 Ventana_dos.Timer1",
                              "315 Ventana_uno.Timer1",
                              "360 Ventana_uno.Timer2",
                              "420 Ventana_uno.Timer1",
                              "480 Ventana_uno.Timer2",
                              "480 Ventana_dos.Timer1",
                              "525 Ventana_uno.Timer1",
                              "600 Ventana_uno.Timer2",
                              "630 Ventana_uno.Timer1",
                              "720 Ventana_uno.Timer2",
                              "720 Ventana_dos.Timer1",
                              "720 Ventana_dos.Timer2",
                          }));
}

TEST_F(Planificacion, UnaVentanaCargadaDespuesCuentaDesdeSuCarga) {
    // Ventana_dos is loaded at 100, so its Timer1 is due at 100 + 240 = 340 and not at 240. The
    // script ends at 100 + 340 = 440, before its second tick at 580.
    correr("esperar 100\nventana dos\nesperar 340\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "100 Ventana_dos.Activate",
                              "105 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                              "210 Ventana_uno.Timer1",
                              "240 Ventana_uno.Timer2",
                              "315 Ventana_uno.Timer1",
                              "340 Ventana_dos.Timer1",
                              "360 Ventana_uno.Timer2",
                              "420 Ventana_uno.Timer1",
                          }));
}

TEST_F(Planificacion, ActivateSoloAlCambiarDeVentana) {
    // Ventana_uno is active from the start, so the first command adds no entry, and neither do the
    // repeated ones. Going back to it at 50 does run Activate again, although the window was
    // already loaded.
    correr("ventana uno\nventana dos\nventana dos\nesperar 50\nventana uno\nventana uno\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "0 Ventana_dos.Activate",
                              "50 Ventana_uno.Activate",
                          }));
}

TEST_F(Planificacion, UnManejadorDetieneSuPropioTemporizador) {
    int tics = 0;
    a.uno().en_timer1 = [&] {
        // The second tick happens at 210. An interval of 0 stops the timer, so the ticks that
        // would have followed at 315 and 420 are missing from the log, while Timer2 keeps its
        // rhythm.
        if (++tics == 2) timer(a.uno(), "Timer1").fijar_intervalo(0);
    };
    correr("esperar 500\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "105 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                              "210 Ventana_uno.Timer1",
                              "240 Ventana_uno.Timer2",
                              "360 Ventana_uno.Timer2",
                              "480 Ventana_uno.Timer2",
                          }));
    correr("mostrar\n");  // sigue detenido
    EXPECT_EQ(timer(a.uno(), "Timer1").intervalo(), 0);
}

TEST_F(Planificacion, UnManejadorSeRearmaDesdeEseInstante) {
    a.uno().en_timer2 = [&] {
        // The new interval counts from the instant of the change: 120 + 50 = 170. Later ticks skip
        // this branch, so 220 and 270 come from the normal repetition of the new interval.
        if (a.reloj().ahora() == 120) timer(a.uno(), "Timer2").fijar_intervalo(50);
    };
    correr("esperar 280\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "105 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                              "170 Ventana_uno.Timer2",
                              "210 Ventana_uno.Timer1",
                              "220 Ventana_uno.Timer2",
                              "270 Ventana_uno.Timer2",
                          }));
}

TEST_F(Planificacion, FijarElMismoIntervaloTambienRearma) {
    // En 105 Timer1 vuelve a fijar 120 en Timer2: vence en 225, no en 120.
    a.uno().en_timer1 = [&] {
        // The check on the time matters. If Timer1 rearmed Timer2 on every tick, it would push the
        // due time 120 ms ahead every 105 ms and Timer2 would not fire at all. Rearmed once, it is
        // due at 225 and then at 345.
        if (a.reloj().ahora() == 105) timer(a.uno(), "Timer2").fijar_intervalo(120);
    };
    correr("esperar 350\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "105 Ventana_uno.Timer1",
                              "210 Ventana_uno.Timer1",
                              "225 Ventana_uno.Timer2",
                              "315 Ventana_uno.Timer1",
                              "345 Ventana_uno.Timer2",
                          }));
}

TEST_F(Planificacion, DetenidoEnElMismoInstanteNoSeEntrega) {
    a.uno().en_timer1 = [&] {
        // Both timers are due at 840 and Timer1 runs first, so it can stop Timer2 before its turn.
        // The scheduler has to look at Timer2 again after the handler returns: a list of due
        // timers gathered beforehand would still deliver it.
        if (a.reloj().ahora() == 840) timer(a.uno(), "Timer2").fijar_intervalo(0);
    };
    correr("esperar 1000\n");
    // The last four entries are enough: they cover the tie at 840 and the time after it, up to
    // 1000. Neither 840 nor 960 shows a Timer2 tick.
    const Bitacora cola(a.bitacora.end() - 4, a.bitacora.end());
    EXPECT_EQ(cola, (Bitacora{
                        "720 Ventana_uno.Timer2",
                        "735 Ventana_uno.Timer1",
                        "840 Ventana_uno.Timer1",
                        "945 Ventana_uno.Timer1",
                    }));
}

TEST_F(Planificacion, RearmadoEnElMismoInstanteVenceDesdeAhi) {
    a.uno().en_timer1 = [&] {
        // Same tie as in the previous test, but Timer2 is rearmed instead of stopped. Its pending
        // tick at 840 is replaced by one at 840 + 120 = 960.
        if (a.reloj().ahora() == 840) timer(a.uno(), "Timer2").fijar_intervalo(120);
    };
    correr("esperar 1000\n");
    const Bitacora cola(a.bitacora.end() - 4, a.bitacora.end());
    EXPECT_EQ(cola, (Bitacora{
                        "735 Ventana_uno.Timer1",
                        "840 Ventana_uno.Timer1",
                        "945 Ventana_uno.Timer1",
                        "960 Ventana_uno.Timer2",
                    }))
        << "Timer2 no debe entregarse en 840";
}

TEST_F(Planificacion, TicNoTocaElCalendario) {
    // The forced ticks run at 50 without moving the clock or the due times. Had tic rearmed
    // Timer1, its next tick would be at 155; it stays at 105, and the wait to 50 + 70 = 120 also
    // brings in Timer2.
    correr("esperar 50\ntic Timer1 3\ntic Timer2\nesperar 70\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "50 Ventana_uno.Timer1",
                              "50 Ventana_uno.Timer1",
                              "50 Ventana_uno.Timer1",
                              "50 Ventana_uno.Timer2",
                              "105 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                          }));
}

TEST_F(Planificacion, TicCorreLasNVecesAunqueElManejadorLoDetenga) {
    // The first forced tick already stops Timer1, but the other two still run, because the count
    // given to tic does not depend on the timer being active. The scheduled ticks at 105 and 210
    // are gone.
    a.uno().en_timer1 = [&] { timer(a.uno(), "Timer1").fijar_intervalo(0); };
    correr("tic Timer1 3\nesperar 250\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "0 Ventana_uno.Timer1",
                              "0 Ventana_uno.Timer1",
                              "0 Ventana_uno.Timer1",
                              "120 Ventana_uno.Timer2",
                              "240 Ventana_uno.Timer2",
                          }));
}

TEST_F(Planificacion, TicDeUnTemporizadorDetenidoYDeLaVentanaActiva) {
    // A stopped timer can still be forced by tic. After the switch, the same kind of command acts
    // on Ventana_dos, the active window. No tick of Ventana_uno follows, since Parar stopped its
    // timers, while Ventana_dos reaches 4 × 240 = 960.
    correr("clic Parar\ntic Timer1 2\nventana dos\ntic Timer2\nesperar 1000\n");
    EXPECT_EQ(a.bitacora, (Bitacora{
                              "0 Ventana_uno.Activate",
                              "0 Ventana_uno.Timer1",
                              "0 Ventana_uno.Timer1",
                              "0 Ventana_dos.Activate",
                              "0 Ventana_dos.Timer2",
                              "240 Ventana_dos.Timer1",
                              "480 Ventana_dos.Timer1",
                              "720 Ventana_dos.Timer1",
                              "720 Ventana_dos.Timer2",
                              "960 Ventana_dos.Timer1",
                          }));
}

TEST_F(Planificacion, EsperasEnormesSinDesbordarElReloj) {
    // Con los temporizadores detenidos el reloj salta; se queda en el tope, que
    // deja sitio para que un intervalo nuevo venza sin desbordar.
    correr("clic Parar\nesperar 9223372036854775807\nesperar 9223372036854775807\n");
    // Adding the two waits would overflow a signed 64-bit integer, so the clock has to stop at the
    // cap instead of summing them.
    EXPECT_EQ(a.reloj().ahora(), app::Tiempo_guion_maximo);
    correr("escribir Setpoint \"2147483647\"\nclic RUN\nesperar 9223372036854775807\n");
    EXPECT_EQ(a.reloj().ahora(), app::Tiempo_guion_maximo);
    // RUN takes the timer interval from Setpoint, here the largest 32-bit signed value. The due
    // time is the cap plus 2147483647, and the check that it equals INT64_MAX exactly ties the cap
    // to INT64_MAX - 2147483647.
    EXPECT_EQ(timer(a.uno(), "Timer1").vencimiento(), INT64_MAX);
    // The click is still the last entry, so the wait given after it delivered no tick: the clock
    // was already at the cap and the timers are due beyond it.
    EXPECT_EQ(a.bitacora.back(), std::to_string(app::Tiempo_guion_maximo) + " Ventana_uno.RUN");
}

}  // namespace
