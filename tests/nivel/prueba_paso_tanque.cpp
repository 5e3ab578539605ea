// Paso del tanque (tic de Timer2): sorteos, caudales, balance, medición,
// sombra, puntos del gráfico.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banco_nivel.h"
#include "comun/numeros.h"

namespace {

struct Caracteristica {
    const char* opcion;
    const char* caudal;
};

void PrintTo(const Caracteristica& c, std::ostream* os) { *os << c.opcion; }

class Primer_tic : public ::testing::TestWithParam<Caracteristica> {};

TEST_P(Primer_tic, LaValvulaEnBlancoLeeCero) {
    prueba::Banco_nivel b;
    b.activar();
    b.elegir(GetParam().opcion);
    b.tic_proceso();
    EXPECT_EQ(b.texto("tiempo"), "1");
    EXPECT_EQ(b.texto("Presion_fondo"), "0.5");
    EXPECT_EQ(b.texto("Flujo_salida"), GetParam().caudal);
}

// Lineal: 0 % de apertura, caudal 0. Igual porcentaje: 1200 · √(0.5/1000) ·
// 50^(0 - 1) = 26.833 · 0.02 = 0.5367.
INSTANTIATE_TEST_SUITE_P(Caracteristicas, Primer_tic,
                         ::testing::Values(Caracteristica{"Opcion_lineal", "0"},
                                           Caracteristica{"Opcion_igual_porcentaje", "0.54"}));

TEST(Paso, UnTicSinAzarPasoAPaso) {
    prueba::Banco_nivel b;
    b.activar();
    b.sin_azar();
    b.grabar_dibujos();
    b.tic_proceso();
    // Entran 10 m3/s y no sale nada: nivel 5 + 10 / 7.07 = 6.41442715700141 m.
    EXPECT_EQ(b.texto("Flujo_entrada"), "10");
    EXPECT_EQ(b.texto("Flujo_salida"), "0");
    EXPECT_EQ(b.e().Nivel_real, 5.0 + 10.0 / 7.07);
    EXPECT_EQ(b.texto("PV_controlador"), "64.1442715700141");
    EXPECT_EQ(b.texto("Elevacion_liquido"), "64.1442715700141");
    // En manual la consigna copia la medición.
    EXPECT_EQ(b.texto("Setpoint"), "64.1442715700141");
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "2.33333333333333");
    // Sombra (1 - 0.6414427) · 2445; x = 8500 / 300; y = (v - 100) · -19.57,
    // en precisión simple. El punto azul de la consigna cae sobre el negro.
    const std::vector<std::string> esperado = {
        "Sombra Height 876.672546",
        "Grafico PSet 28.333334 701.696594 0",
        "Grafico PSet 28.333334 1911.33667 255",
        "Grafico PSet 28.333334 701.696594 16711680",
    };
    EXPECT_EQ(b.dibujos, esperado);
    // Sin ruido ni deriva los 14 sorteos se toman igual.
    b.saltar(14);
    b.exigir_mismos_sorteos();
}

TEST(Paso, LosSorteosEnSuOrdenCaudalRuidoYDeriva) {
    prueba::Banco_nivel b;
    b.activar();
    b.tic_proceso();
    const double g = b.gaussiano_espejo();
    const double entrada = comun::Redondear(10.0 + g * 2.5, 2);
    EXPECT_EQ(b.texto("Flujo_entrada"), comun::Texto_numero(entrada));
    // Válvula cerrada en este tic: el nivel solo sube por la entrada.
    const double nivel = 5.0 + entrada / 7.07;
    const double u1 = b.espejo.Aleatorio();
    const double u2 = b.espejo.Aleatorio();
    double medido = nivel + (1.0 / 100.0 * 10.0) * (u1 - 0.5);
    medido = medido * ((1.0 / 100.0 * 10.0) * (u2 - 0.5) + 1.0);
    EXPECT_EQ(b.texto("PV_controlador"), comun::Texto_numero(100.0 * (medido / 10.0)));
    b.exigir_mismos_sorteos();
}

