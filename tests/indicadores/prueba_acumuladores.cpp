// Los acumuladores de los indicadores, con sucesiones escritas a mano.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/nucleo/indicadores/integral_error.h"
#include "app/nucleo/indicadores/recorrido_valvula.h"
#include "app/nucleo/indicadores/respuesta_consigna.h"

namespace {

struct Caso_valvula {
    const char* nombre;
    double inicial;
    std::vector<double> posiciones;
    double recorrido;
    std::uint64_t inversiones;
};

class Valvula : public ::testing::TestWithParam<Caso_valvula> {};

TEST_P(Valvula, RecorridoEInversiones) {
    const Caso_valvula& c = GetParam();
    app::Recorrido_valvula v(c.inicial);
    for (double p : c.posiciones) v.agregar(p);
    EXPECT_DOUBLE_EQ(v.recorrido(), c.recorrido);
    EXPECT_EQ(v.inversiones(), c.inversiones);
}

const double Inf = std::numeric_limits<double>::infinity();
const double Nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Sucesiones, Valvula,
    ::testing::Values(
        Caso_valvula{"sin_muestras", 30, {}, 0, 0},
        Caso_valvula{"quieta", 30, {30, 30, 30}, 0, 0},
        Caso_valvula{"sube_desde_la_referencia", 0, {10, 20}, 20, 0},
        // El primer movimiento de la corrida nunca es una inversión, vaya hacia
        // donde vaya.
        Caso_valvula{"primer_movimiento_baja", 50, {40, 30}, 20, 0},
        Caso_valvula{"sube_y_baja", 0, {10, 5}, 15, 1},
        // Un tic quieto entre dos movimientos no borra el sentido.
        Caso_valvula{"sube_queda_baja", 0, {10, 10, 10, 5}, 15, 1},
        Caso_valvula{"sube_queda_sube", 0, {10, 10, 20}, 20, 0},
        Caso_valvula{"zigzag", 0, {-5, 5, -5, 5}, 35, 3},
        Caso_valvula{"dos_tramos", 0, {10, 20, 15, 10, 10, 12}, 32, 2},
        // Una muestra sin valor finito no es una posición: se salta.
        Caso_valvula{"muestras_sin_valor", 0, {10, Nan, Inf, 5}, 15, 1},
        // Un salto enorme: el recorrido no se desborda a infinito (se queda en
        // lo último finito) y el sentido sigue contando.
        Caso_valvula{"salto_enorme", 0, {1.5e308, -1.5e308}, 1.5e308, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Valvula_reinicio, NuevaCorridaDesdeLaUltimaPosicionVistaYSinSentido) {
    app::Recorrido_valvula v(0);
    v.agregar(10);
    v.agregar(20);
    v.reiniciar();
    EXPECT_EQ(v.recorrido(), 0.0);
    EXPECT_EQ(v.inversiones(), 0u);
    // Baja de 20 a 15: es el primer movimiento de la corrida nueva, no una
    // inversión, y se mide desde la última posición de la anterior.
    v.agregar(15);
    EXPECT_EQ(v.recorrido(), 5.0);
    EXPECT_EQ(v.inversiones(), 0u);
    v.agregar(16);
    EXPECT_EQ(v.recorrido(), 6.0);
    EXPECT_EQ(v.inversiones(), 1u);
}

TEST(Integral_error, RectangulosDelErrorAbsolutoYCuadratico) {
    app::Integral_error i;
    for (double e : {1.0, -2.0, 3.0, 0.0, -0.5}) i.agregar(e, 1.0);
    EXPECT_EQ(i.absoluta(), 1 + 2 + 3 + 0 + 0.5);
    EXPECT_EQ(i.cuadratica(), 1 + 4 + 9 + 0 + 0.25);
    // El paso multiplica cada muestra.
    i.agregar(-4.0, 2.0);
    EXPECT_EQ(i.absoluta(), 6.5 + 8);
    EXPECT_EQ(i.cuadratica(), 14.25 + 32);
    i.reiniciar();
    EXPECT_EQ(i.absoluta(), 0.0);
    EXPECT_EQ(i.cuadratica(), 0.0);
}

TEST(Integral_error, UnaSumaQueNoQuedaFinitaNoCambiaNada) {
    app::Integral_error i;
    i.agregar(2.0, 1.0);
    // 1e200² desborda: la cuadrática se queda como estaba, la absoluta suma.
    i.agregar(1e200, 1.0);
    EXPECT_EQ(i.absoluta(), 2.0 + 1e200);
    EXPECT_EQ(i.cuadratica(), 4.0);
    i.agregar(std::numeric_limits<double>::quiet_NaN(), 1.0);
    EXPECT_EQ(i.absoluta(), 2.0 + 1e200);
    EXPECT_EQ(i.cuadratica(), 4.0);
}

// La respuesta al último cambio de consigna, muestra a muestra: consigna,
// medición y si el lazo está en automático. El rango es 100 (PV en %) salvo
// donde el caso dice otro; la banda, ±5 % de él.
struct Muestra {
    double consigna, medicion;
    bool automatico = true;
};

struct Caso_respuesta {
    const char* nombre;
    std::size_t suavizado;  // ventana del promedio centrado
    double referencia;      // consigna al activarse
    std::vector<Muestra> muestras;
    double sobreimpulso;  // %; NaN: sin cambio
    double asentamiento;  // s; NaN: sin cambio, infinito: sin asentar
    double rango = 100;
};

class Respuesta : public ::testing::TestWithParam<Caso_respuesta> {};

void Esperar_igual(double medido, double esperado, const char* que) {
    if (std::isnan(esperado)) EXPECT_TRUE(std::isnan(medido)) << que << " = " << medido;
    else EXPECT_DOUBLE_EQ(medido, esperado) << que;
}

TEST_P(Respuesta, SobreimpulsoYAsentamiento) {
    const Caso_respuesta& c = GetParam();
    app::Respuesta_consigna r(c.suavizado, 5.0, 1.0);
    r.reiniciar(c.referencia);
    for (const Muestra& m : c.muestras) r.agregar(m.consigna, m.medicion, m.automatico, c.rango);
    Esperar_igual(r.sobreimpulso(), c.sobreimpulso, "sobreimpulso");
    Esperar_igual(r.asentamiento(), c.asentamiento, "asentamiento");
    EXPECT_EQ(r.hubo_cambio(), !std::isnan(c.sobreimpulso));
}

INSTANTIATE_TEST_SUITE_P(
    Sucesiones, Respuesta,
    ::testing::Values(
        // De 50 a 60: pasa 2 por encima (20 % de 10) y entra en la banda
        // (55 a 65) en la muestra 2 para no salir: 2 s.
        Caso_respuesta{"escalon_arriba", 1, 50,
                       {{60, 50}, {60, 54}, {60, 62}, {60, 61}, {60, 59}, {60, 60}}, 20, 2},
        // De 60 a 50: pasa 6 por debajo (60 %) y sale de la banda (45 a 55)
        // en la muestra 3; queda dentro desde la 4.
        Caso_respuesta{"escalon_abajo", 1, 60,
                       {{50, 60}, {50, 57}, {50, 48}, {50, 44}, {50, 51}, {50, 50}}, 60, 4},
        // Nunca llega: sobreimpulso 0, y el asentamiento es el de cuando entra.
        Caso_respuesta{"sin_pasarse", 1, 50, {{60, 50}, {60, 53}, {60, 56}, {60, 58}}, 0, 2},
        Caso_respuesta{"sin_cambio", 1, 50, {{50, 40}, {50, 45}, {50, 70}}, Nan, Nan},
        // La última muestra está fuera de la banda: no se asentó.
        Caso_respuesta{"nunca_asentado", 1, 50, {{60, 50}, {60, 58}, {60, 66}}, 60, Inf},
        // Ruido de ±4 alrededor de 60, dentro de la banda: asentado desde
        // que entra aunque nunca se quede quieto.
        Caso_respuesta{"ruido_dentro_de_la_banda", 1, 50,
                       {{60, 50}, {60, 64}, {60, 56}, {60, 64}, {60, 56}, {60, 63}}, 40, 1},
        // Ruido de ±8: muestra a muestra sale de la banda hasta el final;
        // con el promedio centrado de 3 muestras (las que hay en los bordes)
        // queda en 59, 56,67, 62,67, 57,33 y 60: dentro, y 2,67 de más.
        Caso_respuesta{"ruido_fuera_de_la_banda", 1, 50,
                       {{60, 50}, {60, 68}, {60, 52}, {60, 68}, {60, 52}}, 80, Inf},
        Caso_respuesta{"ruido_suavizado_centrado", 3, 50,
                       {{60, 50}, {60, 68}, {60, 52}, {60, 68}, {60, 52}},
                       ((68.0 + 52.0 + 68.0) / 3 - 60) / 10 * 100, 0},
        // El promedio centrado no se atrasa: la muestra del cambio va con la
        // siguiente (56, ya dentro) y la última con la anterior (62).
        Caso_respuesta{"suavizado_en_los_bordes", 3, 50,
                       {{60, 50}, {60, 62}, {60, 64}, {60, 60}}, 20, 0},
        // En manual la consigna sigue a la medición: no son cambios. El paso a
        // automático con la consigna que siguió a la medición tampoco.
        Caso_respuesta{"manual_sigue_a_la_medicion", 1, 50,
                       {{50, 50, false}, {53, 53, false}, {47, 47, false}, {47, 49}, {47, 46}},
                       Nan, Nan},
        // Pasar a automático con una consigna nueva sí lo es: de 47 (la última
        // seguida) a 60, 13.
        Caso_respuesta{"a_automatico_con_consigna_nueva", 1, 50,
                       {{47, 47, false}, {60, 47}, {60, 60}, {60, 66.5}}, 50, Inf},
        // Salir de automático detiene la medición: lo que pasa en manual no cuenta.
        Caso_respuesta{"manual_detiene_la_medicion", 1, 50,
                       {{60, 50}, {60, 61}, {61, 61, false}, {80, 80, false}, {80, 80}}, 10, 1},
        // Un cambio deja atrás al anterior.
        Caso_respuesta{"el_ultimo_cambio", 1, 50,
                       {{60, 50}, {60, 70}, {40, 70}, {40, 50}, {40, 38}, {40, 40}}, 10, 2},
        // La banda es del rango de la medición: ±5 % de 14 pH son ±0,7.
        Caso_respuesta{"banda_del_rango", 1, 7, {{8.5, 7}, {8.5, 7.7}, {8.5, 8.25}, {8.5, 9}},
                       100.0 / 3, 2, 14},
        // Un escalón de 1 pH: la banda es la mitad del cambio (±0,5), no ±0,7,
        // que dejaría dentro el 8,6 que se pasa 0,6.
        Caso_respuesta{"banda_de_la_mitad_del_cambio", 1, 7,
                       {{8, 7}, {8, 8.6}, {8, 8.4}, {8, 8.1}}, (8.6 - 8) / 1 * 100, 2, 14},
        // Un rango sin número deja todo fuera de la banda.
        Caso_respuesta{"rango_sin_valor", 1, 50, {{60, 50}, {60, 60}}, 0, Inf, Nan},
        // Un cambio diminuto: la pasada, en % de él, no cabe en doble precisión,
        // y la banda es la mitad de él: siempre fuera.
        Caso_respuesta{"cambio_diminuto", 1, 0, {{1e-310, 0}, {1e-310, 1}}, Inf, Inf},
        // Una muestra sin valor no cuenta ni como referencia.
        Caso_respuesta{"muestra_sin_valor", 1, 50, {{Nan, 50}, {60, Inf}, {60, 60}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Señales hechas a mano, de 50 a 60 % con la banda de ±5 % del rango
// (la mitad del cambio también es 5): cuánto se pasa, cuándo queda dentro
// para siempre y si sigue oscilando en el último tercio.
struct Senal_hecha {
    const char* nombre;
    double desde, hasta;     // consigna anterior y nueva
    std::vector<double> y;   // desde la muestra del cambio, 1 s cada una
    double sobreimpulso;     // %
    double asentamiento;     // s
    bool oscilacion;
};

std::vector<double> Generar(std::size_t n, double (*f)(std::size_t)) {
    std::vector<double> y;
    for (std::size_t k = 0; k < n; ++k) y.push_back(f(k));
    return y;
}

class Senales : public ::testing::TestWithParam<Senal_hecha> {};

TEST_P(Senales, SobreimpulsoAsentamientoYOscilacion) {
    const Senal_hecha& c = GetParam();
    app::Respuesta_consigna r(1, 5.0, 1.0);
    r.reiniciar(c.desde);
    for (double v : c.y) r.agregar(c.hasta, v, true, 100);
    EXPECT_NEAR(r.sobreimpulso(), c.sobreimpulso, 1e-9);
    EXPECT_EQ(r.asentamiento(), c.asentamiento);
    EXPECT_EQ(r.oscilacion(), c.oscilacion ? 1.0 : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Hechas, Senales,
    ::testing::Values(
        // Primer orden sin pasarse: le faltan 10·0,8^k; fuera mientras falte
        // más de 5, hasta k = 3 (5,12): asentado a los 4 s.
        Senal_hecha{"escalon_limpio", 50, 60,
                    Generar(60, [](std::size_t k) { return 60 - 10 * std::pow(0.8, double(k)); }),
                    0, 4, false},
        // Oscilación que se apaga, período de 10 s: 60 − 10·0,9^k·cos(πk/5).
        // El pico más alto es k = 5, 10·0,9^5 = 5,9049 de más (59,049 %), y
        // es también la última muestra fuera de ±5: asentado a los 6 s.
        Senal_hecha{"oscilacion_amortiguada", 50, 60,
                    Generar(90, [](std::size_t k) {
                        return 60 - 10 * std::pow(0.9, double(k)) * std::cos(M_PI * double(k) / 5);
                    }),
                    59.049, 6, false},
        // Ciclo límite de ±8 y 12 s de período: 80 % de sobreimpulso; la última
        // muestra fuera de la banda es la 116 (8·sen(2π·116/12) = −6,93), así
        // que "asentado" a los 119 s de 120: el veredicto de oscilación lo dice.
        Senal_hecha{"ciclo_limite", 50, 60,
                    Generar(120, [](std::size_t k) {
                        return 60 + 8 * std::sin(2 * M_PI * double(k) / 12);
                    }),
                    80, 119, true},
        // Asentado con ruido de ±3 desde el cambio: nunca sale de ±5.
        Senal_hecha{"ruido_asentado", 50, 60,
                    Generar(60, [](std::size_t k) { return k % 2 == 0 ? 63.0 : 57.0; }), 30, 0,
                    false},
        // Un escalón de 2 %, menor que la banda del rango: la banda es ±1 (la
        // mitad); 53,3 se pasa 1,3 (65 %) y queda fuera: asentado a los 3 s.
        Senal_hecha{"escalon_menor_que_la_banda", 50, 52,
                    {50, 51.5, 53.3, 52.4, 52.1, 52, 52, 52, 52, 52}, (53.3 - 52) / 2 * 100, 3,
                    false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Sin cambio de consigna el sobreimpulso no existe: NaN, también si la
// medición se mueve; el tramo queda para juzgar un escalón de carga.
TEST(Respuesta_sin_cambio, ElSobreimpulsoNoTieneValor) {
    const app::Juicio_respuesta j = app::Juzgar_respuesta(std::vector<double>{50, 58, 49, 50}, 50, 0.0, 5, 1);
    EXPECT_TRUE(std::isnan(j.sobreimpulso));
    EXPECT_EQ(j.asentamiento, 2.0);
    app::Respuesta_consigna r(1, 5.0, 1.0);
    r.reiniciar(50);
    for (double v : {50.0, 58.0, 49.0}) r.agregar(50, v, true, 100);
    EXPECT_TRUE(std::isnan(r.sobreimpulso()));
    EXPECT_TRUE(std::isnan(r.oscilacion()));
    EXPECT_EQ(r.muestras().size(), 3u);
}

TEST(Respuesta_reinicio, UnaCorridaNuevaSeComparaConLaUltimaConsignaVista) {
    app::Respuesta_consigna r(1, 5.0, 1.0);
    r.reiniciar(50);
    r.agregar(60, 50, true, 100);
    r.agregar(60, 60, true, 100);
    ASSERT_TRUE(r.hubo_cambio());
    // RESET o Cls: sin cambio en la corrida nueva; la consigna sigue en 60,
    // así que la primera muestra no es un cambio.
    r.reiniciar();
    EXPECT_TRUE(std::isnan(r.sobreimpulso()));
    r.agregar(60, 55, true, 100);
    EXPECT_FALSE(r.hubo_cambio());
    // Una consigna tecleada junto con el RESET sí lo es.
    r.reiniciar();
    r.agregar(70, 55, true, 100);
    r.agregar(70, 72, true, 100);
    EXPECT_DOUBLE_EQ(r.sobreimpulso(), 2.0 / 10 * 100);
    EXPECT_EQ(r.asentamiento(), 1.0);
}

}  // namespace
