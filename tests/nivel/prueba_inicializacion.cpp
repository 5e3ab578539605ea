// Inicialización (Activate y RESET) y refresco de geometría (Timer1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tanque_de_prueba.h"

namespace {

using Inicializacion = prueba::Tanque;

TEST_F(Inicializacion, Valores_por_omision_al_abrir) {
    // Volumen = 10 · (3² · 3.1416 / 4) = 70.686; capacitancia 7.0686; nivel 5 m
    // (50 %); presión 5 · 1000 / 10000 = 0.5; caudal 0.5 · 1200 · √(0.5/1000).
    EXPECT_EQ(texto("Volumen"), "70.69");
    EXPECT_EQ(texto("Capacitancia"), "7.07");
    EXPECT_EQ(texto("tiempo"), "0");
    EXPECT_EQ(texto("PV_controlador"), "50");
    EXPECT_EQ(texto("Elevacion_liquido"), "50");
    EXPECT_EQ(texto("Presion_fondo"), "0.5");
    EXPECT_EQ(texto("Flujo_salida"), "13.42");
    EXPECT_EQ(sombra(), 1222.5f);
    // Lo que la inicialización no toca sigue con su texto por omisión.
    EXPECT_EQ(texto("Posicion_real_valvula"), " ");
    EXPECT_EQ(texto("Flujo_entrada"), " ");
    EXPECT_EQ(texto("Setpoint"), "50");
    EXPECT_EQ(texto("OP_controlador"), "50.0");

    std::map<std::string, double> esperado;
    for (const comun::Valor_estado& v : ventana.valores_estado()) esperado[std::string(v.nombre)] = 0;
    esperado["Nivel_real"] = 5;
    esperado["Diametro"] = 3;
    esperado["Altura"] = 10;
    esperado["Volumen_tanque"] = 70.69;
    esperado["Capacitancia_tanque"] = 7.07;
    esperado["Paso_integracion"] = 1;
    esperado["Tiempo_limite"] = 300;
    esperado["Caudal_salida"] = 13.42;
    esperado["Contador_grafico"] = 1958;  // el bucle de la rejilla termina uno después de 1957
    EXPECT_EQ(valores(), esperado);
}

TEST_F(Inicializacion, Borra_el_grafico_y_dibuja_la_rejilla_punto_a_punto) {
    grabar_dibujos();
    clic("RESET");
    std::vector<std::string> esperado = {"Grafico Cls", "Sombra Height 1222.5"};
    for (int x = 0; x <= 8500; ++x)
        esperado.push_back("Grafico PSet " + std::to_string(x) + " 978.5 0");
    for (int y = 0; y <= 1957; ++y)
        for (const char* x : {"2125", "4250", "6375"})
            esperado.push_back(std::string("Grafico PSet ") + x + " " + std::to_string(y) + " 0");
    EXPECT_EQ(dibujos, esperado);
}

TEST_F(Inicializacion, El_caudal_inicial_es_siempre_lineal_sobre_la_salida) {
    seleccionar("Opcion_igual_porcentaje");
    clic("RESET");
    EXPECT_EQ(texto("Flujo_salida"), "13.42");
    // 0.2 · 1200 · √(0.0005) = 5.3666
    escribir("OP_controlador", "20");
    clic("RESET");
    EXPECT_EQ(texto("Flujo_salida"), "5.37");
}

TEST_F(Inicializacion, RESET_en_marcha_vuelve_a_cero_y_sigue_al_mismo_ritmo) {
    reloj.avanzar_hasta(1200);  // 10 tics de Timer2
    ASSERT_EQ(texto("tiempo"), "10");
    const std::string posicion = texto("Posicion_real_valvula");
    const double posicion_valvula = e().Posicion_valvula;

    clic("RESET");
    EXPECT_EQ(texto("tiempo"), "0");
    EXPECT_EQ(e().Tiempo_simulado, 0.0);
    EXPECT_EQ(e().Nivel_real, 5.0);
    EXPECT_EQ(sombra(), 1222.5f);
    EXPECT_EQ(intervalo("Timer1"), 105);
    EXPECT_EQ(intervalo("Timer2"), 120);
    // La válvula queda donde estaba.
    EXPECT_EQ(texto("Posicion_real_valvula"), posicion);
    EXPECT_EQ(e().Posicion_valvula, posicion_valvula);
    EXPECT_EQ(texto("OP_controlador"), "50.0");

    // El gráfico queda solo con la rejilla, como en una ventana recién abierta.
    comun::Reloj otro_reloj;
    comun::Generador otro_generador;
    nivel::Ventana_nivel nueva(otro_reloj, otro_generador, nullptr);
    nueva.Activar();
    EXPECT_TRUE(ventana.superficie("Grafico").pixeles() == nueva.superficie("Grafico").pixeles());

    // El tic siguiente llega a su hora de siempre y la válvula sigue subiendo:
    // 11 pasos de 100/30 desde 0, menos la banda muerta del primero.
    reloj.avanzar_hasta(1319);
    EXPECT_EQ(texto("tiempo"), "0");
    reloj.avanzar_hasta(1320);
    EXPECT_EQ(texto("tiempo"), "1");
    EXPECT_NEAR(e().Posicion_valvula, 11 * 100.0 / 30.0 - 1.0, 1e-12);
}

TEST_F(Inicializacion, RESET_en_pausa_muestra_el_estado_nuevo_y_sigue_en_pausa) {
    reloj.avanzar_hasta(600);
    clic("PAUSA");
    clic("RESET");
    EXPECT_EQ(intervalo("Timer1"), 0);
    EXPECT_EQ(intervalo("Timer2"), 0);
    EXPECT_EQ(texto("tiempo"), "0");
    EXPECT_EQ(texto("PV_controlador"), "50");
    EXPECT_EQ(texto("Flujo_salida"), "13.42");
    reloj.avanzar_hasta(60000);
    EXPECT_EQ(texto("tiempo"), "0");
}

struct Medidas {
    const char* diametro;
    const char* altura;
    const char* volumen;
    const char* capacitancia;
};

void PrintTo(const Medidas& m, std::ostream* os) { *os << m.diametro << " x " << m.altura; }

class Geometria : public prueba::Tanque, public ::testing::WithParamInterface<Medidas> {};

TEST_P(Geometria, Timer1_recoge_la_edicion_sin_tocar_el_nivel) {
    const Medidas m = GetParam();
    clic("PAUSA");
    escribir("Diametro_tanque", m.diametro);
    escribir("Altura_tanque", m.altura);
    reloj.avanzar_hasta(5000);  // en pausa no hay tics: nada cambia
    EXPECT_EQ(texto("Volumen"), "70.69");
    EXPECT_EQ(texto("Capacitancia"), "7.07");

    tic_geometria();
    EXPECT_EQ(texto("Volumen"), m.volumen);
    EXPECT_EQ(texto("Capacitancia"), m.capacitancia);
    EXPECT_EQ(e().Nivel_real, 5.0);
    EXPECT_EQ(sombra(), 1222.5f);
    EXPECT_EQ(texto("PV_controlador"), "50");
}

// 2 m: 10 · 3.1416 = 31.416 y 3.1416; 4 m de alto: 4 · 7.0686 = 28.2744.
INSTANTIATE_TEST_SUITE_P(Medidas, Geometria,
                         ::testing::Values(Medidas{"2", "10", "31.42", "3.14"},
                                           Medidas{"3", "4", "28.27", "7.07"},
                                           Medidas{"3.00", "10.00", "70.69", "7.07"},
                                           // La capacitancia sale del volumen sin
                                           // redondear (0.070686 / 0.01), no de 0.07.
                                           Medidas{"3", "0.01", "0.07", "7.07"}));

TEST_F(Inicializacion, El_tanque_usa_la_capacitancia_que_muestra_el_campo) {
    sin_azar();
    escribir("Capacitancia", "2");
    tic();  // válvula en 0 (campo en blanco): sale 0, entran 10 m3/s
    EXPECT_EQ(e().Nivel_real, 5.0 + 10.0 / 2.0);
    tic_geometria();
    EXPECT_EQ(texto("Capacitancia"), "7.07");
}

}  // namespace
