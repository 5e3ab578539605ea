// Identificación sobre el tanque de verdad: una prueba escalón en manual
// corrida por el ejecutor de guiones, con la tendencia exportada a CSV en una
// carpeta temporal. Del programa solo usa el guion y el CSV.
//
// La física para comparar: con la válvula lineal al p %, el caudal de salida
// es p·Cv·√h / 10⁴ (h en m), así que el nivel asentado es
// h = (10⁴·Qe / (Cv·p))² y, en % de la altura, 10·h con el tanque de 10 m.
// Linealizado, τ = 2·A·h / Qe (A = 7.07 m², la capacitancia); el paso de
// Euler de 1 s lo vuelve −1 / ln(1 − 1/τ) visto en las muestras.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "app/nucleo/guion/guion.h"
#include "app/sintonia/identificacion.h"
#include "comun/numeros.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/texto.h"

namespace {

using sintonia::Identificar;
using sintonia::Motivo_rechazo;
using sintonia::Serie_escalon;

// El tanque por omisión sin azar: caudal de entrada constante y transmisor
// sin ruido ni deriva.
constexpr const char* Sin_azar =
    "escribir Sigma_flujo \"0\"\nescribir Ruido_nivel \"0\"\nescribir Deriva_nivel \"0\"\n";

struct Prueba_escalon {
    const char* ajustes;  // líneas de guion antes de la prueba
    int op_antes;         // %, desde el arranque
    int op_despues;       // %, tecleada a los t_escalon s
    int t_escalon;        // s
    int t_fin;            // s: la duración de la corrida
};

// Corre la prueba en manual y devuelve su tendencia entre desde y hasta (s).
Serie_escalon Correr(const Prueba_escalon& p, double desde, double hasta) {
    prueba::Carpeta_temporal carpeta;
    const std::string csv = carpeta / "paso.csv";
    std::ostringstream guion;
    guion << "ventana nivel\n"
          << p.ajustes << "escribir Limite_tiempo \"" << p.t_fin << "\"\n"
          << "escribir OP_controlador \"" << p.op_antes << "\"\n"
          << "clic RESET\nclic RUN\n"
          << "esperar " << p.t_escalon * 1000 << "\n"
          << "escribir OP_controlador \"" << p.op_despues << "\"\n"
          << "esperar " << (p.t_fin - p.t_escalon + 10) * 1000 << "\n"
          << "exportar \"" << csv << "\"\n";
    std::ostringstream salida, errores;
    EXPECT_EQ(app::Ejecutar_guion(guion.str(), salida, errores), 0) << errores.str();

    const std::vector<std::string> filas = prueba::Lineas(prueba::Leer_archivo(csv));
    Serie_escalon serie;
    if (filas.empty()) return serie;
    const std::vector<std::string> cabecera = prueba::Celdas(filas[0]);
    const auto columna = [&](const std::string& nombre) {
        const auto c = std::find(cabecera.begin(), cabecera.end(), nombre);
        EXPECT_NE(c, cabecera.end()) << nombre;
        return std::size_t(c - cabecera.begin());
    };
    const std::size_t ct = columna("Tiempo (s)");
    const std::size_t cpv = columna("Nivel PV (%)");
    const std::size_t cop = columna("Salida OP (%)");
    for (std::size_t f = 1; f < filas.size(); ++f) {
        const std::vector<std::string> celdas = prueba::Celdas(filas[f]);
        const double t = comun::Leer_campo(celdas.at(ct));
        if (t < desde || t > hasta) continue;
        serie.t.push_back(t);
        serie.pv.push_back(comun::Leer_campo(celdas.at(cpv)));
        serie.op.push_back(comun::Leer_campo(celdas.at(cop)));
    }
    return serie;
}

// Nivel asentado, en % de la altura, con la válvula al p % (Qe = 10 m³/s, Cv = 1200).
double Nivel_asentado(double p) {
    const double raiz = 1e4 * 10.0 / (1200.0 * p);
    return 10.0 * raiz * raiz;
}

// Sin azar y un escalón de 1 %, el tanque es casi lineal: K es la pendiente
// de la curva de nivel asentado (−2.63 %/% de 37 a 38 %), τ el del
// linealizado con el paso de Euler (6.5 s) y θ uno o dos tics: la banda
// muerta deja la válvula un tic atrás y el caudal usa la posición del tic
// anterior. La diferencia con la física es lo que no es lineal ni continuo
// (el caudal se redondea a 0.01 m³/s, y τ cambia con el nivel); de ahí el
// 2 % de K y el 15 % de τ.
TEST(Planta_nivel, SinAzarElModeloEsElDelTanqueLinealizado) {
    const Serie_escalon serie = Correr({Sin_azar, 37, 38, 300, 600}, 150, 600);
    const auto r = Identificar(serie);
    ASSERT_TRUE(r) << r.mensaje;
    const sintonia::Modelo_fopdt& m = r.valor->modelo;
    EXPECT_EQ(r.valor->escalon.instante, 301);
    EXPECT_EQ(r.valor->escalon.tamano, 1);

    const double K_fisica = Nivel_asentado(38) - Nivel_asentado(37);
    const double h_medio = (Nivel_asentado(37) + Nivel_asentado(38)) / 2.0 / 10.0;  // m
    const double tau_lineal = 2.0 * 7.07 * h_medio / 10.0;
    const double tau_muestras = -1.0 / std::log(1.0 - 1.0 / tau_lineal);
    EXPECT_NEAR(m.K, K_fisica, 0.02 * std::fabs(K_fisica));
    EXPECT_NEAR(m.tau, tau_muestras, 0.15 * tau_muestras);
    EXPECT_GE(m.theta, 0.5);
    EXPECT_LE(m.theta, 2.0);
    EXPECT_GT(r.valor->r2, 0.999);
}

// Con el azar por omisión (el caudal de entrada sorteado cada segundo y el
// transmisor con ruido y deriva: unos 6 a 8 % de desviación en el nivel, que
// el tanque hace durar decenas de segundos) y un escalón de 20 %, la curva
// explica más del 90 % de la varianza y K es la pendiente entre los dos
// niveles asentados (77.2 % y 27.8 %). En 24 corridas como esta con el azar
// corrido, K quedó en −2.47 ± 0.10 (4 %) y r² entre 0.909 y 0.935; la
// tolerancia de K es tres desviaciones. τ y θ no se comparan: con este ruido
// varían de corrida en corrida (τ de 2 a 6.4 s, θ de 0 a 5.7 s).
TEST(Planta_nivel, ConElAzarPorOmisionLaCurvaExplicaLosDatos) {
    const Serie_escalon serie = Correr({"", 30, 50, 600, 1500}, 150, 1500);
    const auto r = Identificar(serie);
    ASSERT_TRUE(r) << r.mensaje;
    const double K_fisica = (Nivel_asentado(50) - Nivel_asentado(30)) / 20.0;
    EXPECT_NEAR(r.valor->modelo.K, K_fisica, 0.12 * std::fabs(K_fisica));
    EXPECT_GT(r.valor->r2, 0.9);
    EXPECT_GT(r.valor->senal_ruido, 4.0);
}

struct Caso_planta_mala {
    const char* nombre;
    Prueba_escalon prueba;
    double desde, hasta;  // s: el tramo de la tendencia
    Motivo_rechazo motivo;
};

void PrintTo(const Caso_planta_mala& c, std::ostream* os) { *os << c.nombre; }

class Planta_nivel_niega : public ::testing::TestWithParam<Caso_planta_mala> {};

TEST_P(Planta_nivel_niega, ConSuMotivo) {
    const Caso_planta_mala& c = GetParam();
    const auto r = Identificar(Correr(c.prueba, c.desde, c.hasta));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.motivo, c.motivo) << r.mensaje;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Planta_nivel_niega,
    ::testing::Values(
        // Un escalón de 10 % con el azar por omisión: el cambio (unos 20 %)
        // es poco más de tres veces el ruido.
        Caso_planta_mala{"escalon_chico_con_azar", {"", 37, 47, 300, 700}, 150, 700, Motivo_rechazo::ruidoso},
        // El tramo termina 9 s después del escalón.
        Caso_planta_mala{"tramo_corto", {Sin_azar, 37, 38, 300, 600}, 150, 310, Motivo_rechazo::corto},
        // El tramo termina antes del escalón.
        Caso_planta_mala{"tramo_sin_escalon", {Sin_azar, 37, 38, 300, 600}, 150, 299, Motivo_rechazo::sin_escalon}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
