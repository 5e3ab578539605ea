// RUN, PAUSA y el fin de la corrida.
#include <gtest/gtest.h>

#include <cstdint>

#include "tanque_de_prueba.h"

namespace {

struct Velocidad {
    const char* texto;
    std::int64_t ms;
};

void PrintTo(const Velocidad& v, std::ostream* os) { *os << '"' << v.texto << '"'; }

class Run : public prueba::Tanque, public ::testing::WithParamInterface<Velocidad> {};

TEST_P(Run, Pone_los_dos_temporizadores_en_milisegundos_enteros) {
    escribir("Tiempo_simulacion", GetParam().texto);
    clic("RUN");
    EXPECT_EQ(intervalo("Timer1"), GetParam().ms);
    EXPECT_EQ(intervalo("Timer2"), GetParam().ms);
}

// Medios al par; 0, negativos y textos sin número detienen; lo enorme queda
// en el mayor intervalo posible.
INSTANTIATE_TEST_SUITE_P(Velocidades, Run,
                         ::testing::Values(Velocidad{"1000", 1000}, Velocidad{"1000.5", 1000},
                                           Velocidad{"1001.5", 1002}, Velocidad{"250.4", 250},
                                           Velocidad{"0", 0}, Velocidad{"-250", 0},
                                           Velocidad{"abc", 0}, Velocidad{"1e12", 2147483647},
                                           Velocidad{"2147483647.4", 2147483647}));

using Marcha = prueba::Tanque;

TEST_F(Marcha, RUN_rearma_desde_ahora_sin_tocar_el_tiempo_simulado) {
    reloj.avanzar_hasta(240);
    ASSERT_EQ(texto("tiempo"), "2");
    escribir("Tiempo_simulacion", "50");
    clic("RUN");
    reloj.avanzar_hasta(289);
    EXPECT_EQ(texto("tiempo"), "2");
    reloj.avanzar_hasta(290);
    EXPECT_EQ(texto("tiempo"), "3");
    reloj.avanzar_hasta(340);
    EXPECT_EQ(texto("tiempo"), "4");
}

TEST_F(Marcha, RUN_con_velocidad_cero_pausa) {
    escribir("Tiempo_simulacion", "0");
    clic("RUN");
    reloj.avanzar_hasta(10000);
    EXPECT_EQ(texto("tiempo"), "0");
}

TEST_F(Marcha, PAUSA_detiene_los_dos_y_RUN_reanuda) {
    reloj.avanzar_hasta(360);
    clic("PAUSA");
    EXPECT_EQ(intervalo("Timer1"), 0);
    EXPECT_EQ(intervalo("Timer2"), 0);
    escribir("Diametro_tanque", "2");
    reloj.avanzar_hasta(20000);
    EXPECT_EQ(texto("tiempo"), "3");
    EXPECT_EQ(texto("Volumen"), "70.69");
    clic("RUN");  // 1000 ms
    reloj.avanzar_hasta(21000);
    EXPECT_EQ(texto("tiempo"), "4");
    EXPECT_EQ(texto("Volumen"), "31.42");
}

TEST_F(Marcha, La_corrida_por_omision_tiene_301_tics_y_cada_RUN_uno_mas) {
    reloj.avanzar_hasta(300 * 120);
    EXPECT_EQ(texto("tiempo"), "300");
    EXPECT_EQ(intervalo("Timer2"), 120);

    reloj.avanzar_hasta(301 * 120);
    EXPECT_EQ(texto("tiempo"), "301");
    EXPECT_EQ(intervalo("Timer1"), 0);
    EXPECT_EQ(intervalo("Timer2"), 0);
    reloj.avanzar_hasta(200000);
    EXPECT_EQ(texto("tiempo"), "301");

    for (const char* esperado : {"302", "303"}) {
        clic("RUN");
        reloj.avanzar_hasta(reloj.ahora() + 10000);
        EXPECT_EQ(texto("tiempo"), esperado);
        EXPECT_EQ(intervalo("Timer1"), 0);
        EXPECT_EQ(intervalo("Timer2"), 0);
    }
}

TEST_F(Marcha, El_ultimo_tic_se_completa_con_sus_puntos_fuera_del_grafico) {
    escribir("Limite_tiempo", "2");
    clic("RESET");
    tic(2);
    grabar_dibujos();
    tic();
    EXPECT_EQ(intervalo("Timer2"), 0);
    EXPECT_EQ(texto("tiempo"), "3");
    // x = 3 · (8500 / 2) = 12750, más allá del borde derecho (8500).
    ASSERT_EQ(dibujos.size(), 4u);  // la sombra y tres puntos
    for (int i = 1; i < 4; ++i) EXPECT_EQ(dibujos[i].rfind("Grafico PSet 12750 ", 0), 0u) << dibujos[i];
}

TEST_F(Marcha, Limite_tiempo_cuenta_desde_la_siguiente_inicializacion) {
    escribir("Limite_tiempo", "5");
    tic(10);
    EXPECT_EQ(intervalo("Timer2"), 120);
    clic("RESET");
    tic(5);
    EXPECT_EQ(intervalo("Timer2"), 120);
    tic();
    EXPECT_EQ(intervalo("Timer1"), 0);
    EXPECT_EQ(intervalo("Timer2"), 0);
}

}  // namespace
