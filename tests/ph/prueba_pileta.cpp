// Pileta de neutralización: balance de carga, pH por el equilibrio del agua,
// preparación con el piso de concentración, el paso que no se pasa de la
// mezcla de entrada y el pH de cargas muy básicas.
#include <gtest/gtest.h>

#include <ostream>
#include <cmath>
#include <string>

#include "banco_ph.h"
#include "comun/numeros.h"

namespace ph {
namespace {

using prueba::Banco_ph;

struct Carga_y_pH {
    double carga;       // mol/l
    const char* ph;     // texto del pH
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Carga_y_pH& x, std::ostream* os) { *os << x.ph; }

class Ph_de_la_carga : public ::testing::TestWithParam<Carga_y_pH> {};

TEST_P(Ph_de_la_carga, RaizPositivaDelEquilibrioDelAgua) {
    // Sin caudales la carga no cambia y el paso solo recalcula el pH.
    Banco_ph b;
    b.e().Volumen_mezcla = 5.0;
    b.e().Paso_integracion = 1.0;
    b.e().Carga_piscina = GetParam().carga;
    b.ventana.Paso_pileta();
    EXPECT_EQ(b.e().Delta_carga, 0.0);
    EXPECT_EQ(b.e().Carga_piscina, GetParam().carga);
    EXPECT_EQ(comun::Texto_numero(b.e().pH_efluente), GetParam().ph);
}

INSTANTIATE_TEST_SUITE_P(
    Pileta, Ph_de_la_carga,
    ::testing::Values(Carga_y_pH{0.0, "7"},                               // agua pura
                      Carga_y_pH{0.09999000000000001, "1.00004343161937"},  // tras inicializar
                      Carga_y_pH{5e-08, "6.8925266812939"},
                      Carga_y_pH{0.001, "2.99999999565706"},
                      Carga_y_pH{-0.001, "11.000000006444"},
                      // Tan básica que la suma se cancela: forma sin cancelación.
                      Carga_y_pH{-20.0, "15.301029995664"},
                      Carga_y_pH{-1e6, "20"}));

TEST(Pileta, PasoExplicitoDelBalanceDeMezcla) {
    Banco_ph b;
    Estado_pH& e = b.e();
    e.Volumen_mezcla = 5.0;
    e.Paso_integracion = 1.0;
    e.Flujo_afluente = 0.2;
    e.Flujo_neutralizante = 0.1;
    e.Carga_afluente = 0.1;
    e.Carga_neutralizante = -0.1;
    e.Carga_piscina = 0.05;
    b.ventana.Paso_pileta();
    // 1 · ((0.1 − 0.05) · 0.04 + (−0.1 − 0.05) · 0.02)
    EXPECT_EQ(e.Delta_carga, -0.0010000000000000005);
    EXPECT_EQ(e.Carga_piscina, 0.049);
}

TEST(Pileta, CargasDeEntradaIgualesALaDeLaPiletaNoMuevenElPh) {
    Banco_ph b;
    Estado_pH& e = b.e();
    e.Volumen_mezcla = 5.0;
    e.Paso_integracion = 1.0;
    e.Flujo_afluente = 0.2;
    e.Flujo_neutralizante = 0.1;
    e.Carga_afluente = e.Carga_neutralizante = e.Carga_piscina = 0.01;
    b.ventana.Paso_pileta();
    const double ph = e.pH_efluente;
    b.ventana.Paso_pileta();
    EXPECT_EQ(e.Delta_carga, 0.0);
    EXPECT_EQ(e.Carga_piscina, 0.01);
    EXPECT_EQ(e.pH_efluente, ph);
}

TEST(Pileta, SiElPasoRenuevaMasQueLaPiletaTomaLaMezclaDeEntrada) {
    // f = Δt · (Fa + Fb) / V: con 0.2 l/s en 0.1 l, f = 2 y el paso explícito
    // daría Z + 2 · (mezcla − Z), al otro lado de la mezcla.
    Banco_ph b;
    Estado_pH& e = b.e();
    e.Paso_integracion = 1.0;
    e.Flujo_afluente = 0.1;
    e.Flujo_neutralizante = 0.1;
    e.Carga_afluente = 0.09999000000000001;
    e.Carga_neutralizante = -0.0999899;
    e.Carga_piscina = 0.09999000000000001;
    e.Volumen_mezcla = 0.1;
    b.ventana.Paso_pileta();
    EXPECT_EQ(e.Carga_piscina, 4.999999999970306e-08);
    EXPECT_EQ(e.Delta_carga, 4.999999999970306e-08 - 0.09999000000000001);
    // Se queda en la mezcla, sin oscilar.
    for (int i = 0; i < 50; ++i) b.ventana.Paso_pileta();
    EXPECT_EQ(e.Carga_piscina, 4.999999999970306e-08);
    EXPECT_NEAR(e.pH_efluente, 6.8925, 5e-5);

    // Con f = 1 justo se usa todavía el paso explícito.
    e.Carga_piscina = 0.09999000000000001;
    e.Volumen_mezcla = 0.2;
    b.ventana.Paso_pileta();
    EXPECT_EQ(e.Delta_carga, -0.09998995000000001);
}

TEST(Pileta, SinVolumenNiCaudalLaCargaNoSeMueve) {
    // V = 0 y caudales 0: el cambio es 0/0. Un paso anterior dejó un cambio
    // en el registro; la carga no debe seguir moviéndose con él.
    Banco_ph b;
    Estado_pH& e = b.e();
    e.Paso_integracion = 1.0;
    e.Delta_carga = 0.003;
    e.Carga_piscina = 0.05;
    e.Volumen_mezcla = 0.0;
    e.Flujo_afluente = 0.0;
    e.Flujo_neutralizante = 0.0;
    for (int i = 0; i < 5; ++i) b.ventana.Paso_pileta();
    EXPECT_EQ(e.Carga_piscina, 0.05);
    EXPECT_TRUE(std::isfinite(e.pH_efluente));
}

TEST(Pileta, UnaPiletaChicaNoDivergeEnMarcha) {
    Banco_ph b;
    b.activar();
    b.escribir("Volumen_piscina", "0.05");  // f ≈ 4 con 0.2 l/s de ácido
    b.tic_valvula();
    for (int i = 0; i < 200; ++i) {
        b.tic_proceso();
        ASSERT_GT(b.e().pH_efluente, 0.0);
        ASSERT_LT(b.e().pH_efluente, 14.0);
    }
    // Sin neutralizante la pileta queda con el afluente.
    EXPECT_NEAR(b.e().Carga_piscina, b.e().Carga_afluente, 1e-16);
}

struct Caudales_iguales {
    const char* nombre;
    bool por_tic_de_valvula;  // grados sin cortar
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Caudales_iguales& x, std::ostream* os) { *os << x.nombre; }

class Asentado_con_caudales_iguales : public ::testing::TestWithParam<Caudales_iguales> {};

TEST_P(Asentado_con_caudales_iguales, PhSeisOchentaYNueve) {
    // Z = (Zin + Zb) / 2 = 5e-08 mol/l por el término 1e-07 del neutralizante:
    // pH 6.8925, no 7.
    Banco_ph b;
    b.activar();
    if (GetParam().por_tic_de_valvula) {
        b.escribir("Flujo_medio_afluente", "0.1");
        b.escribir("Ruido_senal_flujo_afluente", "0");
        b.escribir("Deriva_en_flujo_afluente", "0");
        b.escribir("Nivel_ruido_flujo_neutralizante", "0");
        b.escribir("Deriva_flujo_neutralizante", "0");
        b.escribir("Banda_muerta_valvula", "0");
        b.escribir("OP_controlador_esclavo", "20");  // 20 % de 0.5 l/s, lineal
        b.e().Posicion_valvula = 20.0;
        b.e().Comando_valvula_anterior = 20.0;
        b.tic_valvula();
        ASSERT_EQ(b.e().Flujo_neutralizante, 0.1);
        ASSERT_EQ(b.e().Flujo_afluente, 0.1);
        ASSERT_EQ(b.texto("Disociacion_afluente"), "0.999900019995152");
    } else {
        b.e().Flujo_afluente = 0.1;
        b.e().Flujo_neutralizante = 0.1;
    }
    for (int i = 0; i < 3000; ++i) b.ventana.Paso_pileta();
    const double z = (b.e().Carga_afluente + b.e().Carga_neutralizante) / 2.0;
    // El paso explícito se detiene donde su incremento ya no cambia la carga.
    EXPECT_NEAR(b.e().Carga_piscina, z, 1e-15);
    EXPECT_NEAR(z, 5e-08, 1e-15);
    EXPECT_NEAR(b.e().pH_efluente, 6.8925266812939, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Pileta, Asentado_con_caudales_iguales,
                         ::testing::Values(Caudales_iguales{"Cortados", false},
                                           Caudales_iguales{"SinCortar", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Pileta, PisoDeConcentracionDelAcido) {
    struct Caso {
        const char* texto;
        double concentracion;
    };
    const Caso casos[] = {
        {"0", 0.00091}, {"", 0.00091}, {"abc", 0.00091}, {"0.0005", 0.00091},
        {"-1", 0.00091}, {"0.00091", 0.00091}, {"0.000911", 0.000911}, {"0.1", 0.1},
    };
    Banco_ph referencia;
    referencia.escribir("Concentracion_afluente", "0.00091");
    referencia.activar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        Banco_ph b;
        b.escribir("Concentracion_afluente", c.texto);
        b.activar();
        EXPECT_EQ(b.e().Conc_afluente, c.concentracion);
        if (c.concentracion == 0.00091) {
            EXPECT_EQ(b.e().Alfa, referencia.e().Alfa);
            EXPECT_EQ(b.e().Carga_afluente, referencia.e().Carga_afluente);
        }
    }
    // El neutralizante no tiene piso.
    Banco_ph b;
    b.escribir("Concentracion_neutralizante", "0.0005");
    b.activar();
    EXPECT_EQ(b.e().Conc_neutralizante, 0.0005);
}

TEST(Pileta, ElTicDeProcesoUsaLaUltimaPreparacionNoLosCampos) {
    Banco_ph b;
    b.activar();
    b.tic_valvula();
    Banco_ph gemelo;
    gemelo.activar();
    gemelo.tic_valvula();
    // Una edición de volumen o química llega al balance en el siguiente tic de
    // válvula, no antes.
    b.escribir("Volumen_piscina", "0.5");
    b.escribir("Concentracion_afluente", "1");
    b.escribir("KA_afluente", "0.001");
    b.tic_proceso(3);
    gemelo.tic_proceso(3);
    EXPECT_EQ(b.e().Carga_piscina, gemelo.e().Carga_piscina);
    EXPECT_EQ(b.texto("ph_proceso"), gemelo.texto("ph_proceso"));
    b.tic_valvula();
    EXPECT_EQ(b.e().Volumen_mezcla, 0.5);
    EXPECT_EQ(b.e().Conc_afluente, 1.0);
}

TEST(Pileta, SeMuestranLosGradosYElTiempoDeResidencia) {
    Banco_ph b;
    b.activar();
    b.escribir("KA_afluente", "0.01");
    b.escribir("Concentracion_afluente", "0.1");
    b.tic_valvula();
    // Ka = 0.01, Ca = 0.1, na = 1: (−0.01 + √(0.0001 + 0.004)) / 0.2
    EXPECT_EQ(b.texto("Disociacion_afluente"), "0.270156211871642");
    EXPECT_EQ(b.texto("Disociacion_neutralizante"), "0.999900019995152");
}

}  // namespace
}  // namespace ph
