// Identificación sobre pruebas escalón sintéticas: recupera K, τ y θ de un
// primer orden con tiempo muerto y ruido, y niega con su motivo los datos sin
// un escalón usable.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "app/sintonia/identificacion.h"
#include "tests/sintonia/serie_sintetica.h"

namespace {

using sintonia::Identificar;
using sintonia::Motivo_rechazo;
using sintonia::Opciones_identificacion;
using sintonia::Serie_escalon;
using prueba::Planta_sintetica;

// --- Recupera el modelo ------------------------------------------------------

// Las tolerancias son unas cinco desviaciones estándar de cada estimación con
// ese ruido, medidas sobre 150 semillas (la de la prueba es una de ellas); así
// no dependen de la suerte de una semilla y siguen atrapando lo que importa:
// un t0 corrido una muestra mueve θ en 1 s, y un ΔU o un signo mal tomados
// mueven K entera. Las de τ y θ crecen donde la respuesta tiene pocas
// muestras (τ = 7 s) o mucho ruido.
struct Caso_recuperacion {
    const char* nombre;
    Planta_sintetica planta;
    double tol_K;      // relativa
    double tol_tau;    // relativa
    double tol_theta;  // s
};

void PrintTo(const Caso_recuperacion& c, std::ostream* os) { *os << c.nombre; }

class Recupera : public ::testing::TestWithParam<Caso_recuperacion> {};

TEST_P(Recupera, KTauThetaYLineaBase) {
    const Caso_recuperacion& c = GetParam();
    const Planta_sintetica& p = c.planta;
    const Serie_escalon serie = prueba::Serie(p);
    const auto r = Identificar(serie);
    ASSERT_TRUE(r) << r.mensaje;
    const sintonia::Identificacion& id = *r.valor;

    EXPECT_EQ(id.escalon.instante, p.t0);
    EXPECT_EQ(id.escalon.tamano, p.op_despues - p.op_antes);
    EXPECT_NEAR(id.modelo.K, p.K, c.tol_K * std::fabs(p.K));
    EXPECT_NEAR(id.modelo.tau, p.tau, c.tol_tau * p.tau);
    EXPECT_NEAR(id.modelo.theta, p.theta, c.tol_theta);
    // La base sale del promedio de 30 o más muestras: su error es a lo sumo
    // σ/√30 ≈ 0.18σ, y σ entera es más de cinco veces eso.
    EXPECT_NEAR(id.modelo.base, p.base, p.sigma);
    EXPECT_TRUE(id.modelo.theta >= 0.0);

    // El ruido residual estima σ con 200 muestras o más (error ≈ σ/√400 = 5 %).
    EXPECT_NEAR(id.ruido, p.sigma, 0.15 * p.sigma);
    EXPECT_GT(id.r2, 0.9);
    // La curva para dibujar: una por muestra, y cerca de la respuesta sin
    // ruido en todas (el mayor apartamiento es en el quiebre de t0 + θ).
    ASSERT_EQ(id.curva.size(), serie.t.size());
    double apartamiento = 0.0;
    for (std::size_t k = 0; k < serie.t.size(); ++k)
        apartamiento = std::max(apartamiento, std::fabs(id.curva[k] - p.Verdad(serie.t[k])));
    EXPECT_LT(apartamiento, p.sigma);
}

INSTANTIATE_TEST_SUITE_P(
    Sinteticas, Recupera,
    ::testing::Values(
        //                                          K     τ    θ   base  OP antes→después  t0  fin   σ
        Caso_recuperacion{"sin_tiempo_muerto", {2.0, 100, 0.0, 0.0, 40, 50, 50, 700, 0.2}, 0.01, 0.02, 0.7},
        Caso_recuperacion{"tiempo_muerto_tres_veces_tau", {1.5, 40, 120, 20, 50, 60, 50, 600, 0.2}, 0.01, 0.04, 0.9},
        Caso_recuperacion{"K_negativa_hacia_arriba", {-2.5, 60, 15, 50, 30, 38, 100, 600, 0.2}, 0.01, 0.025, 0.9},
        Caso_recuperacion{"K_negativa_hacia_abajo", {-1.0, 80, 30, 70, 60, 45, 60, 700, 0.2}, 0.01, 0.03, 1.3},
        Caso_recuperacion{"K_positiva_hacia_abajo_theta_fraccionario", {0.8, 25, 5.5, 35, 70, 50, 30, 250, 0.2}, 0.015, 0.045, 0.7},
        Caso_recuperacion{"rapida_como_el_tanque", {-2.6, 7, 1.4, 50, 37, 38, 100, 300, 0.1}, 0.025, 0.25, 1.2},
        Caso_recuperacion{"ruido_fuerte_senal_diez_veces", {2.0, 50, 10, 40, 45, 55, 60, 600, 2.0}, 0.08, 0.25, 8.5}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Un escalón marcado a mano (sin la salida OP en los datos) da el mismo
// modelo que el que se busca en la salida.
TEST(Escalon_marcado, DaElMismoModeloQueElBuscado) {
    const Planta_sintetica p{-2.5, 60, 15, 50, 30, 38, 100, 600, 0.2};
    Serie_escalon serie = prueba::Serie(p);
    const auto buscado = Identificar(serie);
    ASSERT_TRUE(buscado) << buscado.mensaje;

    serie.op.clear();
    Opciones_identificacion marcado;
    marcado.marcado = sintonia::Escalon_marcado{99.5, 8.0};
    const auto r = Identificar(serie, marcado);
    ASSERT_TRUE(r) << r.mensaje;
    EXPECT_EQ(r.valor->escalon.indice, buscado.valor->escalon.indice);
    EXPECT_EQ(r.valor->modelo.K, buscado.valor->modelo.K);
    EXPECT_EQ(r.valor->modelo.tau, buscado.valor->modelo.tau);
    EXPECT_EQ(r.valor->modelo.theta, buscado.valor->modelo.theta);
}

// Un escalón marcado en el primer dato o antes no deja línea base: corto,
// aunque los umbrales no pidan ninguna muestra antes (la base sería el
// promedio de nada).
TEST(Escalon_marcado, EnElPrimerDatoEsCortoAunSinMinimoDeMuestras) {
    Serie_escalon serie = prueba::Serie({2.0, 30, 5, 40, 40, 50, 0, 400, 0.2});
    serie.op.clear();
    Opciones_identificacion opciones;
    opciones.marcado = sintonia::Escalon_marcado{-5.0, 10.0};
    opciones.umbrales.muestras_antes = 0;
    const auto r = Identificar(serie, opciones);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.motivo, Motivo_rechazo::corto) << r.mensaje;
}

// --- Niega con su motivo --------------------------------------------------------

struct Caso_rechazo {
    const char* nombre;
    Serie_escalon serie;
    Motivo_rechazo motivo;
    const char* dice;  // un trozo del mensaje
};

void PrintTo(const Caso_rechazo& c, std::ostream* os) { *os << c.nombre; }

// Una prueba buena de la que salen las malas: K = 2, τ = 30 s, θ = 5 s, un
// escalón de 10 % en t = 50 s y datos hasta 400 s (θ + 11τ).
const Planta_sintetica Buena{2.0, 30, 5, 40, 40, 50, 50, 400, 0.2};

Serie_escalon Con(Planta_sintetica p) { return prueba::Serie(p); }

Serie_escalon Con_op(Serie_escalon s, double (*op)(double t)) {
    for (std::size_t k = 0; k < s.t.size(); ++k) s.op[k] = op(s.t[k]);
    return s;
}

Serie_escalon Con_medicion(Serie_escalon s, double (*cambio)(double t)) {
    for (std::size_t k = 0; k < s.t.size(); ++k) s.pv[k] += cambio(s.t[k]);
    return s;
}

Serie_escalon Sin_valor_en(Serie_escalon s, std::size_t k) {
    s.pv[k] = std::numeric_limits<double>::quiet_NaN();
    return s;
}

Serie_escalon Tiempo_repetido(Serie_escalon s) {
    s.t[10] = s.t[9];
    return s;
}

Serie_escalon Sin_una_salida(Serie_escalon s) {
    s.op.pop_back();
    return s;
}

Planta_sintetica Terminando_en(double fin) {
    Planta_sintetica p = Buena;
    p.fin = fin;
    return p;
}

Planta_sintetica Escalon_en(double t0) {
    Planta_sintetica p = Buena;
    p.t0 = t0;
    return p;
}

Planta_sintetica Con_ruido(double sigma) {
    Planta_sintetica p = Buena;
    p.sigma = sigma;
    return p;
}

class Niega : public ::testing::TestWithParam<Caso_rechazo> {};

TEST_P(Niega, ConSuMotivo) {
    const Caso_rechazo& c = GetParam();
    const auto r = Identificar(c.serie);
    ASSERT_FALSE(r) << "se esperaba un rechazo";
    EXPECT_EQ(r.motivo, c.motivo) << r.mensaje;
    EXPECT_NE(r.mensaje.find(c.dice), std::string::npos) << r.mensaje;
}

INSTANTIATE_TEST_SUITE_P(
    Datos_malos, Niega,
    ::testing::Values(
        // La salida quieta, o con un cambio menor que 0.5 %.
        Caso_rechazo{"salida_quieta", Con_op(Con(Buena), [](double) { return 40.0; }),
                     Motivo_rechazo::sin_escalon, "no cambia"},
        Caso_rechazo{"escalon_de_0_3", Con_op(Con(Buena), [](double t) { return t >= 50 ? 40.3 : 40.0; }),
                     Motivo_rechazo::sin_escalon, "no cambia"},
        // Diez por ciento en rampa, 0.1 % por segundo: ningún salto.
        Caso_rechazo{"rampa", Con_op(Con(Buena), [](double t) { return 40.0 + std::clamp(t - 50, 0.0, 100.0) / 10; }),
                     Motivo_rechazo::sin_escalon, "sin un salto"},
        Caso_rechazo{"dos_escalones", Con_op(Con(Buena), [](double t) { return t >= 200 ? 45.0 : t >= 50 ? 50.0 : 40.0; }),
                     Motivo_rechazo::varios_escalones, "salta 2 veces"},
        // Un salto y, después, la salida que se sigue moviendo de a poco.
        Caso_rechazo{"salida_que_sigue_moviendose", Con_op(Con(Buena), [](double t) { return t < 50 ? 40.0 : 50.0 + std::clamp(t - 100, 0.0, 20.0) / 10; }),
                     Motivo_rechazo::varios_escalones, "se mueve"},
        Caso_rechazo{"escalon_al_principio", Con(Escalon_en(3)), Motivo_rechazo::corto, "hay 3 muestras antes"},
        Caso_rechazo{"escalon_al_final", Con(Escalon_en(390)), Motivo_rechazo::corto, "11 desde el escalón"},
        // Termina a θ + τ: la medición sube todavía en la cola.
        Caso_rechazo{"termina_a_theta_mas_tau", Con(Terminando_en(85)), Motivo_rechazo::sin_asentar, "todavía cambia"},
        // Termina a θ + 2τ: la cola ya casi no se mueve, pero el modelo pide θ + 3τ.
        Caso_rechazo{"termina_a_theta_mas_dos_tau", Con(Terminando_en(115)), Motivo_rechazo::sin_asentar, "alargue la prueba"},
        // Asentada, y desde t = 300 s una carga que la arrastra 0.05 % por segundo.
        Caso_rechazo{"arrastrada_al_final", Con_medicion(Con(Buena), [](double t) { return std::max(0.0, t - 300) * 0.05; }),
                     Motivo_rechazo::sin_asentar, "todavía cambia"},
        // El cambio, 20 %, es 2.5 veces el ruido.
        Caso_rechazo{"senal_ruido_2_5", Con(Con_ruido(8)), Motivo_rechazo::ruidoso, "veces su ruido"},
        // Señal/ruido 5, pero con 10 muestras antes del escalón y 390 después
        // casi toda la varianza es ruido: r² ≈ 0.7.
        Caso_rechazo{"r2_bajo", Con(Planta_sintetica{2.0, 30, 5, 40, 40, 50, 10, 400, 4.0}), Motivo_rechazo::ruidoso, "r²"},
        Caso_rechazo{"medicion_sin_valor", Sin_valor_en(Con(Buena), 120), Motivo_rechazo::datos_invalidos, "muestra 121"},
        Caso_rechazo{"tiempo_que_no_crece", Tiempo_repetido(Con(Buena)), Motivo_rechazo::datos_invalidos, "no crece"},
        Caso_rechazo{"largos_distintos", Sin_una_salida(Con(Buena)), Motivo_rechazo::datos_invalidos, "salidas"},
        Caso_rechazo{"sin_muestras", Serie_escalon{}, Motivo_rechazo::corto, "no hay muestras"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
