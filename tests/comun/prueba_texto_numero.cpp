// Escritura de números en los campos (15 cifras significativas) y los dos
// formatos de la salida del guion (9 y 17 cifras), comparados con printf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

#include "comun/numeros.h"
#include "muestras.h"

namespace {

using comun::Texto_numero;

// Produces the reference text the tests below compare against. The longest result of the formats
// used here, "%.17g" with a sign and a three-digit exponent, takes 24 characters, so 64 never
// truncates. snprintf follows the process locale, so these comparisons need the decimal point of
// "C".
std::string Con_printf(const char* formato, double x) {
    char texto[64];
    std::snprintf(texto, sizeof texto, formato, x);
    return texto;
}

struct Caso_texto {
    double x;
    const char* texto;
};

// Each case of the table runs as its own test, so one wrong text doesn't hide the others.
class Texto_concreto : public testing::TestWithParam<Caso_texto> {};

TEST_P(Texto_concreto, EscribeElTextoEsperado) {
    EXPECT_EQ(Texto_numero(GetParam().x), GetParam().texto);
}

// Textos derivados a mano: 15 cifras, sin ceros de cola ni punto suelto, y
// la forma con exponente cuando el exponente decimal es menor que -4 o
// llega a 15 (después de redondear).
INSTANTIATE_TEST_SUITE_P(
    Casos, Texto_concreto,
    testing::Values(
        Caso_texto{0.165, "0.165"}, Caso_texto{50, "50"}, Caso_texto{-0.5, "-0.5"},
        Caso_texto{0.0, "0"}, Caso_texto{-0.0, "0"}, Caso_texto{1.0 / 3.0, "0.333333333333333"},
        Caso_texto{5 / 0.18, "27.7777777777778"}, Caso_texto{0.1 + 0.2, "0.3"},
        Caso_texto{123456789012345.0, "123456789012345"}, Caso_texto{1e15, "1E+15"},
        Caso_texto{1e-5, "1E-05"}, Caso_texto{0.0001, "0.0001"}, Caso_texto{-3, "-3"},
        Caso_texto{1.5e15, "1.5E+15"}, Caso_texto{999999999999999.0, "999999999999999"},
        // Redondeado a 15 cifras pasa a 1E+15 y cambia de forma.
        Caso_texto{999999999999999.5, "1E+15"}, Caso_texto{1e14, "100000000000000"},
        Caso_texto{2.675, "2.675"}, Caso_texto{100, "100"}, Caso_texto{0.00012345, "0.00012345"},
        Caso_texto{-1234.5, "-1234.5"}, Caso_texto{1e100, "1E+100"},
        Caso_texto{-1e-100, "-1E-100"}, Caso_texto{DBL_MAX, "1.79769313486232E+308"},
        Caso_texto{-DBL_MIN, "-2.2250738585072E-308"},
        Caso_texto{4.9406564584124654e-324, "4.94065645841247E-324"},
        Caso_texto{0.1 * 3, "0.3"}, Caso_texto{1.0000000000000002, "1"},
        Caso_texto{-1.23456789012345e-308, "-1.23456789012345E-308"}));

TEST(Texto_numero, IgualQuePrintfSalvoElCeroNegativo) {
    int distintos = 0;
    for (double x : prueba::Muestras_numeros()) {
        // -0.0 == 0.0 is true, so both zeros expect "0", where printf would give "-0" for the
        // negative one.
        const std::string esperado = x == 0.0 ? "0" : Con_printf("%.15G", x);
        if (Texto_numero(x) != esperado) {
            ++distintos;
            ADD_FAILURE() << "x = " << Con_printf("%.17g", x) << ": \"" << Texto_numero(x)
                          << "\" en lugar de \"" << esperado << "\"";
            // The eleventh mismatch ends the test, so a general failure doesn't flood the output
            // with the whole sample set.
            if (distintos > 10) return;
        }
    }
}

TEST(Texto_numero, ValoresNoFinitosComoPrintf) {
    // Nunca llegan a un campo, pero el texto sigue siendo el de "%.15G".
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Texts are compared rather than values because NaN is not equal even to itself.
    for (double x : {inf, -inf, nan, -nan}) EXPECT_EQ(Texto_numero(x), Con_printf("%.15G", x));
}

TEST(Texto_numero, EscribeEnElDestinoSoloSuLargo) {
    for (double x : {-1.23456789012345e-308, 0.0, -0.0, 1.0 / 3.0, -DBL_MAX, 50.0}) {
        // The 8 extra bytes leave room to notice a write past the declared maximum.
        char destino[comun::Largo_texto_numero + 8];
        std::fill(std::begin(destino), std::end(destino), '#');
        const std::size_t largo = Texto_numero(x, destino);
        const std::string esperado = Texto_numero(x);
        // Must stop the test on failure, since the next line reads largo characters from destino.
        ASSERT_LE(largo, comun::Largo_texto_numero);
        EXPECT_EQ(std::string(destino, largo), esperado);
        // Everything after the text must still be '#'. Even a terminating '\0' would fail, so
        // callers have to use the returned length.
        for (std::size_t i = largo; i < sizeof destino; ++i) EXPECT_EQ(destino[i], '#');
    }
}

TEST(Texto_numero, NoDependeDeLaConfiguracionRegional) {
    const char* regiones[] = {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const char* elegida = nullptr;
    // setlocale returns null and changes nothing when a locale is not installed, so skipping below
    // leaves the process as it was.
    for (const char* r : regiones)
        if (std::setlocale(LC_ALL, r) != nullptr) {
            elegida = r;
            break;
        }
    if (elegida == nullptr) GTEST_SKIP() << "no hay ninguna configuración regional con coma decimal";
    const std::string texto = Texto_numero(0.5);
    // Under a comma locale, a strtod-style reader would stop at the point and return 1 instead of
    // 1.25.
    const double leido = comun::Leer_campo("1.25");
    // The locale belongs to the whole process, so it is restored before the checks; otherwise
    // later printf comparisons would get a decimal comma.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(texto, "0.5");
    EXPECT_EQ(leido, 1.25);
}

TEST(Texto_g9_y_g17, IgualQuePrintf) {
    int distintos = 0;
    for (double x : prueba::Muestras_numeros()) {
        // Las coordenadas llegan en precisión simple (sin convertir lo que no cabe).
        const float f = std::fabs(x) <= FLT_MAX ? float(x) : 0.0f;
        // Zero gets no exception here: -0.0 has to give "-0", as printf does. Passing f to printf
        // widens it to double without changing its value.
        const bool bien = comun::Texto_g9(f) == Con_printf("%.9g", f) &&
                          comun::Texto_g17(x) == Con_printf("%.17g", x);
        // The counter advances only on a mismatch; after ten reports the loop goes on silently.
        if (!bien && ++distintos <= 10)
            ADD_FAILURE() << "x = " << Con_printf("%.17g", x) << ": \"" << comun::Texto_g9(f)
                          << "\", \"" << comun::Texto_g17(x) << "\"";
    }
    EXPECT_EQ(comun::Texto_g17(0.0), "0");
    // Seventeen digits expose the double nearest to 0.1, which fifteen digits would round back to
    // "0.1".
    EXPECT_EQ(comun::Texto_g17(0.1), "0.10000000000000001");
    EXPECT_EQ(comun::Texto_g9(1222.5f), "1222.5");
    EXPECT_EQ(comun::Texto_g9(0.1f), "0.100000001");
}

}  // namespace
