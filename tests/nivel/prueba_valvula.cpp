// Dinámica de la válvula: velocidad limitada, llegada, stiction y banda muerta.
#include <gtest/gtest.h>

#include <vector>

#include "banco_nivel.h"

namespace {

// La válvula se llama sola, con el mando tecleado en OP_controlador.
struct Banco_valvula : prueba::Banco_nivel {
    void mover(const char* mando, int veces = 1) {
        escribir("OP_controlador", mando);
        for (int i = 0; i < veces; ++i) ventana.Dinamica_de_valvula();
    }
    double posicion() const { return e().Posicion_valvula; }
};

TEST(Valvula, DesdeElReposoSubeUnPasoPorLlamadaYLlegaA50EnLa15) {
    Banco_valvula b;
    b.activar();
    // Mando 50.0, carrera 30 s: 100/30 % por llamada. La primera queda una
    // banda muerta por debajo porque el mando subió de 0 a 50.
    b.mover("50.0");
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "2.33333333333333");
    EXPECT_EQ(b.e().Velocidad_valvula, 100.0 / 30.0);
    EXPECT_EQ(b.e().Comando_valvula_anterior, 50.0);
    for (int llamada = 2; llamada <= 14; ++llamada) {
        b.ventana.Dinamica_de_valvula();
        EXPECT_NEAR(b.posicion(), llamada * (10.0 / 3.0) - 1.0, 1e-12) << llamada;
    }
    for (int llamada = 15; llamada <= 30; ++llamada) {
        b.ventana.Dinamica_de_valvula();
        EXPECT_EQ(b.posicion(), 50.0) << llamada;
        EXPECT_EQ(b.texto("Posicion_real_valvula"), "50");
    }
}

TEST(Valvula, LaStictionRetieneHastaQueElMandoSeAlejaYEntoncesSalta) {
    Banco_valvula b;
    b.activar();
    b.mover("50", 15);
    b.escribir("Stiction", "2");
    b.escribir("Posicion_real_valvula", "49");  // para ver que no se reescribe
    b.mover("51.5");
    EXPECT_EQ(b.posicion(), 50.0);
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "49");
    EXPECT_EQ(b.e().Comando_valvula_anterior, 50.0);

    // Diferencia 2.5: paso a 53.33, llegada a 52.5, banda muerta hacia abajo.
    b.mover("52.5");
    EXPECT_EQ(b.posicion(), 51.5);
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "51.5");
    EXPECT_EQ(b.e().Comando_valvula_anterior, 52.5);
    // A 1 del mando vuelve a quedar pegada, con la banda muerta incluida.
    b.mover("52.5");
    EXPECT_EQ(b.posicion(), 51.5);
}

TEST(Valvula, StictionCeroNuncaRetiene) {
    Banco_valvula b;
    b.activar();
    b.mover("50", 15);
    b.escribir("Posicion_real_valvula", "x");
    b.mover("50");  // diferencia 0, que no es menor que 0
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "50");
}

TEST(Valvula, LaBandaMuertaSoloSeVeMientrasElMandoSeMueve) {
    Banco_valvula b;
    b.activar();
    b.mover("50", 15);
    const std::vector<std::pair<const char*, double>> pasos = {
        {"55", 54.0},                      // sube: una banda por debajo
        {"55", 55.0},                      // quieto: sin desfase
        {"45", 55.0 - 10.0 / 3.0 + 1.0},   // baja: un paso y una banda por encima
        {"45", 56.0 - 20.0 / 3.0},         // quieto: otro paso, sin nuevo desfase
        {"45", 45.0},
    };
    for (const auto& [mando, esperado] : pasos) {
        b.mover(mando);
        EXPECT_NEAR(b.posicion(), esperado, 1e-12) << mando;
    }
    EXPECT_EQ(b.posicion(), 45.0);
}

class Reaccion : public ::testing::TestWithParam<const char*> {};

TEST_P(Reaccion, SinTiempoDeCarreraPositivoCuentaUnSegundo) {
    Banco_valvula b;
    b.activar();
    b.escribir("Tiempo_de_reaccion", GetParam());
    b.mover("50");  // hueco 50, no mayor que medio paso de 100: llega de una vez
    EXPECT_EQ(b.e().Tiempo_reaccion, 1.0);
    EXPECT_EQ(b.e().Velocidad_valvula, 100.0);
    EXPECT_EQ(b.posicion(), 49.0);
}

INSTANTIATE_TEST_SUITE_P(Tiempos, Reaccion, ::testing::Values("0", "-5", " ", "abc"));

TEST(Valvula, LaBandaMuertaPuedeDejarlaBajoCeroYArribaNadaLaLimita) {
    Banco_valvula b;
    b.activar();
    b.mover("-0.4");  // tope en 0, y el mando bajó: una banda por encima
    EXPECT_EQ(b.posicion(), 1.0);
    b.mover("0.2");  // llega a 0.2 y el mando subió
    EXPECT_NEAR(b.posicion(), -0.8, 1e-15);
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "-0.8");

    b.mover("100.3", 40);
    EXPECT_EQ(b.posicion(), 100.3);
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "100.3");
}

TEST(Valvula, NoSorteaNada) {
    Banco_valvula b;
    b.activar();
    b.mover("50", 20);
    b.mover("-3", 5);
    b.exigir_mismos_sorteos();
}

}  // namespace
