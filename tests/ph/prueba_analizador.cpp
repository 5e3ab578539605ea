// Analizador de pH: ruido y deriva con dos sorteos en cada llamada, lectura a
// 2 decimales, el patrón de renovar y retener dentro de cada ciclo y el tope
// del rango en precisión simple.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "banco_ph.h"

namespace ph {
namespace {

using prueba::Banco_ph;
using prueba::Sorteos_entre;

// Marca los dos campos para ver si la llamada los reescribió.
void Marcar(Banco_ph& b) {
    b.escribir("ph_analisis", "x");
    b.escribir("PV_salida_analizador", "x");
}

TEST(Analizador, RenuevaEnLaPrimeraMitadDelCicloYRetieneEnLaSegunda) {
    // Ciclo por omisión 10 + 10 s: se escribe con t mod 20 de 0 a 10 (0.5
    // incluido) y se retiene de 11 a 19; los dos sorteos se toman siempre.
    Banco_ph b;
    b.e().pH_efluente = 7.0;
    for (int t = 0; t <= 40; ++t) {
        SCOPED_TRACE(t);
        b.e().Tiempo_simulado = t;
        Marcar(b);
        const comun::Generador antes = b.generador;
        b.ventana.Analizador();
        EXPECT_EQ(Sorteos_entre(antes, b.generador), 2);
        const bool escribe = t % 20 <= 10;
        EXPECT_EQ(b.texto("ph_analisis") != "x", escribe);
        EXPECT_EQ(b.texto("PV_salida_analizador") != "x", escribe);
    }
}

TEST(Analizador, SoloCuentaLaSumaDeMuestreoYAnalisis) {
    for (const auto& [muestreo, analisis] :
         {std::pair{"10", "10"}, std::pair{"0", "20"}, std::pair{"15", "5"}}) {
        Banco_ph b;
        b.e().pH_efluente = 7.0;
        b.escribir("Tiempo_muestreo_analizador", muestreo);
        b.escribir("Tiempo_analisis_analizador", analisis);
        std::string patron;
        for (int t = 0; t < 40; ++t) {
            b.e().Tiempo_simulado = t;
            Marcar(b);
            b.ventana.Analizador();
            patron += b.texto("ph_analisis") == "x" ? '-' : 'E';
        }
        EXPECT_EQ(patron, "EEEEEEEEEEE---------EEEEEEEEEEE---------") << muestreo << "+" << analisis;
    }
}

TEST(Analizador, CicloDeUnSegundoOCeroEscribeEnCadaTic) {
    for (const auto& [muestreo, analisis] : {std::pair{"1", "0"}, std::pair{"0", "0"},
                                             std::pair{"", ""}}) {
        Banco_ph b;
        b.e().pH_efluente = 7.0;
        b.escribir("Tiempo_muestreo_analizador", muestreo);
        b.escribir("Tiempo_analisis_analizador", analisis);
        b.escribir("Nivel_ruido_analizador", "0");
        b.escribir("Deriva_analizador", "0");
        for (double t : {0.0, 1.0, 2.0, 3.5, 17.0}) {
            b.e().Tiempo_simulado = t;
            Marcar(b);
            b.ventana.Analizador();
            EXPECT_EQ(b.texto("ph_analisis"), "7") << muestreo << "+" << analisis << " t=" << t;
            EXPECT_EQ(b.texto("PV_salida_analizador"), "50");
        }
    }
}

struct Lectura {
    const char* nombre;
    double ph;
    const char *ruido, *deriva, *minimo, *maximo;
    const char *ph_analisis, *pv;
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Lectura& x, std::ostream* os) { *os << x.nombre; }

class Lectura_del_analizador : public ::testing::TestWithParam<Lectura> {};

TEST_P(Lectura_del_analizador, PhADosDecimalesYPorcentajeDelRango) {
    const Lectura& l = GetParam();
    Banco_ph b;  // generador en su estado de partida: 0.81472367… y 0.13547694…
    b.e().pH_efluente = l.ph;
    b.escribir("Nivel_ruido_analizador", l.ruido);
    b.escribir("Deriva_analizador", l.deriva);
    b.escribir("Minimo_pH_analizador", l.minimo);
    b.escribir("Maximo_pH_analizador", l.maximo);
    b.ventana.Analizador();
    EXPECT_EQ(b.texto("ph_analisis"), l.ph_analisis);
    EXPECT_EQ(b.texto("PV_salida_analizador"), l.pv);
}

INSTANTIATE_TEST_SUITE_P(
    Analizador, Lectura_del_analizador,
    ::testing::Values(
        // Sin ruido ni deriva: el pH redondeado hacia arriba a 2 decimales.
        Lectura{"Exacto", 7.123456, "0", "0", "0.00", "14.0", "7.12", "50.8571428571429"},
        Lectura{"MitadHaciaArriba", 6.995, "0", "0", "0.00", "14.0", "7", "50"},
        Lectura{"ProductoJustoBajoLaMitad", 1.005, "0", "0", "0.00", "14.0", "1",
                "7.14285714285714"},
        // El primer sorteo es el ruido y el segundo la deriva.
        Lectura{"SoloRuido", 7.0, "10", "0", "0.00", "14.0", "7.22", "51.5714285714286"},
        Lectura{"SoloDeriva", 7.0, "0", "10", "0.00", "14.0", "6.74", "48.1428571428571"},
        // Sin límite a 0..100.
        Lectura{"BajoElRango", 2.5, "0", "0", "4", "10", "2.5", "-25"},
        Lectura{"SobreElRango", 12.0, "0", "0", "4", "10", "12", "133.333333333333"},
        // El tope entra en precisión simple: 13.699999809265137.
        Lectura{"TopeEnPrecisionSimple", 13.7, "0", "0", "0.00", "13.7", "13.7",
                "100.000001392225"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Analizador, RangoVacioDejaElPorcentajeComoEstaba) {
    for (const char* tope : {"7", "1e39"}) {  // tope igual al fondo, o que no cabe en un float
        Banco_ph b;
        b.e().pH_efluente = 7.0;
        b.escribir("Nivel_ruido_analizador", "0");
        b.escribir("Deriva_analizador", "0");
        b.escribir("Minimo_pH_analizador", "7");
        b.escribir("Maximo_pH_analizador", tope);
        b.ventana.Analizador();
        EXPECT_EQ(b.texto("ph_analisis"), "7");
        EXPECT_EQ(b.texto("PV_salida_analizador"), "50") << tope;
        // Corregido el rango, vuelve a escribir.
        b.escribir("Minimo_pH_analizador", "0");
        b.escribir("Maximo_pH_analizador", "10");
        b.ventana.Analizador();
        EXPECT_EQ(b.texto("PV_salida_analizador"), "70");
    }
}

TEST(Analizador, LaFaseSigueAlTiempoDeLaCorridaTrasReset) {
    // RESET arranca el tiempo en el de residencia (27.78 s con los caudales de
    // carga): los tics de 28.78 y 29.78 s caen en las fases 0.44 y 0.49 del
    // ciclo y escriben; el de 30.78 s (fase 0.54) ya retiene.
    Banco_ph b;
    b.pulsar("Command4");
    std::string patron;
    for (int i = 0; i < 6; ++i) {
        Marcar(b);
        b.tic_proceso();
        patron += b.texto("ph_analisis") == "x" ? '-' : 'E';
    }
    EXPECT_EQ(patron, "EE----");
}

}  // namespace
}  // namespace ph
