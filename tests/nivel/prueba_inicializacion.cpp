// Inicialización (Activate y RESET) y refresco de geometría (Timer1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banco_nivel.h"

namespace {

// Checks the opening state twice: first the field texts the user sees, then the whole state
// registry as a map from name to value, so a change in a variable that has no field also fails.
TEST(Inicializacion, ValoresPorOmisionAlAbrir) {
    prueba::Banco_nivel b;
    b.activar();
    // Volumen = 10 · (3² · 3.1416 / 4) = 70.686; capacitancia 7.0686; nivel 5 m
    // (50 %); presión 5 · 1000 / 10000 = 0.5; caudal 0.5 · 1200 · √(0.5/1000).
    EXPECT_EQ(b.texto("Volumen"), "70.69");
    EXPECT_EQ(b.texto("Capacitancia"), "7.07");
    EXPECT_EQ(b.texto("tiempo"), "0");
    EXPECT_EQ(b.texto("PV_controlador"), "50");
    EXPECT_EQ(b.texto("Elevacion_liquido"), "50");
    EXPECT_EQ(b.texto("Presion_fondo"), "0.5");
    EXPECT_EQ(b.texto("Flujo_salida"), "13.42");
    // The shadow covers the empty part of the column, so at 50 % level it is half of the 2445
    // twips that an empty tank gives.
    EXPECT_EQ(b.sombra(), 1222.5f);
    // Lo que la inicialización no toca sigue con su texto por omisión.
    EXPECT_EQ(b.texto("Posicion_real_valvula"), " ");
    EXPECT_EQ(b.texto("Flujo_entrada"), " ");
    EXPECT_EQ(b.texto("Setpoint"), "50");
    EXPECT_EQ(b.texto("OP_controlador"), "50.0");

    // Each registered name starts at 0 and the nonzero ones are overwritten below. The maps are
    // compared whole, so a new state value that opens at anything but 0 must be added here.
    std::map<std::string, double> esperado;
    for (const comun::Valor_estado& v : b.ventana.valores_estado())
        esperado[std::string(v.nombre)] = 0;
    esperado["Nivel_real"] = 5;
    esperado["Diametro"] = 3;
    esperado["Altura"] = 10;
    // The state holds the volume already rounded to two decimals, 70.69 and not 70.686.
    esperado["Volumen_tanque"] = 70.69;
    esperado["Capacitancia_tanque"] = 7.07;
    esperado["Paso_integracion"] = 1;
    esperado["Tiempo_limite"] = 300;
    esperado["Caudal_salida"] = 13.42;
    esperado["Contador_grafico"] = 1958;  // el bucle de la rejilla termina uno después de 1957
    EXPECT_EQ(b.valores(), esperado);
}

// Recording starts after activar, so the list holds only what RESET draws. Order counts too: the
// clear must come before the grid or it would wipe it.
TEST(Inicializacion, BorraElGraficoYDibujaLaRejillaPuntoAPunto) {
    prueba::Banco_nivel b;
    b.activar();
    b.grabar_dibujos();
    b.pulsar("RESET");
    std::vector<std::string> esperado = {"Grafico Cls", "Sombra Height 1222.5"};
    // The 50 % line sits at 1957 / 2 = 978.5 and includes both ends, which makes 8501 points.
    for (int x = 0; x <= 8500; ++x)
        esperado.push_back("Grafico PSet " + std::to_string(x) + " 978.5 0");
    // The quarter lines stand at 2125 and its multiples and advance together, three points per y,
    // so swapping these two loops would break the expected order.
    for (int y = 0; y <= 1957; ++y)
        for (const char* x : {"2125", "4250", "6375"})
            esperado.push_back(std::string("Grafico PSet ") + x + " " + std::to_string(y) + " 0");
    EXPECT_EQ(b.dibujos, esperado);
}

TEST(Inicializacion, ElCaudalInicialEsSiempreLinealSobreLaSalida) {
    prueba::Banco_nivel b;
    b.activar();
    b.elegir("Opcion_igual_porcentaje");
    b.pulsar("RESET");
    EXPECT_EQ(b.texto("Flujo_salida"), "13.42");
    // 0.2 · 1200 · √(0.0005) = 5.3666
    b.escribir("OP_controlador", "20");
    b.pulsar("RESET");
    EXPECT_EQ(b.texto("Flujo_salida"), "5.37");
}

TEST(Inicializacion, RESETEnMarchaVuelveACeroYSigueAlMismoRitmo) {
    prueba::Banco_nivel b;
    b.activar();
    b.reloj.avanzar_hasta(1200);  // 10 tics de Timer2
    ASSERT_EQ(b.texto("tiempo"), "10");
    const std::string posicion = b.texto("Posicion_real_valvula");
    // Field and state are saved separately because text typed in the field does not move the
    // valve's own position; RESET must leave both alone.
    const double posicion_valvula = b.e().Posicion_valvula;

    b.pulsar("RESET");
    EXPECT_EQ(b.texto("tiempo"), "0");
    EXPECT_EQ(b.e().Tiempo_simulado, 0.0);
    EXPECT_EQ(b.e().Nivel_real, 5.0);
    EXPECT_EQ(b.sombra(), 1222.5f);
    EXPECT_EQ(b.intervalo("Timer1"), 105);
    EXPECT_EQ(b.intervalo("Timer2"), 120);
    // La válvula queda donde estaba.
    EXPECT_EQ(b.texto("Posicion_real_valvula"), posicion);
    EXPECT_EQ(b.e().Posicion_valvula, posicion_valvula);
    EXPECT_EQ(b.texto("OP_controlador"), "50.0");

    // El gráfico queda solo con la rejilla, como en una ventana recién abierta.
    comun::Reloj otro_reloj;
    // The reference window gets its own clock and generator, so opening it neither disturbs the
    // schedule of b nor takes draws from its sequence.
    comun::Generador otro_generador;
    nivel::Ventana_nivel nueva(otro_reloj, otro_generador, nullptr);
    nueva.Activar();
    // Whole surfaces are compared, so a curve point left off the grid by the ten earlier tics
    // would fail here.
    EXPECT_TRUE(b.ventana.superficie("Grafico").pixeles() == nueva.superficie("Grafico").pixeles());

    // El tic siguiente llega a su hora de siempre y la válvula sigue subiendo:
    // 11 pasos de 100/30 desde 0, menos la banda muerta del primero.
    b.reloj.avanzar_hasta(1319);
    EXPECT_EQ(b.texto("tiempo"), "0");
    b.reloj.avanzar_hasta(1320);
    EXPECT_EQ(b.texto("tiempo"), "1");
    // That is 35.6667 %. The tolerance is needed because the position builds up by repeated
    // additions, which round differently from a single product.
    EXPECT_NEAR(b.e().Posicion_valvula, 11 * 100.0 / 30.0 - 1.0, 1e-12);
}

// RESET refreshes the fields by itself, without a tic, and leaves the intervals at the 0 set by
// PAUSA, so the clock can run on to 60000 ms with no effect.
TEST(Inicializacion, RESETEnPausaMuestraElEstadoNuevoYSigueEnPausa) {
    prueba::Banco_nivel b;
    b.activar();
    b.reloj.avanzar_hasta(600);
    b.pulsar("PAUSA");
    b.pulsar("RESET");
    EXPECT_EQ(b.intervalo("Timer1"), 0);
    EXPECT_EQ(b.intervalo("Timer2"), 0);
    EXPECT_EQ(b.texto("tiempo"), "0");
    EXPECT_EQ(b.texto("PV_controlador"), "50");
    EXPECT_EQ(b.texto("Flujo_salida"), "13.42");
    b.reloj.avanzar_hasta(60000);
    EXPECT_EQ(b.texto("tiempo"), "0");
}

// The first two texts are typed into the fields; the other two are what one geometry tic must
// show.
struct Medidas {
    const char* diametro;
    const char* altura;
    const char* volumen;
    const char* capacitancia;
};

void PrintTo(const Medidas& m, std::ostream* os) { *os << m.diametro << " x " << m.altura; }

class Geometria : public ::testing::TestWithParam<Medidas> {};

// PAUSA comes first so that the clock cannot deliver Timer1 before the unchanged texts are
// checked. The tic is then fired by hand, which works even with the interval at 0.
TEST_P(Geometria, Timer1RecogeLaEdicionSinTocarElNivel) {
    prueba::Banco_nivel b;
    b.activar();
    const Medidas m = GetParam();
    b.pulsar("PAUSA");
    b.escribir("Diametro_tanque", m.diametro);
    b.escribir("Altura_tanque", m.altura);
    b.reloj.avanzar_hasta(5000);  // en pausa no hay tics: nada cambia
    EXPECT_EQ(b.texto("Volumen"), "70.69");
    EXPECT_EQ(b.texto("Capacitancia"), "7.07");

    b.tic_geometria();
    EXPECT_EQ(b.texto("Volumen"), m.volumen);
    EXPECT_EQ(b.texto("Capacitancia"), m.capacitancia);
    // The level stays at 5 m even with a height of 4 or 0.01 m, and shadow and percentage still
    // reflect 5 of 10 m, because this tic does not recompute them.
    EXPECT_EQ(b.e().Nivel_real, 5.0);
    EXPECT_EQ(b.sombra(), 1222.5f);
    EXPECT_EQ(b.texto("PV_controlador"), "50");
}

// 2 m: 10 · 3.1416 = 31.416 y 3.1416; 4 m de alto: 4 · 7.0686 = 28.2744.
INSTANTIATE_TEST_SUITE_P(Medidas, Geometria,
                         ::testing::Values(Medidas{"2", "10", "31.42", "3.14"},
                                           Medidas{"3", "4", "28.27", "7.07"},
                                           Medidas{"3.00", "10.00", "70.69", "7.07"},
                                           // La capacitancia sale del volumen sin
                                           // redondear (0.070686 / 0.01), no de 0.07.
                                           Medidas{"3", "0.01", "0.07", "7.07"}));

// The process tic takes the capacitance from the field text, so a typed 2 counts until a geometry
// tic overwrites it. Hence the process tic must run first here.
TEST(Inicializacion, ElTanqueUsaLaCapacitanciaQueMuestraElCampo) {
    prueba::Banco_nivel b;
    b.activar();
    b.sin_azar();
    b.escribir("Capacitancia", "2");
    b.tic_proceso();  // válvula en 0 (campo en blanco): sale 0, entran 10 m3/s
    // This gives 10 m; with the 7.07 left by the initialization it would be 6.41 m.
    EXPECT_EQ(b.e().Nivel_real, 5.0 + 10.0 / 2.0);
    b.tic_geometria();
    EXPECT_EQ(b.texto("Capacitancia"), "7.07");
}

}  // namespace
