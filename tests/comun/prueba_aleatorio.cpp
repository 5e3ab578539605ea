// El generador único del programa: su sucesión fija, un número por sorteo y
// la suma gaussiana de 12 sorteos.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "comun/aleatorio.h"

namespace {

// Sorteo de referencia a partir de un número de 32 bits: sus 24 bits altos
// como k / 2^24.
double Desde(std::uint32_t u) { return double(u >> 8) / 16777216.0; }

TEST(Generador, PrimerosSorteosDeLaSucesionFija) {
    // Primeras salidas del Mersenne Twister de 32 bits con la semilla 5489.
    const std::uint32_t primeras[] = {3499211612u, 581869302u, 3890346734u, 3586334585u,
                                      545404204u,  4161255391u, 3922919429u, 949333985u,
                                      2715962298u, 1323567403u};
    comun::Generador g;
    for (std::uint32_t u : primeras) EXPECT_EQ(double(g.Aleatorio()), Desde(u));
}

TEST(Generador, ElSorteoDiezMilEsElDeLaSucesionConocida) {
    // La salida 10000 del Mersenne Twister de 32 bits con su semilla por
    // omisión es 4123659995.
    comun::Generador g;
    for (int i = 1; i < 10000; ++i) g.Aleatorio();
    EXPECT_EQ(double(g.Aleatorio()), Desde(4123659995u));
}

TEST(Generador, CadaSorteoConsumeUnNumeroYQuedaEnCeroUno) {
    comun::Generador g;
    std::mt19937 referencia;
    ASSERT_EQ(referencia(), 3499211612u);  // la referencia es la sucesión conocida
    referencia.seed();
    for (int i = 0; i < 100000; ++i) {
        const float a = g.Aleatorio();
        ASSERT_EQ(double(a), Desde(referencia())) << "sorteo " << i;
        ASSERT_GE(a, 0.0f);
        ASSERT_LT(a, 1.0f);
    }
}

TEST(Generador, RuidoGaussianoSumaDoceSorteosEnOrdenMenosSeis) {
    comun::Generador g;
    std::mt19937 referencia;
    // Sorteos sueltos y sumas alternados: cada operación toma justo los
    // números que le tocan de la misma sucesión.
    for (int vuelta = 0; vuelta < 2000; ++vuelta) {
        ASSERT_EQ(double(g.Aleatorio()), Desde(referencia()));
        double suma = 0.0;
        for (int i = 0; i < 12; ++i) suma = suma + Desde(referencia());
        const double esperado = suma - 6.0;
        const double ruido = g.Ruido_gaussiano();
        ASSERT_EQ(ruido, esperado) << "vuelta " << vuelta;
        ASSERT_GE(ruido, -6.0);
        ASSERT_LT(ruido, 6.0);
    }
}

TEST(Generador, DosArranquesDanLaMismaSucesion) {
    comun::Generador a, b;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Ruido_gaussiano(), b.Ruido_gaussiano());
        ASSERT_EQ(a.Aleatorio(), b.Aleatorio());
    }
}

}  // namespace