TEST(Paso, ElCaudalSigueALaValvulaConUnTicDeRetraso) {
    prueba::Banco_nivel b;
    b.activar();
    b.sin_azar();
    b.escribir("Posicion_real_valvula", "40");  // tecleada por el usuario
    b.tic_proceso();
    // 0.4 · 1200 · √(0.5 / 1000) = 10.733
    EXPECT_EQ(b.texto("Flujo_salida"), "10.73");
    // La válvula no se enteró: su posición sigue su propio camino desde 0.
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "2.33333333333333");
    b.tic_proceso();
    // Nivel 5 + (10 - 10.73) / 7.07 = 4.89675 m, presión 0.489675;
    // 0.0233333 · 1200 · √(0.000489675) = 0.6196.
    EXPECT_EQ(b.texto("Flujo_salida"), "0.62");
}

TEST(Paso, LaMedicionNoSaleDeLaEscalaAunqueElTanqueRebose) {
    prueba::Banco_nivel b;
    b.activar();
    b.sin_azar();
    b.escribir("Flujo_entrada_promedio", "1000");
    b.tic_proceso();
    EXPECT_GT(b.e().Nivel_real, 10.0);
    EXPECT_EQ(b.texto("PV_controlador"), "100");
    EXPECT_EQ(b.texto("Elevacion_liquido"), "100");
    EXPECT_EQ(b.sombra(), 0.0f);
    // El nivel real no tiene techo: la presión y el caudal siguen creciendo.
    const double presion = comun::Leer_campo(b.texto("Presion_fondo"));
    const double caudal = comun::Leer_campo(b.texto("Flujo_salida"));
    b.tic_proceso();
    EXPECT_GT(comun::Leer_campo(b.texto("Presion_fondo")), presion);
    EXPECT_GT(comun::Leer_campo(b.texto("Flujo_salida")), caudal);
    EXPECT_EQ(b.texto("PV_controlador"), "100");
}

TEST(Paso, LaMedicionVaciaMarcaCeroYLaSombraTapaLaColumna) {
    prueba::Banco_nivel b;
    b.activar();
    b.sin_azar();
    b.escribir("Flujo_entrada_promedio", "0");
    b.escribir("CV_valvula", "1000000");
    b.escribir("Posicion_real_valvula", "100");
    b.tic_proceso();
    EXPECT_LT(b.e().Nivel_real, 0.0);
    EXPECT_EQ(b.texto("PV_controlador"), "0");
    EXPECT_EQ(b.sombra(), 2445.0f);
}

TEST(Paso, ElRuidoMueveLaMedicionYNoElNivelReal) {
    prueba::Banco_nivel b;
    b.activar();
    b.escribir("Sigma_flujo", "0");
    b.escribir("Ruido_nivel", "10");  // ± 0.5 m sobre 10 m
    b.escribir("Deriva_nivel", "0");
    b.tic_proceso();
    const double real = 5.0 + 10.0 / 7.07;
    EXPECT_EQ(b.e().Nivel_real, real);
    b.saltar(12);
    const double u1 = b.espejo.Aleatorio();
    const double medido = real + (10.0 / 100.0 * 10.0) * (u1 - 0.5);
    EXPECT_EQ(b.texto("PV_controlador"), comun::Texto_numero(100.0 * (medido / 10.0)));
}

TEST(Paso, CambiarDeCaracteristicaActuaEnElTicSiguiente) {
    prueba::Banco_nivel b;
    b.activar();
    b.sin_azar();
    b.tic_proceso(3);  // la válvula queda en 100/30 · 3 - 1 = 9 %
    ASSERT_EQ(b.texto("Posicion_real_valvula"), "9");
    const double nivel = b.e().Nivel_real;
    b.elegir("Opcion_igual_porcentaje");
    b.tic_proceso();
    const double raiz = std::sqrt((nivel * 1000.0 / 10000.0) / 1000.0);
    EXPECT_EQ(b.texto("Flujo_salida"),
              comun::Texto_numero(comun::Redondear(1200.0 * raiz * std::pow(50.0, 0.09 - 1.0), 2)));
}

}  // namespace
