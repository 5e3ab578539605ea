// Controlador PID de nivel: manual, automático, integración condicionada,
// límites con sorteo y acción derivativa.
#include <gtest/gtest.h>

#include "banco_nivel.h"
#include "comun/numeros.h"

namespace {

// El controlador se llama solo, con la medición y la consigna tecleadas.
struct Banco_controlador : prueba::Banco_nivel {
    // Una llamada en manual con la salida tecleada: fija el bias.
    void manual(const char* salida) {
        elegir("Opcion_manual");
        escribir("OP_controlador", salida);
        ventana.Controlador();
    }
    // Una llamada en automático con esa consigna y esa medición.
    void automatico(const char* consigna, const char* medicion) {
        elegir("Opcion_auto");
        escribir("Setpoint", consigna);
        escribir("PV_controlador", medicion);
        ventana.Controlador();
    }
};

TEST(Controlador, EnManualLaConsignaCopiaLaMedicionYLaSalidaNoCambia) {
    Banco_controlador b;
    b.activar();
    b.manual("50");
    b.automatico("50", "60");  // deja una integral distinta de 0 más adelante
    b.automatico("50", "60");
    ASSERT_NE(b.e().Integral_nivel, 0.0);
    const double salida = b.e().OP_nivel;
    const double error_anterior = b.e().Error_anterior_nivel;

    b.elegir("Opcion_manual");
    b.escribir("OP_controlador", "37.5");
    b.escribir("PV_controlador", "42.5 m");
    b.ventana.Controlador();
    EXPECT_EQ(b.texto("Setpoint"), "42.5 m");  // el texto tal cual
    EXPECT_EQ(b.texto("OP_controlador"), "37.5");
    EXPECT_EQ(b.e().Bias_nivel, 37.5);
    EXPECT_EQ(b.e().Integral_nivel, 0.0);
    EXPECT_EQ(b.e().OP_nivel, salida);
    EXPECT_EQ(b.e().Error_anterior_nivel, error_anterior);
    b.exigir_mismos_sorteos();
}

struct Salida_previa {
    const char* salida;    // salida de la llamada automática anterior
    double integral;       // integral tras la llamada con error -10
    const char* esperado;  // salida de esa llamada
};

void PrintTo(const Salida_previa& p, std::ostream* os) { *os << "salida previa " << p.salida; }

class Integracion : public ::testing::TestWithParam<Salida_previa> {};

TEST_P(Integracion, SoloIntegraConLaSalidaPreviaEntre0Y100) {
    Banco_controlador b;
    b.activar();
    const Salida_previa p = GetParam();
    // Una llamada con error 0 y bias p deja OP_nivel = p exacto.
    b.manual(p.salida);
    b.automatico("50", "50");
    ASSERT_EQ(b.e().OP_nivel, comun::Leer_campo(p.salida));
    b.manual("50");
    // Ganancia 0.1, TI 0.1 min, TD 0: error 50 - 60 = -10; con integración la
    // integral es -10 / 6 y la salida 50 - 0.1 · (-11.666…) = 51.1666…
    b.automatico("50", "60");
    EXPECT_DOUBLE_EQ(b.e().Integral_nivel, p.integral);
    EXPECT_EQ(b.texto("OP_controlador"), p.esperado);
    b.exigir_mismos_sorteos();
}

INSTANTIATE_TEST_SUITE_P(Salidas, Integracion,
                         ::testing::Values(Salida_previa{"0", 0.0, "51"},
                                           Salida_previa{"50", -10.0 / 6.0, "51.17"},
                                           Salida_previa{"100", 0.0, "51"}));

TEST(Controlador, LaPrimeraLlamadaAutomaticaNoIntegra) {
    Banco_controlador b;
    b.activar();
    b.manual("50");
    b.automatico("50", "60");
    EXPECT_EQ(b.e().Integral_nivel, 0.0);
    EXPECT_EQ(b.texto("OP_controlador"), "51");
    EXPECT_EQ(b.e().Error_anterior_nivel, -10.0);
}

TEST(Controlador, RESETBorraIntegralYErrorPeroNoLaSalidaNiElBias) {
    Banco_controlador b;
    b.activar();
    b.manual("50");
    b.automatico("50", "50");
    b.automatico("50", "60");
    ASSERT_EQ(b.e().OP_nivel, 51.17);
    ASSERT_NE(b.e().Integral_nivel, 0.0);
    b.pulsar("RESET");
    EXPECT_EQ(b.e().OP_nivel, 51.17);
    EXPECT_EQ(b.e().Bias_nivel, 50.0);
    EXPECT_EQ(b.e().Integral_nivel, 0.0);
    EXPECT_EQ(b.e().Error_anterior_nivel, 0.0);
    // La salida que quedó (51.17) está dentro de 0..100: la llamada siguiente
    // integra desde 0 y repite 51.17.
    b.automatico("50", "60");
    EXPECT_DOUBLE_EQ(b.e().Integral_nivel, -10.0 / 6.0);
    EXPECT_EQ(b.texto("OP_controlador"), "51.17");
}

struct Limite {
    const char* consigna;
    const char* medicion;
    bool arriba;  // salida calculada por encima de 100
};

void PrintTo(const Limite& l, std::ostream* os) {
    *os << "SP " << l.consigna << ", PV " << l.medicion;
}

class Limites : public ::testing::TestWithParam<Limite> {};

TEST_P(Limites, FueraDeEscalaSorteaJuntoAlLimiteYLuegoIntegra) {
    Banco_controlador b;
    b.activar();
    const Limite l = GetParam();
    b.escribir("Ganancia", "1");
    b.manual("50");
    // Primera llamada, sin integrar: 50 - (error) da -3 o 104.
    b.automatico(l.consigna, l.medicion);
    const double error = b.e().Error_nivel;
    const double u = b.espejo.Aleatorio();
    const double retenida = l.arriba ? 100.5 - u : u - 0.5;
    EXPECT_EQ(b.e().OP_nivel, retenida);
    EXPECT_EQ(b.texto("OP_controlador"), comun::Texto_numero(retenida));  // con todas sus cifras
    b.exigir_mismos_sorteos();

    // Si la salida retenida cae dentro de 0..100 la llamada siguiente integra
    // (error / (60 · 0.1)) y, de nuevo fuera de escala, vuelve a sortear.
    ASSERT_GT(retenida, 0.0);
    ASSERT_LT(retenida, 100.0);
    // Van dos sorteos: el de la llamada y el de la comparación de arriba.
    comun::Generador otro;
    otro.Aleatorio();
    otro.Aleatorio();
    b.automatico(l.consigna, l.medicion);
    EXPECT_DOUBLE_EQ(b.e().Integral_nivel, error / 6.0);
    const double u2 = otro.Aleatorio();
    EXPECT_EQ(b.e().OP_nivel, l.arriba ? 100.5 - u2 : u2 - 0.5);
}

INSTANTIATE_TEST_SUITE_P(Extremos, Limites,
                         ::testing::Values(Limite{"100", "47", false},  // 50 - 53 = -3
                                           Limite{"0", "54", true}));   // 50 + 54 = 104

TEST(Controlador, UnEscalonDeConsignaDaUnGolpeDerivativoDeUnTic) {
    Banco_controlador b;
    b.activar();
    b.escribir("Tiempo_integral", "1");
    b.escribir("Tiempo_derivativo", "0.5");
    b.manual("50");
    b.automatico("50", "50");
    // Escalón de 10: integral 10/60; salida 50 - 0.1 · (10.1666… + 30 · 10)
    // = 18.98, es decir 0.1 · 60 · 0.5 · 10 = 30 por debajo de 48.98.
    b.automatico("60", "50");
    EXPECT_EQ(b.texto("OP_controlador"), "18.98");
    // La llamada siguiente ya no lleva el término: 50 - 0.1 · (10 + 20/60).
    b.automatico("60", "50");
    EXPECT_EQ(b.texto("OP_controlador"), "48.97");
}

}  // namespace
