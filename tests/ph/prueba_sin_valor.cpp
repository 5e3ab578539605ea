// Entradas que dejan una fórmula sin valor (divisores 0, raíces negativas,
// rangos vacíos): la simulación sigue, ningún campo muestra nan ni inf, el
// registro queda finito, y al corregir el campo todo vuelve a andar.
#include <gtest/gtest.h>

#include <ostream>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "banco_ph.h"
#include "ph/controles_ph.h"

namespace ph {
namespace {

using prueba::Banco_ph;

// Drives the pH simulation with entries that leave some formula without a value, then corrects
// them and checks that it recovers. An entry case travels from its list of bad texts through a
// minute of clock time, a reset and another minute, and then through the corrections and a third
// minute, to its own recovery check. The window texts and the internal state are inspected after
// both stages, so a NaN that stays hidden in the state is looked for too. The two standalone tests
// cover fields left blank and flows that add up to 0 at reset.
struct Sin_valor {
    // Becomes the last part of the test name unchanged, so it must be unique and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* nombre;
    const char* modo;  // opción del esclavo durante la prueba
    // Typed in list order, before the clock starts moving.
    std::vector<std::pair<const char*, const char*>> malos;    // campo, texto
    // May leave some bad entries in place: RaicesNegativas replaces the two constants and keeps
    // both concentrations at 1.
    std::vector<std::pair<const char*, const char*>> buenos;   // la corrección
    std::function<void(Banco_ph&)> recuperado;                    // comprueba que volvió a andar
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Sin_valor& x, std::ostream* os) { *os << x.nombre; }

class Entrada_sin_valor : public ::testing::TestWithParam<Sin_valor> {};

// Un minuto de reloj con los dos temporizadores a 100 ms.
void Marchar_un_rato(Banco_ph& b) {
    b.escribir("Text2", "100");
    b.pulsar("Command1");
    // The target is counted from the current time, so calling this again adds another 60000 ms, or
    // 600 periods of 100 ms.
    b.reloj.avanzar_hasta(b.reloj.ahora() + 60000);
}

TEST_P(Entrada_sin_valor, SigueSinEscribirNanNiInfYSeRecuperaAlCorregir) {
    const Sin_valor& c = GetParam();
    Banco_ph b;
    b.activar();
    // The mode goes first because it decides whether a typed valve output stands:
    // CaudalesQueSuman0 needs manual for its 0 to hold.
    b.elegir(c.modo);
    for (const auto& [campo, texto] : c.malos) b.escribir(campo, texto);
    Marchar_un_rato(b);
    b.pulsar("Command4");  // la inicialización también con la entrada mala
    b.activar();
    Marchar_un_rato(b);
    EXPECT_EQ(prueba::Textos_sin_valor(b.ventana), "");
    EXPECT_EQ(prueba::Estado_no_finito(b.ventana), "");

    // Command4 is not pressed here, so the corrected entries must work on the state that the bad
    // run left behind.
    for (const auto& [campo, texto] : c.buenos) b.escribir(campo, texto);
    Marchar_un_rato(b);
    EXPECT_EQ(prueba::Textos_sin_valor(b.ventana), "");
    EXPECT_EQ(prueba::Estado_no_finito(b.ventana), "");
    c.recuperado(b);
}

INSTANTIATE_TEST_SUITE_P(
    Sin_valor, Entrada_sin_valor,
    ::testing::Values(
        Sin_valor{"CaudalesQueSuman0", "Opcion_manual_esclavo",
                  {{"Flujo_medio_afluente", "0"}, {"OP_controlador_esclavo", "0"}},
                  {{"Flujo_medio_afluente", "0.4"}},
                  [](Banco_ph& b) {
                      // La residencia vuelve a ser volumen / caudal total (el
                      // de neutralizante es 0 con la válvula cerrada a mano).
                      const double total =
                          b.numero("PV_flujo_afluente") + b.numero("PV_flujo_neutralizante");
                      // The margin is wide because the residence time uses the flows a valve tic
                      // finds, while the fields hold the flows it leaves. With 5 / 0.40 = 12.5 s
                      // and a next flow of 0.42, the product is 5.25.
                      EXPECT_NEAR(b.e().Tiempo_residencia * total, 5.0, 1.0);
                  }},
        Sin_valor{"Volumen0", "Opcion_cascada_esclavo",
                  {{"Volumen_piscina", "0"}},
                  {{"Volumen_piscina", "5.00"}},
                  [](Banco_ph& b) { EXPECT_EQ(b.e().Volumen_mezcla, 5.0); }},
        Sin_valor{"VolumenYCaudales0", "Opcion_cascada_esclavo",
                  {{"Volumen_piscina", "0"}, {"Flujo_medio_afluente", "0"},
                   {"Maximo_flujo_neutralizante", "0"}},
                  {{"Volumen_piscina", "5.00"}, {"Flujo_medio_afluente", "0.200"},
                   {"Maximo_flujo_neutralizante", "0.5"}},
                  [](Banco_ph& b) {
                      EXPECT_EQ(b.e().Volumen_mezcla, 5.0);
                      EXPECT_GT(b.e().Flujo_afluente, 0.0);
                      // Strict bounds here and below also reject a pH stuck at either end of the
                      // scale.
                      EXPECT_GT(b.e().pH_efluente, 0.0);
                      EXPECT_LT(b.e().pH_efluente, 14.0);
                  }},
        Sin_valor{"RelacionAcido0", "Opcion_cascada_esclavo",
                  {{"Relacion_molasr_afluente", "0"}},
                  {{"Relacion_molasr_afluente", "1.00"}},
                  [](Banco_ph& b) {
                      // With the defaults Ka = 1000 and Ca = 0.10, the root is (−1000 + √1000400)
                      // / 0.2 ≈ 0.99990002.
                      EXPECT_EQ(b.texto("Disociacion_afluente"), "0.999900019995152");
                      EXPECT_GT(b.e().Carga_afluente, 0.09);
                  }},
        Sin_valor{"ConcentracionNeutralizante0", "Opcion_cascada_esclavo",
                  {{"Concentracion_neutralizante", "0"}},
                  {{"Concentracion_neutralizante", "0.10"}},
                  [](Banco_ph& b) { EXPECT_LT(b.e().Carga_neutralizante, -0.09); }},
        Sin_valor{"RaicesNegativas", "Opcion_cascada_esclavo",
                  {{"KA_afluente", "-1"}, {"Concentracion_afluente", "1"},
                   {"Kb_neutralizante", "-1"}, {"Concentracion_neutralizante", "1"}},
                  {{"KA_afluente", "0.5"}, {"Kb_neutralizante", "0.5"}},
                  [](Banco_ph& b) {
                      // Ka = 0.5, Ca = 1: α = (−0.5 + √2.25) / 2 = 0.5.
                      EXPECT_EQ(b.texto("Disociacion_afluente"), "0.5");
                      // Both concentrations are still 1, so this side gives the same 0.5. With the
                      // constant at −1, the value under the root was 1 − 4 = −3.
                      EXPECT_EQ(b.texto("Disociacion_neutralizante"), "0.5");
                  }},
        Sin_valor{"RangoPhVacio", "Opcion_cascada_esclavo",
                  {{"Minimo_pH_analizador", "7"}, {"Maximo_pH_analizador", "7"}},
                  {{"Minimo_pH_analizador", "0.00"}, {"Maximo_pH_analizador", "14.0"},
                   {"PV_salida_analizador", "#"}},
                  [](Banco_ph& b) {
                      // The "#" typed among the corrections is a marker: if it is gone, the
                      // analyser output has been written again since.
                      EXPECT_NE(b.texto("PV_salida_analizador"), "#");
                      // The range 0 to 14 maps to 0 to 100 %, so a pH of 7 gives 50.
                      EXPECT_NEAR(b.numero("PV_salida_analizador"),
                                  b.numero("ph_analisis") * 100.0 / 14.0, 1e-9);
                  }},
        Sin_valor{"RangoFlujoVacio", "Opcion_cascada_esclavo",
                  {{"Minimo_flujo_neutralizante", "0.5"}, {"Maximo_flujo_neutralizante", "0.5"}},
                  {{"Minimo_flujo_neutralizante", "0.00"}},
                  [](Banco_ph& b) {
                      // A valve tic may have been the last thing to run and changed the measured
                      // flow; this process tic recomputes the error from the fields as they stand
                      // now.
                      b.tic_proceso();
                      // The comparison is exact, so the order of operations matters. A set point
                      // of 0.1 and a flow of 0.05 over a span of 0.5 give 20 − 10 = 10.
                      EXPECT_EQ(b.e().Error_esclavo,
                                b.numero("SP_flujo_en_esclavo") * 100.0 / 0.5 -
                                    b.numero("PV_flujo_neutralizante") * 100.0 / 0.5);
                  }},
        Sin_valor{"TiemposIntegrales0", "Opcion_cascada_esclavo",
                  {{"TI_control_maestro", "0"}, {"TI_control_esclavo", "0"}},
                  {{"TI_control_maestro", "1.00"}, {"TI_control_esclavo", "0.1"}},
                  [](Banco_ph& b) {
                      // La integral vuelve a moverse mientras haya error.
                      const double antes = b.e().Integral_esclavo;
                      b.tic_proceso();
                      // With no error or an output at 0 or below, an integral that stays still is
                      // accepted.
                      if (b.e().Error_esclavo != 0.0 && b.e().OP_esclavo > 0.0) {
                          EXPECT_NE(b.e().Integral_esclavo, antes);
                      }
                  }},
        Sin_valor{"CicloDelAnalizador0", "Opcion_cascada_esclavo",
                  {{"Tiempo_muestreo_analizador", "0"}, {"Tiempo_analisis_analizador", "0"}},
                  {{"Tiempo_muestreo_analizador", "10"}, {"Tiempo_analisis_analizador", "10"}},
                  [](Banco_ph&) {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sin_valor, TodosLosCamposVaciosYLuegoSusTextosPorOmision) {
    Banco_ph b;
    b.activar();
    b.elegir("Opcion_cascada_esclavo");
    // Text2 is spared because it sets the timer interval, and the multiline legend is of another
    // class.
    for (const comun::Declaracion& d : Controles_pH())
        if (d.clase == comun::Clase_control::Campo && d.nombre != "Text2") b.escribir(d.nombre, "");
    Marchar_un_rato(b);
    b.pulsar("Command4");
    // These tics are called directly, without the clock, so the blank fields are exercised right
    // after the reset.
    b.tic_proceso(10);
    b.tic_valvula(3);
    EXPECT_EQ(prueba::Textos_sin_valor(b.ventana), "");
    EXPECT_EQ(prueba::Estado_no_finito(b.ventana), "");

    // Text2 is included this time; its 500 lasts until the next run writes 100.
    for (const comun::Declaracion& d : Controles_pH())
        if (d.clase == comun::Clase_control::Campo) b.escribir(d.nombre, d.texto);
    b.pulsar("Command4");
    Marchar_un_rato(b);
    EXPECT_EQ(prueba::Textos_sin_valor(b.ventana), "");
    EXPECT_EQ(prueba::Estado_no_finito(b.ventana), "");
    EXPECT_EQ(b.texto("Disociacion_afluente"), "0.999900019995152");
    EXPECT_GT(b.e().pH_efluente, 0.0);
    EXPECT_LT(b.e().pH_efluente, 14.0);
}

TEST(Sin_valor, CaudalesQueSuman0AlIniciarConservanElTiempoDeResidencia) {
    Banco_ph b;
    b.activar();
    // Taken before the flows are zeroed, as the reference that the reset must keep.
    const double residencia = b.e().Tiempo_residencia;
    b.escribir("PV_flujo_afluente", "0");
    b.escribir("PV_flujo_neutralizante", "0");
    b.pulsar("Command4");
    EXPECT_EQ(b.e().Tiempo_residencia, residencia);
    EXPECT_EQ(b.e().Tiempo_simulado, residencia);
    // This is 5.00 / (0.165 + 0.015), from the default volume and flows, written with 15
    // significant digits.
    EXPECT_EQ(b.texto("Residence_time"), "27.7777777777778");
}

}  // namespace
}  // namespace ph
