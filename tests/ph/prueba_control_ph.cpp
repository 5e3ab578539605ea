// Controlador maestro de pH: truncado a 2 decimales, los dos límites con su
// sorteo, la integración condicional, el seguimiento en manual y la consigna
// que escribe para el esclavo en automático.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "banco_ph.h"
#include "comun/numeros.h"

namespace ph {
namespace {

using prueba::Banco_ph;
using prueba::Sorteos_entre;

// Maestro en automático con ganancia 1, sin integral previa ni derivada:
// la salida es el sesgo más el error (consigna 7 pH = 50 % del rango 0..14).
class Maestro_automatico : public ::testing::Test {
protected:
    void SetUp() override {
        b.elegir("Opcion_automatico_maestro");
        b.escribir("Ganancia_control_maestro", "1");
        b.escribir("SP_pH_efluente", "7");
        b.e().Tiempo_simulado = 1.0;
    }
    // Un paso con la medición dada (% del rango), tras avanzar el tiempo 1 s.
    void Paso(const char* medicion) {
        b.escribir("PV_salida_analizador", medicion);
        antes = b.generador;
        b.ventana.Control_pH();
        b.e().Tiempo_simulado = b.e().Tiempo_simulado + 1.0;
    }
    int Sorteos() const { return Sorteos_entre(antes, b.generador); }
    Banco_ph b;
    comun::Generador antes;
};

struct Truncado {
    const char* medicion;
    const char* salida;  // vacío: la sustituye un sorteo
    int limite;          // −1 inferior, +1 superior, 0 ninguno
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Truncado& x, std::ostream* os) { *os << x.medicion; }

class Truncado_y_limites : public Maestro_automatico,
                         public ::testing::WithParamInterface<Truncado> {};

TEST_P(Truncado_y_limites, SalidaCortadaHaciaCeroOSorteoJuntoAlLimite) {
    const Truncado& c = GetParam();
    Paso(c.medicion);
    EXPECT_EQ(b.texto("PV_al_controlador_maestro"), c.medicion);
    if (c.limite == 0) {
        EXPECT_EQ(Sorteos(), 0);
        EXPECT_EQ(b.texto("OP_del_controlador_maestro"), c.salida);
    } else {
        EXPECT_EQ(Sorteos(), 1);
        comun::Generador copia = antes;
        const double u = copia.Aleatorio();
        EXPECT_EQ(b.e().OP_maestro, c.limite < 0 ? u - 0.5 : 100.5 - u);
        EXPECT_EQ(b.texto("OP_del_controlador_maestro"), comun::Texto_numero(b.e().OP_maestro));
    }
    // La consigna del esclavo sale del texto mostrado, en el rango 0..0.5 l/s.
    EXPECT_EQ(b.numero("SP_flujo_en_esclavo"),
              comun::Leer_campo(comun::Texto_numero(
                  b.numero("OP_del_controlador_maestro") / 100.0 * 0.5)));
}

INSTANTIATE_TEST_SUITE_P(Control_ph, Truncado_y_limites,
                         ::testing::Values(Truncado{"6.721", "43.27", 0},     // 43.279
                                           Truncado{"50.019", "", -1},        // −0.019 → −0.01
                                           Truncado{"50.009", "0", 0},        // −0.009 → −0
                                           Truncado{"50", "0", 0},            // 0 exacto
                                           Truncado{"-50", "100", 0},         // 100 exacto
                                           Truncado{"-50.019", "", +1},       // 100.019 → 100.01 > 100
                                           Truncado{"-60", "", +1}));         // 110

TEST_F(Maestro_automatico, SalidaExactaEn0O100NoIntegraEnElPasoSiguiente) {
    struct Caso {
        const char* primera;  // medición que deja la salida en el valor
        double salida;
        bool integra;
    };
    for (const Caso& c : {Caso{"50", 0.0, false}, Caso{"-50", 100.0, false},
                          Caso{"-49.99", 99.99, true}, Caso{"49.9", 0.1, true}}) {
        SCOPED_TRACE(c.primera);
        b.e().OP_maestro = 0.0;
        b.e().Integral_maestro = 0.0;
        Paso(c.primera);
        ASSERT_EQ(b.e().OP_maestro, c.salida);
        Paso("44");  // error 6
        EXPECT_EQ(b.e().Integral_maestro, c.integra ? 1.0 * 6.0 / (1.0 * 60.0) : 0.0);
    }
}

TEST_F(Maestro_automatico, UnaSalidaSobre100VuelveAIntegrarSiElSorteoQuedaBajo100) {
    Paso("-60");
    ASSERT_GT(b.e().OP_maestro, 99.5);
    const bool bajo_100 = b.e().OP_maestro < 100.0;
    Paso("44");
    EXPECT_EQ(b.e().Integral_maestro != 0.0, bajo_100);
}

TEST_F(Maestro_automatico, IntegraErrorSobre60PorTicConTiempoIntegralDeUnMinuto) {
    b.e().OP_maestro = 50.0;
    b.e().Bias_maestro = 20.0;
    b.escribir("Ganancia_control_maestro", "0.1");
    double integral = 0.0;
    for (int i = 0; i < 5; ++i) {
        Paso("40");  // error 10
        integral = integral + 1.0 * 10.0 / (1.0 * 60.0);
        EXPECT_EQ(b.e().Integral_maestro, integral);
    }
    // 20 + 0.1 · (10 + 50/60), truncado.
    EXPECT_EQ(b.texto("OP_del_controlador_maestro"), "21.08");
}

TEST_F(Maestro_automatico, ElPrimerPasoTrasIniciarIntegraYDerivaSobreTodoElTiempo) {
    // Tras RESET el tiempo anterior es 0 y el paso abarca los t segundos.
    b.e().OP_maestro = 50.0;
    b.e().Tiempo_simulado = 28.5;
    b.escribir("TD_control_maestro", "0.01");
    Paso("40");
    EXPECT_EQ(b.e().Integral_maestro, 4.75);  // 28.5 · 10 / 60
    // Sesgo 0 + 1 · (10 + 4.75 + 10 · 0.01 · 60 / 28.5) = 14.9605…, truncado.
    EXPECT_EQ(b.e().OP_maestro, 14.96);
    EXPECT_EQ(b.e().Tiempo_anterior_maestro, 28.5);
    EXPECT_EQ(b.e().Error_anterior_maestro, 10.0);
}

TEST_F(Maestro_automatico, DerivadaEnMinutosSobreElCambioDelError) {
    b.escribir("Ganancia_control_maestro", "0.1");
    b.escribir("TD_control_maestro", "0.5");
    b.e().Tiempo_anterior_maestro = 0.0;
    b.e().Tiempo_simulado = 1.0;
    Paso("40");  // el error pasa de 0 a 10 en 1 s: 10 · 0.5 · 60 / 1 = 300
    EXPECT_EQ(b.texto("OP_del_controlador_maestro"), "31");
}

TEST_F(Maestro_automatico, LaConsignaDelEsclavoSumaElMinimoDelRango) {
    b.escribir("Minimo_flujo_neutralizante", "0.1");
    b.escribir("Maximo_flujo_neutralizante", "0.6");
    Paso("6.721");
    EXPECT_EQ(b.texto("SP_flujo_en_esclavo"), "0.31635");  // 43.27 % de 0.1..0.6
}

TEST(Control_ph, EnManualSigueALaPlantaYNoEscribeLaConsignaDelEsclavo) {
    Banco_ph b;
    b.e().Tiempo_simulado = 1.0;
    b.e().Integral_maestro = 5.0;
    b.escribir("ph_analisis", "6.2");
    b.escribir("PV_salida_analizador", "44.2857142857143");
    b.escribir("SP_flujo_en_esclavo", "0.015");
    b.ventana.Control_pH();
    EXPECT_EQ(b.texto("OP_del_controlador_maestro"), "3");  // 0.015 de 0..0.5 l/s
    EXPECT_EQ(b.e().Bias_maestro, 3.0);
    EXPECT_EQ(b.texto("SP_flujo_en_esclavo"), "0.015");
    EXPECT_EQ(b.texto("SP_pH_efluente"), "6.2");
    EXPECT_EQ(b.texto("PV_al_controlador_maestro"), "44.2857142857143");
    // El error se calculó con la consigna de antes de la copia (7 pH = 50 %).
    EXPECT_EQ(b.e().Error_maestro, 50.0 - 44.2857142857143);
    // Salida anterior 0: no integra; la integral se borró al empezar.
    EXPECT_EQ(b.e().Integral_maestro, 0.0);
}

TEST(Control_ph, EnManualUnaConsignaTecleadaEntraEnUnSoloPaso) {
    Banco_ph b;
    b.escribir("ph_analisis", "7");
    b.escribir("PV_salida_analizador", "50");
    b.escribir("SP_pH_efluente", "9");
    b.e().Tiempo_simulado = 1.0;
    b.ventana.Control_pH();
    EXPECT_EQ(b.e().Error_maestro, (9.0 - 0.0) * 100.0 / 14.0 - 50.0);
    EXPECT_EQ(b.texto("SP_pH_efluente"), "7");
    b.e().Tiempo_simulado = 2.0;
    b.ventana.Control_pH();
    EXPECT_EQ(b.e().Error_maestro, 0.0);
}

TEST(Control_ph, EnManualLaIntegralGuardaSoloElIncrementoDelPaso) {
    Banco_ph b;
    b.e().OP_maestro = 40.0;
    b.escribir("PV_salida_analizador", "44");  // error 6 contra 7 pH
    b.escribir("ph_analisis", "7");
    for (int t = 1; t <= 3; ++t) {
        b.e().Tiempo_simulado = t;
        b.ventana.Control_pH();
        EXPECT_EQ(b.e().Integral_maestro, 1.0 * 6.0 / (1.0 * 60.0)) << t;
    }
}

TEST(Control_ph, EnManualLosLimitesTambienSortean) {
    Banco_ph b;
    b.escribir("Ganancia_control_maestro", "10");
    b.escribir("PV_salida_analizador", "90");  // error −40: salida −400
    b.e().Tiempo_simulado = 1.0;
    const comun::Generador antes = b.generador;
    b.ventana.Control_pH();
    EXPECT_EQ(Sorteos_entre(antes, b.generador), 1);
    EXPECT_LT(b.e().OP_maestro, 0.5);
    EXPECT_EQ(b.texto("OP_del_controlador_maestro"), "3");  // lo mostrado es el sesgo
}

}  // namespace
}  // namespace ph
