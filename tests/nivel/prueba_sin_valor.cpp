// Entradas que dejan una fórmula sin valor: nada se cae, ningún campo muestra
// nan ni inf, el estado guarda solo números finitos, y al corregir el campo
// la simulación sigue con normalidad. Incluye el tanque seco.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "comun/numeros.h"
#include "tanque_de_prueba.h"

namespace {

class Sin_valor : public prueba::Tanque {
protected:
    // Ningún texto sin número, ningún valor no finito, la sombra con su alto.
    void comprobar_sano() {
        for (std::size_t i = 0; i < ventana.tabla().size(); ++i) {
            if (ventana.tabla()[i].clase != comun::Clase_control::Campo) continue;
            std::string t = static_cast<comun::Campo&>(ventana.control(i)).texto();
            std::transform(t.begin(), t.end(), t.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            EXPECT_EQ(t.find("nan"), std::string::npos) << ventana.tabla()[i].nombre << "=" << t;
            EXPECT_EQ(t.find("inf"), std::string::npos) << ventana.tabla()[i].nombre << "=" << t;
        }
        for (const comun::Valor_estado& v : ventana.valores_estado())
            EXPECT_TRUE(std::isfinite(v.valor)) << v.nombre;
        EXPECT_TRUE(std::isfinite(sombra()));
    }
    // La sombra corresponde al nivel que muestra PV_controlador.
    void comprobar_sombra_y_medicion() {
        const double pv = comun::Leer_campo(texto("PV_controlador"));
        EXPECT_GE(pv, 0.0);
        EXPECT_LE(pv, 100.0);
        EXPECT_NEAR(sombra(), (1.0 - pv / 100.0) * 2445.0, 1e-3);
    }
};

struct Entrada_mala {
    const char* campo;
    const char* malo;
    const char* bueno;
};

void PrintTo(const Entrada_mala& m, std::ostream* os) {
    *os << m.campo << "=\"" << m.malo << '"';
}

class Entradas_malas : public Sin_valor, public ::testing::WithParamInterface<Entrada_mala> {};

TEST_P(Entradas_malas, Nada_se_cae_y_al_corregir_se_recupera) {
    const Entrada_mala m = GetParam();
    seleccionar("Opcion_auto");  // que el controlador también calcule
    escribir(m.campo, m.malo);
    clic("RESET");
    comprobar_sano();
    for (int i = 0; i < 30; ++i) {
        tic_geometria();
        tic();
        comprobar_sano();
    }

    escribir(m.campo, m.bueno);
    clic("RESET");
    EXPECT_EQ(texto("Volumen"), "70.69");
    EXPECT_EQ(texto("Capacitancia"), "7.07");
    EXPECT_EQ(texto("PV_controlador"), "50");
    EXPECT_EQ(texto("Presion_fondo"), "0.5");
    EXPECT_EQ(sombra(), 1222.5f);
    for (int i = 1; i <= 5; ++i) {
        tic_geometria();
        tic();
        comprobar_sano();
        comprobar_sombra_y_medicion();
        EXPECT_EQ(texto("tiempo"), std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Campos, Entradas_malas,
    ::testing::Values(Entrada_mala{"Altura_tanque", "0", "10.00"},
                      Entrada_mala{"Altura_tanque", "-10", "10.00"},
                      Entrada_mala{"Altura_tanque", "1e308", "10.00"},
                      Entrada_mala{"Diametro_tanque", "0", "3.00"},
                      Entrada_mala{"Diametro_tanque", "1e200", "3.00"},
                      Entrada_mala{"Densidad", "0", "1000"},
                      Entrada_mala{"Densidad", "-1000", "1000"},
                      Entrada_mala{"Limite_tiempo", "0", "300"},
                      Entrada_mala{"Tiempo_integral", "0", "0.100"},
                      Entrada_mala{"Tiempo_de_reaccion", "0", "30.00"},
                      Entrada_mala{"CV_valvula", "1e308", "1200"},
                      Entrada_mala{"Flujo_entrada_promedio", "1e308", "10.00"},
                      Entrada_mala{"Sigma_flujo", "1e308", "2.50"},
                      Entrada_mala{"Ruido_nivel", "1e308", " 1.00"},
                      Entrada_mala{"Ganancia", "1e308", "0.100"},
                      Entrada_mala{"Tiempo_derivativo", "1e308", "0.00"}));

TEST_F(Sin_valor, Altura_cero_conserva_la_sombra_y_la_medicion) {
    escribir("Altura_tanque", "0");
    clic("RESET");
    EXPECT_EQ(e().Nivel_real, 0.0);
    EXPECT_EQ(texto("Volumen"), "0");
    EXPECT_EQ(texto("Capacitancia"), "7.07");  // 0 / 0: queda la anterior
    EXPECT_EQ(texto("PV_controlador"), "50");
    EXPECT_EQ(texto("Elevacion_liquido"), "50");
    EXPECT_EQ(sombra(), 1222.5f);
    tic(3);
    EXPECT_EQ(texto("PV_controlador"), "50");
    EXPECT_EQ(sombra(), 1222.5f);

    escribir("Altura_tanque", "10");
    tic();
    EXPECT_NE(texto("PV_controlador"), "50");
    comprobar_sombra_y_medicion();
}

TEST_F(Sin_valor, Capacitancia_cero_detiene_el_nivel_hasta_el_tic_de_geometria) {
    sin_azar();
    escribir("Capacitancia", "0");
    tic(3);
    EXPECT_EQ(e().Nivel_real, 5.0);
    tic_geometria();
    EXPECT_EQ(texto("Capacitancia"), "7.07");
    tic();
    EXPECT_NE(e().Nivel_real, 5.0);
}

TEST_F(Sin_valor, Densidad_cero_no_deja_pasar_caudal) {
    sin_azar();
    escribir("Densidad", "0");
    for (int i = 1; i <= 3; ++i) {
        const double antes = e().Nivel_real;
        tic();
        EXPECT_EQ(texto("Presion_fondo"), "0");
        EXPECT_EQ(texto("Flujo_salida"), "0");
        EXPECT_EQ(e().Nivel_real, antes + 10.0 / 7.07);
    }
    escribir("Densidad", "1000");
    tic();
    EXPECT_GT(comun::Leer_campo(texto("Flujo_salida")), 0.0);
}

TEST_F(Sin_valor, Limite_cero_termina_en_el_primer_tic_sin_puntos) {
    escribir("Limite_tiempo", "0");
    clic("RESET");
    grabar_dibujos();
    tic();
    EXPECT_EQ(intervalo("Timer1"), 0);
    EXPECT_EQ(intervalo("Timer2"), 0);
    EXPECT_EQ(texto("tiempo"), "1");
    for (const std::string& d : dibujos) EXPECT_EQ(d.rfind("Grafico", 0), std::string::npos) << d;

    escribir("Limite_tiempo", "300");
    clic("RESET");
    clic("RUN");
    dibujos.clear();
    tic();
    EXPECT_EQ(intervalo("Timer2"), 1000);
    EXPECT_EQ(std::count_if(dibujos.begin(), dibujos.end(),
                            [](const std::string& d) { return d.rfind("Grafico PSet", 0) == 0; }),
              3);
}

TEST_F(Sin_valor, TI_cero_deja_la_integral_como_estaba) {
    seleccionar("Opcion_manual");
    ventana.Controlador();  // bias 50 desde OP_controlador
    seleccionar("Opcion_auto");
    escribir("Setpoint", "50");
    escribir("PV_controlador", "50");
    ventana.Controlador();  // salida 50: las siguientes integran
    escribir("PV_controlador", "60");
    ventana.Controlador();
    ASSERT_DOUBLE_EQ(e().Integral_nivel, -10.0 / 6.0);

    escribir("Tiempo_integral", "0");
    ventana.Controlador();
    EXPECT_DOUBLE_EQ(e().Integral_nivel, -10.0 / 6.0);
    // 50 - 0.1 · (-10 - 1.666…) = 51.1666…
    EXPECT_EQ(texto("OP_controlador"), "51.17");

    escribir("Tiempo_integral", "0.100");
    ventana.Controlador();
    EXPECT_DOUBLE_EQ(e().Integral_nivel, -20.0 / 6.0);
}

TEST_F(Sin_valor, El_tanque_seco_deja_de_vaciarse_y_se_vuelve_a_llenar) {
    sin_azar();
    escribir("Flujo_entrada_promedio", "0");
    escribir("CV_valvula", "1000000");
    escribir("Posicion_real_valvula", "100");
    tic();  // sale mucho más de lo que hay
    const double seco = e().Nivel_real;
    ASSERT_LT(seco, 0.0);

    // Presión negativa: la raíz cuenta como 0 y no sale nada.
    tic();
    EXPECT_LT(comun::Leer_campo(texto("Presion_fondo")), 0.0);
    EXPECT_EQ(texto("Flujo_salida"), "0");
    EXPECT_EQ(e().Nivel_real, seco);
    EXPECT_EQ(texto("PV_controlador"), "0");
    comprobar_sano();

    // Con entrada el tanque se llena y, con nivel positivo, la válvula vuelve
    // a dejar pasar caudal.
    escribir("Flujo_entrada_promedio", "5000");
    while (e().Nivel_real <= 0.0) {
        const double antes = e().Nivel_real;
        tic();
        ASSERT_EQ(texto("Flujo_salida"), "0");
        ASSERT_EQ(e().Nivel_real, antes + 5000.0 / 7.07);
    }
    tic();
    EXPECT_GT(comun::Leer_campo(texto("Flujo_salida")), 0.0);
    comprobar_sano();
}

}  // namespace
