// Dinámica de la válvula: velocidad limitada, llegada, stiction y banda muerta.
#include <gtest/gtest.h>

#include <vector>

#include "tanque_de_prueba.h"

namespace {

// La válvula se llama sola, con el mando tecleado en OP_controlador.
class Valvula : public prueba::Tanque {
protected:
    void mover(const char* mando, int veces = 1) {
        escribir("OP_controlador", mando);
        for (int i = 0; i < veces; ++i) ventana.Dinamica_de_valvula();
    }
    double posicion() const { return e().Posicion_valvula; }
};

TEST_F(Valvula, Desde_el_reposo_sube_un_paso_por_llamada_y_llega_a_50_en_la_15) {
    // Mando 50.0, carrera 30 s: 100/30 % por llamada. La primera queda una
    // banda muerta por debajo porque el mando subió de 0 a 50.
    mover("50.0");
    EXPECT_EQ(texto("Posicion_real_valvula"), "2.33333333333333");
    EXPECT_EQ(e().Velocidad_valvula, 100.0 / 30.0);
    EXPECT_EQ(e().Comando_valvula_anterior, 50.0);
    for (int llamada = 2; llamada <= 14; ++llamada) {
        ventana.Dinamica_de_valvula();
        EXPECT_NEAR(posicion(), llamada * (10.0 / 3.0) - 1.0, 1e-12) << llamada;
    }
    for (int llamada = 15; llamada <= 30; ++llamada) {
        ventana.Dinamica_de_valvula();
        EXPECT_EQ(posicion(), 50.0) << llamada;
        EXPECT_EQ(texto("Posicion_real_valvula"), "50");
    }
}

TEST_F(Valvula, La_stiction_retiene_hasta_que_el_mando_se_aleja_y_entonces_salta) {
    mover("50", 15);
    escribir("Stiction", "2");
    escribir("Posicion_real_valvula", "49");  // para ver que no se reescribe
    mover("51.5");
    EXPECT_EQ(posicion(), 50.0);
    EXPECT_EQ(texto("Posicion_real_valvula"), "49");
    EXPECT_EQ(e().Comando_valvula_anterior, 50.0);

    // Diferencia 2.5: paso a 53.33, llegada a 52.5, banda muerta hacia abajo.
    mover("52.5");
    EXPECT_EQ(posicion(), 51.5);
    EXPECT_EQ(texto("Posicion_real_valvula"), "51.5");
    EXPECT_EQ(e().Comando_valvula_anterior, 52.5);
    // A 1 del mando vuelve a quedar pegada, con la banda muerta incluida.
    mover("52.5");
    EXPECT_EQ(posicion(), 51.5);
}

TEST_F(Valvula, Stiction_cero_nunca_retiene) {
    mover("50", 15);
    escribir("Posicion_real_valvula", "x");
    mover("50");  // diferencia 0, que no es menor que 0
    EXPECT_EQ(texto("Posicion_real_valvula"), "50");
}

TEST_F(Valvula, La_banda_muerta_solo_se_ve_mientras_el_mando_se_mueve) {
    mover("50", 15);
    const std::vector<std::pair<const char*, double>> pasos = {
        {"55", 54.0},                      // sube: una banda por debajo
        {"55", 55.0},                      // quieto: sin desfase
        {"45", 55.0 - 10.0 / 3.0 + 1.0},   // baja: un paso y una banda por encima
        {"45", 56.0 - 20.0 / 3.0},         // quieto: otro paso, sin nuevo desfase
        {"45", 45.0},
    };
    for (const auto& [mando, esperado] : pasos) {
        mover(mando);
        EXPECT_NEAR(posicion(), esperado, 1e-12) << mando;
    }
    EXPECT_EQ(posicion(), 45.0);
}

class Reaccion : public Valvula, public ::testing::WithParamInterface<const char*> {};

TEST_P(Reaccion, Sin_tiempo_de_carrera_positivo_cuenta_un_segundo) {
    escribir("Tiempo_de_reaccion", GetParam());
    mover("50");  // hueco 50, no mayor que medio paso de 100: llega de una vez
    EXPECT_EQ(e().Tiempo_reaccion, 1.0);
    EXPECT_EQ(e().Velocidad_valvula, 100.0);
    EXPECT_EQ(posicion(), 49.0);
}

INSTANTIATE_TEST_SUITE_P(Tiempos, Reaccion, ::testing::Values("0", "-5", " ", "abc"));

TEST_F(Valvula, La_banda_muerta_puede_dejarla_bajo_cero_y_arriba_nada_la_limita) {
    mover("-0.4");  // tope en 0, y el mando bajó: una banda por encima
    EXPECT_EQ(posicion(), 1.0);
    mover("0.2");  // llega a 0.2 y el mando subió
    EXPECT_NEAR(posicion(), -0.8, 1e-15);
    EXPECT_EQ(texto("Posicion_real_valvula"), "-0.8");

    mover("100.3", 40);
    EXPECT_EQ(posicion(), 100.3);
    EXPECT_EQ(texto("Posicion_real_valvula"), "100.3");
}

TEST_F(Valvula, No_sortea_nada) {
    mover("50", 20);
    mover("-3", 5);
    mismos_sorteos();
}

}  // namespace
