// Entradas que dejan una fórmula sin valor: nada se cae, ningún campo muestra
// nan ni inf, el estado guarda solo números finitos, y al corregir el campo
// la simulación sigue con normalidad. Incluye el tanque seco.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "banco_nivel.h"
#include "comun/numeros.h"

namespace {

struct Banco_sin_valor : prueba::Banco_nivel {
    // Ningún texto sin número, ningún valor no finito, la sombra con su alto.
    void comprobar_sano() {
        // Comparing with an empty string, instead of a bool, makes GoogleTest print the returned
        // text when the check fails.
        EXPECT_EQ(prueba::Textos_sin_valor(ventana), "");
        EXPECT_EQ(prueba::Estado_no_finito(ventana), "");
        EXPECT_TRUE(std::isfinite(sombra()));
    }
    // La sombra corresponde al nivel que muestra PV_controlador.
    void comprobar_sombra_y_medicion() {
        const double pv = comun::Leer_campo(texto("PV_controlador"));
        EXPECT_GE(pv, 0.0);
        EXPECT_LE(pv, 100.0);
        // The shadow covers the empty part of the tank: a reading of 50 gives 0.5 · 2445 = 1222.5,
        // and 100 gives 0. The tolerance is there because pv is read back from displayed text.
        EXPECT_NEAR(sombra(), (1.0 - pv / 100.0) * 2445.0, 1e-3);
    }
};

// "bueno" has to put the field back to its starting value, since the recovery half of the test
// compares against the figures of an untouched window.
struct Entrada_mala {
    const char* campo;
    const char* malo;
    const char* bueno;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Entrada_mala. A failing case then reads Altura_tanque="0".
void PrintTo(const Entrada_mala& m, std::ostream* os) {
    *os << m.campo << "=\"" << m.malo << '"';
}

class Entradas_malas : public ::testing::TestWithParam<Entrada_mala> {};

TEST_P(Entradas_malas, NadaSeCaeYAlCorregirSeRecupera) {
    Banco_sin_valor b;
    b.activar();
    const Entrada_mala m = GetParam();
    b.elegir("Opcion_auto");  // que el controlador también calcule
    // The bad text goes in before RESET, so the recalculation done by RESET has to cope with it as
    // well as the tics.
    b.escribir(m.campo, m.malo);
    b.pulsar("RESET");
    b.comprobar_sano();
    // Checking after every pair of tics catches a value that goes bad through accumulation, and
    // shows the first tic where it happens.
    for (int i = 0; i < 30; ++i) {
        b.tic_geometria();
        b.tic_proceso();
        b.comprobar_sano();
    }

    b.escribir(m.campo, m.bueno);
    b.pulsar("RESET");
    // With diameter 3 and height 10 the volume is π · 1.5² · 10 = 70.686, shown as 70.69; divided
    // by the height it gives the 7.07 below.
    EXPECT_EQ(b.texto("Volumen"), "70.69");
    EXPECT_EQ(b.texto("Capacitancia"), "7.07");
    EXPECT_EQ(b.texto("PV_controlador"), "50");
    EXPECT_EQ(b.texto("Presion_fondo"), "0.5");
    EXPECT_EQ(b.sombra(), 1222.5f);
    for (int i = 1; i <= 5; ++i) {
        b.tic_geometria();
        b.tic_proceso();
        b.comprobar_sano();
        b.comprobar_sombra_y_medicion();
        // The count starts again at 1, so RESET also discarded the 30 tics run with the bad value.
        EXPECT_EQ(b.texto("tiempo"), std::to_string(i));
    }
}

// Zeros and negatives aim at divisions and roots. The huge values are finite as typed and overflow
// inside the formulas: 1e200 squared would be 1e400, beyond the double limit of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Campos, Entradas_malas,
    ::testing::Values(Entrada_mala{"Altura_tanque", "0", "10.00"},
                      Entrada_mala{"Altura_tanque", "-10", "10.00"},
                      Entrada_mala{"Altura_tanque", "1e308", "10.00"},
                      Entrada_mala{"Diametro_tanque", "0", "3.00"},
                      Entrada_mala{"Diametro_tanque", "1e200", "3.00"},
                      Entrada_mala{"Densidad", "0", "1000"},
                      Entrada_mala{"Densidad", "-1000", "1000"},
                      Entrada_mala{"Limite_tiempo", "0", "300"},
                      Entrada_mala{"Tiempo_integral", "0", "0.100"},
                      Entrada_mala{"Tiempo_de_reaccion", "0", "30.00"},
                      Entrada_mala{"CV_valvula", "1e308", "1200"},
                      Entrada_mala{"Flujo_entrada_promedio", "1e308", "10.00"},
                      Entrada_mala{"Sigma_flujo", "1e308", "2.50"},
                      Entrada_mala{"Ruido_nivel", "1e308", " 1.00"},
                      Entrada_mala{"Ganancia", "1e308", "0.100"},
                      Entrada_mala{"Tiempo_derivativo", "1e308", "0.00"}));

TEST(Sin_valor, AlturaCeroConservaLaSombraYLaMedicion) {
    Banco_sin_valor b;
    b.activar();
    b.escribir("Altura_tanque", "0");
    b.pulsar("RESET");
    // RESET derives the starting level from the height, so zero height leaves it at 0, while the
    // percentage readings have no quotient and keep their last value.
    EXPECT_EQ(b.e().Nivel_real, 0.0);
    EXPECT_EQ(b.texto("Volumen"), "0");
    EXPECT_EQ(b.texto("Capacitancia"), "7.07");  // 0 / 0: queda la anterior
    EXPECT_EQ(b.texto("PV_controlador"), "50");
    EXPECT_EQ(b.texto("Elevacion_liquido"), "50");
    EXPECT_EQ(b.sombra(), 1222.5f);
    b.tic_proceso(3);
    EXPECT_EQ(b.texto("PV_controlador"), "50");
    EXPECT_EQ(b.sombra(), 1222.5f);

    // There is no RESET here: the level goes on from where the zero height left it, so the reading
    // must move away from the retained 50.
    b.escribir("Altura_tanque", "10");
    b.tic_proceso();
    EXPECT_NE(b.texto("PV_controlador"), "50");
    b.comprobar_sombra_y_medicion();
}

TEST(Sin_valor, CapacitanciaCeroDetieneElNivelHastaElTicDeGeometria) {
    Banco_sin_valor b;
    b.activar();
    b.sin_azar();
    // The process tic reads this field, which the geometry tic normally fills in. With 0 there the
    // level change has no quotient, so the level stays at exactly 5.
    b.escribir("Capacitancia", "0");
    b.tic_proceso(3);
    EXPECT_EQ(b.e().Nivel_real, 5.0);
    b.tic_geometria();
    EXPECT_EQ(b.texto("Capacitancia"), "7.07");
    b.tic_proceso();
    EXPECT_NE(b.e().Nivel_real, 5.0);
}

TEST(Sin_valor, DensidadCeroNoDejaPasarCaudal) {
    Banco_sin_valor b;
    b.activar();
    b.sin_azar();
    b.escribir("Densidad", "0");
    for (int i = 1; i <= 3; ++i) {
        const double antes = b.e().Nivel_real;
        b.tic_proceso();
        EXPECT_EQ(b.texto("Presion_fondo"), "0");
        EXPECT_EQ(b.texto("Flujo_salida"), "0");
        // Exact equality works because randomness is off, nothing flows out and the tic divides by
        // the displayed 7.07, not by the unrounded 7.0686. Three tics take the level from 5 to
        // about 9.24, still under the height of 10.
        EXPECT_EQ(b.e().Nivel_real, antes + 10.0 / 7.07);
    }
    b.escribir("Densidad", "1000");
    b.tic_proceso();
    EXPECT_GT(comun::Leer_campo(b.texto("Flujo_salida")), 0.0);
}

TEST(Sin_valor, LimiteCeroTerminaEnElPrimerTicSinPuntos) {
    Banco_sin_valor b;
    b.activar();
    b.escribir("Limite_tiempo", "0");
    b.pulsar("RESET");
    // Recording starts after RESET so that its own drawing is not mistaken for points from the
    // tic.
    b.grabar_dibujos();
    b.tic_proceso();
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    EXPECT_EQ(b.texto("tiempo"), "1");
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    for (const std::string& d : b.dibujos) EXPECT_EQ(d.rfind("Grafico", 0), std::string::npos) << d;

    b.escribir("Limite_tiempo", "300");
    b.pulsar("RESET");
    // The finished run left both intervals at 0; RUN sets the timers going again before the next
    // tic.
    b.pulsar("RUN");
    b.dibujos.clear();
    b.tic_proceso();
    EXPECT_EQ(b.intervalo("Timer2"), 1000);
    EXPECT_EQ(std::count_if(b.dibujos.begin(), b.dibujos.end(),
                            [](const std::string& d) { return d.rfind("Grafico PSet", 0) == 0; }),
              3);
}

TEST(Sin_valor, TICeroDejaLaIntegralComoEstaba) {
    Banco_sin_valor b;
    b.activar();
    b.elegir("Opcion_manual");
    // This manual call must come first: it loads the bias that the automatic calls start from.
    b.ventana.Controlador();  // bias 50 desde OP_controlador
    b.elegir("Opcion_auto");
    b.escribir("Setpoint", "50");
    b.escribir("PV_controlador", "50");
    b.ventana.Controlador();  // salida 50: las siguientes integran
    b.escribir("PV_controlador", "60");
    b.ventana.Controlador();
    // The error is 50 - 60 = -10 and one call adds -10 / 6 with Tiempo_integral at 0.100. It is an
    // ASSERT because the later figures build on it.
    ASSERT_DOUBLE_EQ(b.e().Integral_nivel, -10.0 / 6.0);

    b.escribir("Tiempo_integral", "0");
    b.ventana.Controlador();
    EXPECT_DOUBLE_EQ(b.e().Integral_nivel, -10.0 / 6.0);
    // 50 - 0.1 · (-10 - 1.666…) = 51.1666…
    EXPECT_EQ(b.texto("OP_controlador"), "51.17");

    b.escribir("Tiempo_integral", "0.100");
    b.ventana.Controlador();
    // Two steps of -10 / 6, one from before the zero and one from this call; the call made with
    // zero added nothing.
    EXPECT_DOUBLE_EQ(b.e().Integral_nivel, -20.0 / 6.0);
}

TEST(Sin_valor, ElTanqueSecoDejaDeVaciarseYSeVuelveALlenar) {
    Banco_sin_valor b;
    b.activar();
    b.sin_azar();
    b.escribir("Flujo_entrada_promedio", "0");
    b.escribir("CV_valvula", "1000000");
    b.escribir("Posicion_real_valvula", "100");
    b.tic_proceso();  // sale mucho más de lo que hay
    const double seco = b.e().Nivel_real;
    ASSERT_LT(seco, 0.0);

    // Presión negativa: la raíz cuenta como 0 y no sale nada.
    b.tic_proceso();
    EXPECT_LT(comun::Leer_campo(b.texto("Presion_fondo")), 0.0);
    EXPECT_EQ(b.texto("Flujo_salida"), "0");
    EXPECT_EQ(b.e().Nivel_real, seco);
    // The level itself stays negative, but the displayed reading stops at 0, which keeps the
    // shadow within its full height.
    EXPECT_EQ(b.texto("PV_controlador"), "0");
    b.comprobar_sano();

    // Con entrada el tanque se llena y, con nivel positivo, la válvula vuelve
    // a dejar pasar caudal.
    b.escribir("Flujo_entrada_promedio", "5000");
    // Each tic adds 5000 / 7.07, about 707. The ASSERTs leave the test at the first mismatch, so a
    // level that stopped rising could not keep this loop running forever.
    while (b.e().Nivel_real <= 0.0) {
        const double antes = b.e().Nivel_real;
        b.tic_proceso();
        ASSERT_EQ(b.texto("Flujo_salida"), "0");
        ASSERT_EQ(b.e().Nivel_real, antes + 5000.0 / 7.07);
    }
    // Outflow follows the level at the start of the tic: the one that crossed zero still showed 0,
    // so one more is needed to see flow.
    b.tic_proceso();
    EXPECT_GT(comun::Leer_campo(b.texto("Flujo_salida")), 0.0);
    b.comprobar_sano();
}

}  // namespace
