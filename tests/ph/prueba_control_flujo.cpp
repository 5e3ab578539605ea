// Controlador esclavo de caudal: seguimiento en manual, sesgo en precisión
// simple, integración sobre todo el lapso pasado en manual, límites y el modo
// del maestro que fija en cada paso.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "banco_ph.h"
#include "comun/numeros.h"

namespace ph {
namespace {

using prueba::Banco_ph;
using prueba::Sorteos_entre;

TEST(Control_flujo, EnManualLaConsignaSigueALaMedicionYElMaestroQuedaEnManual) {
    Banco_ph b;
    b.elegir("Opcion_automatico_maestro");
    b.escribir("PV_flujo_neutralizante", "0.0173");
    b.escribir("OP_controlador_esclavo", "37.5");
    Estado_pH& e = b.e();
    e.OP_esclavo = 12.0;
    e.Error_anterior_esclavo = 4.0;
    e.Tiempo_anterior_esclavo = 3.0;
    e.Integral_esclavo = 9.0;
    e.Tiempo_simulado = 8.0;
    const comun::Generador antes = b.generador;
    b.ventana.Control_flujo();
    EXPECT_EQ(Sorteos_entre(antes, b.generador), 0);
    EXPECT_TRUE(b.activa("Opcion_manual_maestro"));
    EXPECT_FALSE(b.activa("Opcion_automatico_maestro"));
    EXPECT_EQ(b.texto("SP_flujo_en_esclavo"), "0.0173");
    EXPECT_EQ(b.texto("OP_controlador_esclavo"), "37.5");
    EXPECT_EQ(e.Bias_esclavo, 37.5);
    EXPECT_EQ(e.Integral_esclavo, 0.0);
    EXPECT_EQ(e.OP_esclavo, 12.0);
    EXPECT_EQ(e.Error_anterior_esclavo, 4.0);
    EXPECT_EQ(e.Tiempo_anterior_esclavo, 3.0);
}

TEST(Control_flujo, ElSesgoEnPrecisionSimpleTruncaLaPrimeraSalidaAutomatica) {
    Banco_ph b;
    b.escribir("PV_flujo_neutralizante", "0.015");
    b.escribir("OP_controlador_esclavo", "0.29");
    b.e().Tiempo_simulado = 1.0;
    b.ventana.Control_flujo();
    EXPECT_EQ(b.e().Bias_esclavo, 0.28999999165534973);
    b.elegir("Opcion_automatico_esclavo");
    b.e().Tiempo_simulado = 2.0;
    b.ventana.Control_flujo();
    // Consigna y medición 0.015 l/s de 0..0.5: 3 % y 3 %, error 0.
    EXPECT_EQ(b.e().Error_esclavo, 0.0);
    EXPECT_EQ(b.texto("OP_controlador_esclavo"), "0.28");
}

TEST(Control_flujo, VueltaDeManualIntegraTodoElLapsoDeUnaVez) {
    // Último paso automático en t = 10 con la salida dentro de 0..100; cien
    // segundos en manual; el primer paso automático suma 100 · error / 6
    // (TI = 0.1 min) a una integral que el manual dejó en 0.
    Banco_ph b;
    b.elegir("Opcion_automatico_esclavo");
    b.escribir("SP_flujo_en_esclavo", "0.2");
    b.escribir("PV_flujo_neutralizante", "0.2");
    b.e().Bias_esclavo = 40.0;
    b.e().Tiempo_simulado = 10.0;
    b.ventana.Control_flujo();
    ASSERT_EQ(b.e().OP_esclavo, 40.0);
    b.elegir("Opcion_manual_esclavo");
    for (int t = 11; t < 110; ++t) {
        b.e().Tiempo_simulado = t;
        b.ventana.Control_flujo();
    }
    EXPECT_EQ(b.e().Tiempo_anterior_esclavo, 10.0);
    b.elegir("Opcion_automatico_esclavo");
    b.escribir("SP_flujo_en_esclavo", "0.2");  // 40 %
    b.escribir("PV_flujo_neutralizante", "0.185");  // 37 %: error 3
    b.e().Tiempo_simulado = 110.0;
    b.ventana.Control_flujo();
    EXPECT_EQ(b.e().Error_esclavo, 3.0);
    EXPECT_EQ(b.e().Integral_esclavo, 50.0);
    // 40 + 0.1 · (3 + 50)
    EXPECT_EQ(b.texto("OP_controlador_esclavo"), "45.3");
}

TEST(Control_flujo, DerivadaSobreElLapsoDesdeElUltimoPasoAutomatico) {
    Banco_ph b;
    b.elegir("Opcion_automatico_esclavo");
    b.escribir("TD_control_esclavo", "1");
    b.escribir("SP_flujo_en_esclavo", "0.2");
    b.escribir("PV_flujo_neutralizante", "0.185");
    b.e().Bias_esclavo = 40.0;
    b.e().Tiempo_anterior_esclavo = 10.0;
    b.e().Tiempo_simulado = 70.0;
    b.ventana.Control_flujo();
    // 40 + 0.1 · (3 + 0 + 3 · 1 · 60 / 60)
    EXPECT_EQ(b.texto("OP_controlador_esclavo"), "40.6");
}

struct Limite {
    const char* pv;  // con consigna 0.25 l/s (50 %) y ganancia 10
    int lado;
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Limite& x, std::ostream* os) { *os << x.pv; }

class Limites_del_esclavo : public ::testing::TestWithParam<Limite> {};

TEST_P(Limites_del_esclavo, SalidaFueraDeRangoSustituidaPorUnSorteo) {
    Banco_ph b;
    b.elegir("Opcion_automatico_esclavo");
    b.escribir("Ganancia_control_esclavo", "10");
    b.escribir("SP_flujo_en_esclavo", "0.25");
    b.escribir("PV_flujo_neutralizante", GetParam().pv);
    b.e().Tiempo_simulado = 1.0;
    const comun::Generador antes = b.generador;
    b.ventana.Control_flujo();
    EXPECT_EQ(Sorteos_entre(antes, b.generador), 1);
    comun::Generador copia = antes;
    const double u = copia.Aleatorio();
    EXPECT_EQ(b.e().OP_esclavo, GetParam().lado < 0 ? u - 0.5 : 100.5 - u);
    EXPECT_EQ(b.texto("OP_controlador_esclavo"), comun::Texto_numero(b.e().OP_esclavo));
}

INSTANTIATE_TEST_SUITE_P(Control_flujo, Limites_del_esclavo,
                         ::testing::Values(Limite{"0.5", -1}, Limite{"0", +1}));

TEST(Control_flujo, ElModoDelEsclavoLlegaAlMaestroUnTicDespues) {
    Banco_ph b;
    b.activar();
    b.tic_proceso();
    b.elegir("Opcion_cascada_esclavo");
    // En este tic el maestro corre todavía en manual: copia el pH analizado
    // en su consigna; el esclavo lo pasa a automático al final.
    b.escribir("SP_pH_efluente", "9");
    b.tic_proceso();
    EXPECT_TRUE(b.activa("Opcion_automatico_maestro"));
    EXPECT_EQ(b.texto("SP_pH_efluente"), b.texto("ph_analisis"));
    // En el siguiente ya está en automático: respeta la consigna tecleada y
    // escribe la del esclavo desde su salida.
    b.escribir("SP_pH_efluente", "9");
    b.tic_proceso();
    EXPECT_EQ(b.texto("SP_pH_efluente"), "9");
    EXPECT_EQ(b.numero("SP_flujo_en_esclavo"),
              comun::Leer_campo(comun::Texto_numero(
                  b.numero("OP_del_controlador_maestro") / 100.0 * 0.5)));
    // De vuelta a Automatico, el maestro vuelve a manual tras un tic.
    b.elegir("Opcion_automatico_esclavo");
    b.tic_proceso();
    EXPECT_TRUE(b.activa("Opcion_manual_maestro"));
}

TEST(Control_flujo, UnClicEnElMaestroDuraUnSoloPaso) {
    Banco_ph b;
    b.activar();
    b.escribir("SP_flujo_en_esclavo", "0.3");
    b.elegir("Opcion_automatico_maestro");
    b.tic_proceso();
    // El maestro escribió la consigna en automático, pero el esclavo en
    // manual la reemplaza por la medición y vuelve a poner el maestro en manual.
    EXPECT_TRUE(b.activa("Opcion_manual_maestro"));
    EXPECT_EQ(b.texto("SP_flujo_en_esclavo"), b.texto("PV_flujo_neutralizante"));
}

TEST(Control_flujo, EnCascadaElEsclavoLeeLaConsignaQueElMaestroEscribioEnElMismoTic) {
    Banco_ph b;
    b.activar();
    b.elegir("Opcion_cascada_esclavo");
    b.tic_proceso(2);
    ASSERT_TRUE(b.activa("Opcion_automatico_maestro"));
    b.tic_proceso();
    const double sp = (b.numero("SP_flujo_en_esclavo") - 0.0) * 100.0 / (0.5 - 0.0);
    const double pv = (b.numero("PV_flujo_neutralizante") - 0.0) * 100.0 / (0.5 - 0.0);
    EXPECT_EQ(b.e().Error_esclavo, sp - pv);
}

}  // namespace
}  // namespace ph
