// Conversión de una sintonía a los campos de los controladores: el signo de
// la acción, los minutos y el texto a teclear; y, con los textos tecleados,
// los controladores de verdad (nivel y pH) hacen lo que pide la regla.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/sintonia/campos.h"
#include "app/sintonia/cifras.h"
#include "comun/aleatorio.h"
#include "comun/numeros.h"
#include "ph/ley_pid.h"
#include "tests/nivel/banco_nivel.h"

namespace {

using sintonia::A_campos;
using sintonia::Accion;
using sintonia::Motivo_campos;
using sintonia::Pid_ideal;
using sintonia::Texto_cifras;

// --- El texto a teclear ----------------------------------------------------

struct Caso_cifras {
    double valor;
    const char* texto;
};

TEST(Texto_cifras, TresCifrasSinExponenteNiCerosDeMas) {
    const Caso_cifras casos[] = {
        {1.2345, "1.23"},    {100.0 / 60.0, "1.67"}, {0.0666667, "0.0667"}, {12345, "12300"},
        {2.5, "2.5"},        {3.0, "3"},             {9.996, "10"},         {0.99949, "0.999"},
        {0.9996, "1"},       {-1.25, "-1.25"},       {0.0, "0"},            {-0.00004, "-0.00004"},
        {1e-7, "0.0000001"}, {123.456, "123"},       {1234.5, "1230"},
    };
    for (const Caso_cifras& c : casos) {
        EXPECT_EQ(Texto_cifras(c.valor), c.texto) << c.valor;
        // Lo que lee el campo del texto está a menos de media unidad de la
        // tercera cifra: 0.5 % del valor.
        EXPECT_NEAR(comun::Leer_campo(Texto_cifras(c.valor)), c.valor, 0.005 * std::fabs(c.valor))
            << c.valor;
    }
    EXPECT_EQ(Texto_cifras(1.23456, 5), "1.2346");
    EXPECT_EQ(Texto_cifras(NAN), "");
}

// --- Signo y unidades ------------------------------------------------------------

struct Caso_campos {
    const char* nombre;
    Pid_ideal pid;  // de la regla: Kc con el signo de K, tiempos en s
    Accion accion;
    double Kc, TI, TD;  // exactos, en los campos (min)
    const char* textos[3];
};

void PrintTo(const Caso_campos& c, std::ostream* os) { *os << c.nombre; }

class Campos : public ::testing::TestWithParam<Caso_campos> {};

TEST_P(Campos, SignoDeLaAccionYMinutos) {
    const Caso_campos& c = GetParam();
    const auto r = A_campos(c.pid, c.accion);
    ASSERT_TRUE(r) << r.mensaje;
    EXPECT_DOUBLE_EQ(r.valor->ganancia.exacto, c.Kc);
    EXPECT_DOUBLE_EQ(r.valor->tiempo_integral.exacto, c.TI);
    EXPECT_DOUBLE_EQ(r.valor->tiempo_derivativo.exacto, c.TD);
    EXPECT_EQ(r.valor->ganancia.texto, c.textos[0]);
    EXPECT_EQ(r.valor->tiempo_integral.texto, c.textos[1]);
    EXPECT_EQ(r.valor->tiempo_derivativo.texto, c.textos[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Controladores, Campos,
    ::testing::Values(
        // SIMC de K = −2, τ = 100 s, θ = 20 s en el nivel (inversa):
        // Kc = −1.25 de la regla, 1.25 en el campo; TI = 100 s = 1.6667 min.
        Caso_campos{"nivel_simc", {-1.25, 100, 0}, Accion::inversa, 1.25, 100.0 / 60.0, 0, {"1.25", "1.67", "0"}},
        // Ziegler–Nichols PID de K = 2 en un lazo de pH (directa): Kc = 3,
        // TI = 40 s = 0.6667 min, TD = 10 s = 0.1667 min.
        Caso_campos{"ph_zn_pid", {3, 40, 10}, Accion::directa, 3, 40.0 / 60.0, 10.0 / 60.0, {"3", "0.667", "0.167"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct Caso_signo {
    const char* nombre;
    Pid_ideal pid;
    Accion accion;
    const char* dice;
};

void PrintTo(const Caso_signo& c, std::ostream* os) { *os << c.nombre; }

class Signo_contrario : public ::testing::TestWithParam<Caso_signo> {};

TEST_P(Signo_contrario, LoDiceEnLugarDeDarUnaGananciaNegativa) {
    const Caso_signo& c = GetParam();
    const auto r = A_campos(c.pid, c.accion);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.motivo, Motivo_campos::signo);
    EXPECT_NE(r.mensaje.find(c.dice), std::string::npos) << r.mensaje;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Signo_contrario,
    ::testing::Values(Caso_signo{"proceso_que_sube_en_el_nivel", {1.25, 100, 0}, Accion::inversa, "K > 0"},
                      Caso_signo{"proceso_que_baja_en_el_ph", {-1.25, 100, 0}, Accion::directa, "K < 0"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Campos_sin_valor, NiegaSinNumeroOTiempoIntegralNulo) {
    EXPECT_EQ(A_campos({INFINITY, 100, 0}, Accion::directa).motivo, Motivo_campos::sin_valor);
    EXPECT_EQ(A_campos({1, 0, 0}, Accion::directa).motivo, Motivo_campos::sin_valor);
    EXPECT_EQ(A_campos({1, 100, NAN}, Accion::directa).motivo, Motivo_campos::sin_valor);
}

// --- Los controladores con los textos tecleados ------------------------------------

// El PID ideal de la regla, paso a paso con Δt = 1 s como lo discretizan los
// controladores: I += e·Δt/TI, D = TD·Δe/Δt, u = sesgo + Kc·(e + I + D).
std::vector<double> Pid_de_la_regla(const Pid_ideal& pid, double sesgo, const std::vector<double>& errores) {
    std::vector<double> u;
    double integral = 0.0;
    double anterior = 0.0;
    for (double e : errores) {
        integral += e / pid.TI;
        u.push_back(sesgo + pid.Kc * (e + integral + pid.TD * (e - anterior)));
        anterior = e;
    }
    return u;
}

// Los textos redondean cada parámetro a menos de 0.5 %, y las salidas se
// cortan a 2 decimales: la salida del controlador queda a menos de 1.5 % de
// su corrección (u − sesgo) más 0.01 de la de la regla.
void Cerca(double programa, double regla, double sesgo) {
    EXPECT_NEAR(programa, regla, 0.015 * std::fabs(regla - sesgo) + 0.01);
}

// Nivel: un proceso con K < 0 (Ziegler–Nichols PID de K = −2, τ = 100 s,
// θ = 20 s: Kc = −3, TI = 40 s, TD = 10 s). Con la medición subiendo sobre
// la consigna (el error crece en magnitud, así que tampoco la derivada tira
// para el otro lado) la válvula abre, y la salida es la del PID de la regla,
// sin llegar a los límites de 0 y 100 %.
class Controlador_de_nivel : public ::testing::Test, public prueba::Banco_nivel {
protected:
    Controlador_de_nivel() { activar(); }
};

TEST_F(Controlador_de_nivel, ConLosTextosHaceElPidDeLaRegla) {
    const Pid_ideal pid{-3, 40, 10};
    const auto campos = A_campos(pid, Accion::inversa);
    ASSERT_TRUE(campos) << campos.mensaje;
    escribir("Ganancia", campos.valor->ganancia.texto);
    escribir("Tiempo_integral", campos.valor->tiempo_integral.texto);
    escribir("Tiempo_derivativo", campos.valor->tiempo_derivativo.texto);
    // En manual el bias toma la salida; una llamada automática sin error deja
    // la salida anterior en 50, dentro de 0..100, para que las siguientes integren.
    elegir("Opcion_manual");
    escribir("OP_controlador", "50");
    ventana.Controlador();
    elegir("Opcion_auto");
    escribir("Setpoint", "50");
    escribir("PV_controlador", "50");
    ventana.Controlador();
    ASSERT_EQ(e().OP_nivel, 50.0);

    const std::vector<double> mediciones{50.2, 50.4, 50.6, 50.6, 50.6};
    std::vector<double> errores;
    for (double pv : mediciones) errores.push_back(50.0 - pv);
    const std::vector<double> u = Pid_de_la_regla(pid, 50, errores);
    for (std::size_t k = 0; k < mediciones.size(); ++k) {
        escribir("PV_controlador", comun::Texto_numero(mediciones[k]));
        ventana.Controlador();
        EXPECT_GT(e().OP_nivel, 50.0) << "nivel alto: la válvula de salida abre";
        Cerca(e().OP_nivel, u[k], 50);
    }
}

// pH: un proceso con K > 0 (la misma regla con K = 2: Kc = 3) en la ley de
// los dos controladores de la cascada. Con la medición bajando bajo la
// consigna la salida sube, y es la del PID de la regla.
TEST(Controlador_de_ph, ConLosTextosHaceElPidDeLaRegla) {
    const Pid_ideal pid{3, 40, 10};
    const auto campos = A_campos(pid, Accion::directa);
    ASSERT_TRUE(campos) << campos.mensaje;
    const double Kc = comun::Leer_campo(campos.valor->ganancia.texto);
    const double TI = comun::Leer_campo(campos.valor->tiempo_integral.texto);
    const double TD = comun::Leer_campo(campos.valor->tiempo_derivativo.texto);

    comun::Numero op, error, error_anterior, integral, tiempo_anterior;
    op = 50.0;  // la salida anterior, dentro de 0..100: integra desde el primer paso
    comun::Generador generador;
    const ph::Memoria_pid memoria{op, error, error_anterior, integral, tiempo_anterior};

    const std::vector<double> errores{0.2, 0.4, 0.6, 0.6, 0.6};
    const std::vector<double> u = Pid_de_la_regla(pid, 50, errores);
    for (std::size_t k = 0; k < errores.size(); ++k) {
        ph::Paso_pid(memoria, errores[k], 50, Kc, TI, TD, double(k + 1), generador);
        EXPECT_GT(double(op), 50.0) << "medición bajo la consigna: la salida sube";
        Cerca(op, u[k], 50);
    }
}

}  // namespace
