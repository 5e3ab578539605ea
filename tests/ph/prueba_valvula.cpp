// Tic de válvula y caudales: la válvula con su tiempo de reacción, rozamiento
// y banda muerta; la característica; las dos mediciones con sus cuatro
// sorteos en orden; el tiempo de residencia con los caudales del tic anterior.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "banco_ph.h"
#include "comun/numeros.h"

namespace ph {
namespace {

using prueba::Banco_ph;
using prueba::Sorteos_entre;

TEST(Valvula, EscalonDe0A50ConBandaMuertaYTiempoDeReaccion30) {
    // Un paso de 100/30 menos la banda muerta en el primer tic (el mando
    // cambió), luego pasos enteros, y el decimoquinto llega a 50 porque lo
    // que falta (1) cabe en un paso.
    Banco_ph b;
    b.escribir("OP_controlador_esclavo", "50");
    const std::vector<std::string> esperadas = {
        "2.33333333333333", "5.66666666666667", "9",  "12.3333333333333", "15.6666666666667",
        "19", "22.3333333333333", "25.6666666666667", "29", "32.3333333333333",
        "35.6666666666667", "39", "42.3333333333333", "45.6666666666667", "50", "50"};
    std::vector<std::string> posiciones;
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        b.tic_valvula();
        posiciones.push_back(b.texto("Posicion_real_valvula"));
        EXPECT_EQ(b.texto("OP_FCV"), posiciones.back());
    }
    EXPECT_EQ(posiciones, esperadas);
    EXPECT_EQ(b.e().Velocidad_valvula, 100.0 / 30.0);
    EXPECT_EQ(b.e().Apertura_valvula, 50.0);
}

TEST(Valvula, LaAperturaEsLaPosicionTalComoQuedoEscrita) {
    Banco_ph b;
    b.escribir("Banda_muerta_valvula", "0");
    b.escribir("OP_controlador_esclavo", "50");
    b.tic_valvula();
    EXPECT_EQ(b.e().Posicion_valvula, 100.0 / 30.0);
    EXPECT_EQ(b.e().Apertura_valvula, 3.33333333333333);
}

struct Caso_de_valvula {
    const char* nombre;
    double posicion, mando_anterior;
    const char *mando, *rozamiento, *banda, *reaccion;
    const char* esperada;
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Caso_de_valvula& x, std::ostream* os) { *os << x.nombre; }

class Paso_de_valvula : public ::testing::TestWithParam<Caso_de_valvula> {};

TEST_P(Paso_de_valvula, PosicionTrasUnTic) {
    const Caso_de_valvula& p = GetParam();
    Banco_ph b;
    b.e().Posicion_valvula = p.posicion;
    b.e().Comando_valvula_anterior = p.mando_anterior;
    b.escribir("OP_controlador_esclavo", p.mando);
    b.escribir("Sticking_valvula", p.rozamiento);
    b.escribir("Banda_muerta_valvula", p.banda);
    b.escribir("Tiempo_reaccion_valvula", p.reaccion);
    b.tic_valvula();
    EXPECT_EQ(b.texto("Posicion_real_valvula"), p.esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Valvula, Paso_de_valvula,
    ::testing::Values(
        // Llega al mando, el tope en 0 y luego la banda muerta al bajar: 1.
        Caso_de_valvula{"BajaA0YBandaMuerta", 1, 0.5, "-0.4", "0", "1", "30", "1"},
        // La banda muerta, después del tope, puede dejarla bajo 0...
        Caso_de_valvula{"BandaMuertaBajo0", 0, 0, "0.5", "0", "1", "30", "-0.5"},
        // ...o pasada del mando.
        Caso_de_valvula{"BandaMuertaPasaElMando", 10, 10, "9.8", "0", "1", "30", "10.8"},
        // Sin tope arriba.
        Caso_de_valvula{"SinTopeArriba", 99, 150, "150", "0", "1", "30", "102.333333333333"},
        // A menos de medio paso no da el paso, pero llega.
        Caso_de_valvula{"MenosDeMedioPaso", 10, 11, "11", "0", "1", "30", "11"},
        // Tiempo de reacción 0, negativo o sin número: 100 % por tic.
        Caso_de_valvula{"Reaccion0", 0, 100, "100", "0", "0", "0", "100"},
        Caso_de_valvula{"ReaccionNegativa", 100, 0, "0", "0", "0", "-5", "0"},
        Caso_de_valvula{"ReaccionSinNumero", 0, 80, "80", "0", "0", "lenta", "80"},
        // Rozamiento: una diferencia igual al rozamiento mueve la válvula...
        Caso_de_valvula{"RozamientoIgual", 10, 15, "15", "5", "1", "30", "15"},
        // ...y una apenas menor la deja donde está, reescribiendo la posición.
        Caso_de_valvula{"RozamientoMayor", 10, 15, "15", "5.0001", "1", "30", "10"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Valvula, PegadaNoCambiaMandoAnteriorNiVelocidadPeroReescribeLaPosicion) {
    Banco_ph b;
    Estado_pH& e = b.e();
    e.Posicion_valvula = 10.0;
    e.Comando_valvula_anterior = 12.0;
    e.Tiempo_reaccion = 77.0;
    e.Velocidad_valvula = 7.0;
    b.escribir("OP_controlador_esclavo", "14");
    b.escribir("Sticking_valvula", "5");
    b.escribir("Posicion_real_valvula", "xx");
    b.escribir("OP_FCV", "yy");
    b.tic_valvula();
    EXPECT_EQ(e.Posicion_valvula, 10.0);
    EXPECT_EQ(e.Comando_valvula_anterior, 12.0);
    EXPECT_EQ(e.Tiempo_reaccion, 77.0);
    EXPECT_EQ(e.Velocidad_valvula, 7.0);
    EXPECT_EQ(e.Comando_valvula, 14.0);
    EXPECT_EQ(e.Sticking_actual, 5.0);
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "10");
    EXPECT_EQ(b.texto("OP_FCV"), "10");
    // Al soltarse aplica la banda muerta del cambio acumulado desde 12.
    b.escribir("OP_controlador_esclavo", "16");
    b.tic_valvula();
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "15");  // llega a 16, menos 1
}

struct Caracteristica {
    const char* nombre;
    bool igual_porcentaje;
    double apertura;
    const char *minimo, *maximo;
    const char* caudal;  // sin ruido ni deriva, a 3 decimales
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Caracteristica& x, std::ostream* os) { *os << x.nombre; }

class Caracteristica_del_tic : public ::testing::TestWithParam<Caracteristica> {};

TEST_P(Caracteristica_del_tic, CaudalDeNeutralizante) {
    const Caracteristica& c = GetParam();
    Banco_ph b;
    b.e().Posicion_valvula = c.apertura;
    b.e().Comando_valvula_anterior = c.apertura;
    b.escribir("OP_controlador_esclavo", comun::Texto_numero(c.apertura));
    b.escribir("Nivel_ruido_flujo_neutralizante", "0");
    b.escribir("Deriva_flujo_neutralizante", "0");
    b.escribir("Minimo_flujo_neutralizante", c.minimo);
    b.escribir("Maximo_flujo_neutralizante", c.maximo);
    if (c.igual_porcentaje) b.elegir("Opcion_valvula_igual_porcentaje");
    b.tic_valvula();
    EXPECT_EQ(b.texto("PV_flujo_neutralizante"), c.caudal);
    EXPECT_EQ(b.e().Flujo_neutralizante, comun::Leer_campo(c.caudal));
}

INSTANTIATE_TEST_SUITE_P(
    Valvula, Caracteristica_del_tic,
    ::testing::Values(
        Caracteristica{"IgualPorcentajeAbierta", true, 100, "0.00", "0.5", "0.5"},
        Caracteristica{"IgualPorcentajeCerrada", true, 0, "0.00", "0.5", "0.01"},
        Caracteristica{"IgualPorcentajeMitad", true, 50, "0.00", "0.5", "0.071"},  // 0.0707…
        // El mínimo no entra en la curva de igual porcentaje.
        Caracteristica{"IgualPorcentajeSinMinimo", true, 0, "0.2", "0.5", "0.01"},
        Caracteristica{"LinealConMinimo", false, 50, "0.1", "0.5", "0.3"},
        Caracteristica{"LinealRangoVacio", false, 50, "", "", "0"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct Sorteo_de_medicion {
    const char* nombre;
    const char *ruido_acido, *deriva_acido, *ruido_neutralizante, *deriva_neutralizante;
    const char *acido, *neutralizante;
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Sorteo_de_medicion& x, std::ostream* os) { *os << x.nombre; }

class Orden_de_los_sorteos : public ::testing::TestWithParam<Sorteo_de_medicion> {};

TEST_P(Orden_de_los_sorteos, RuidoYDerivaDelAcidoYLuegoDelNeutralizante) {
    // Con el generador en su estado de partida (0.81472…, 0.13547…, 0.90579…,
    // 0.83500…), cada medición con un solo efecto muestra qué sorteo usó.
    const Sorteo_de_medicion& s = GetParam();
    Banco_ph b;
    b.e().Posicion_valvula = 50.0;
    b.e().Comando_valvula_anterior = 50.0;
    b.escribir("OP_controlador_esclavo", "50");
    b.escribir("Ruido_senal_flujo_afluente", s.ruido_acido);
    b.escribir("Deriva_en_flujo_afluente", s.deriva_acido);
    b.escribir("Nivel_ruido_flujo_neutralizante", s.ruido_neutralizante);
    b.escribir("Deriva_flujo_neutralizante", s.deriva_neutralizante);
    const comun::Generador antes = b.generador;
    b.tic_valvula();
    EXPECT_EQ(Sorteos_entre(antes, b.generador), 4);
    EXPECT_EQ(b.texto("PV_flujo_afluente"), s.acido);
    EXPECT_EQ(b.texto("PV_flujo_neutralizante"), s.neutralizante);
    EXPECT_EQ(b.e().Flujo_afluente, comun::Leer_campo(s.acido));
    EXPECT_EQ(b.e().Flujo_neutralizante_medido, comun::Leer_campo(s.neutralizante));
    EXPECT_EQ(b.e().Flujo_neutralizante, comun::Leer_campo(s.neutralizante));
}

INSTANTIATE_TEST_SUITE_P(
    Valvula, Orden_de_los_sorteos,
    ::testing::Values(
        Sorteo_de_medicion{"Nada", "0", "0", "0", "0", "0.2", "0.25"},  // "0.200" pasa a "0.2"
        Sorteo_de_medicion{"RuidoAcido", "10", "0", "0", "0", "0.206", "0.25"},
        Sorteo_de_medicion{"DerivaAcido", "0", "10", "0", "0", "0.193", "0.25"},
        Sorteo_de_medicion{"RuidoNeutralizante", "0", "0", "10", "0", "0.2", "0.26"},
        Sorteo_de_medicion{"DerivaNeutralizante", "0", "0", "0", "10", "0.2", "0.258"},
        Sorteo_de_medicion{"PorOmision", "10.00", "10.00", "1.00", "1.00", "0.199", "0.252"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Valvula, TiempoDeResidenciaConLosCaudalesQueEncuentraElTic) {
    Banco_ph b;
    b.escribir("PV_flujo_afluente", "0.1");
    b.escribir("PV_flujo_neutralizante", "0.15");
    b.escribir("Volumen_piscina", "5");
    b.tic_valvula();
    EXPECT_EQ(b.texto("Residence_time"), "20");
    EXPECT_NE(b.texto("PV_flujo_afluente"), "0.1");  // ya cambiaron los dos
    EXPECT_NE(b.texto("PV_flujo_neutralizante"), "0.15");
    // El tic siguiente usa lo que este dejó.
    const double siguiente = 5.0 / (b.numero("PV_flujo_neutralizante") + b.numero("PV_flujo_afluente"));
    b.tic_valvula();
    EXPECT_EQ(b.e().Tiempo_residencia, siguiente);
}

TEST(Valvula, UnMedioVacioDaCaudalAcidoCero) {
    Banco_ph b;
    b.escribir("Flujo_medio_afluente", "");
    b.tic_valvula();
    EXPECT_EQ(b.texto("PV_flujo_afluente"), "0");
    EXPECT_EQ(b.e().Flujo_afluente, 0.0);
}

}  // namespace
}  // namespace ph
