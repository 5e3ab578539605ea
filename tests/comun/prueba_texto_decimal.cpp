// La conversión decimal propia frente a la de la biblioteca de C y la de C++
// de esta plataforma (printf y std::to_chars / std::from_chars), que son
// independientes: los mismos textos y los mismos valores leídos.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "comun/texto_decimal.h"
#include "muestras.h"

namespace {

// The format must hold one ".*" followed by one double conversion, because precision and x are
// passed in that order. The longest text asked for here is a fixed one with 330 decimals: sign,
// 309 integer digits, point and decimals make 641 characters, so 800 leaves room and snprintf does
// not truncate.
std::string Con_printf(const char* formato, int precision, double x) {
    char texto[800];
    std::snprintf(texto, sizeof texto, formato, precision, x);
    return texto;
}

// Cuenta y muestra las primeras diferencias.
class Diferencias {
public:
    // The count rises only on a mismatch, since || skips the increment when the texts are equal.
    // The first ten are reported and later ones stay silent; the test has already failed by then.
    // The value is shown with 13 hexadecimal digits, which hold the 52 fraction bits of a double
    // exactly.
    void comparar(const std::string& obtenido, const std::string& esperado, const char* que,
                  double x) {
        if (obtenido == esperado || ++cuantas_ > 10) return;
        ADD_FAILURE() << que << " de " << Con_printf("%.*a", 13, x) << ": \"" << obtenido
                      << "\" en lugar de \"" << esperado << "\"";
    }

private:
    int cuantas_ = 0;
};

TEST(Texto_decimal, EscribeComoPrintfYToChars) {
    Diferencias d;
    char texto[comun::Largo_texto_decimal];
    char referencia[800];
    for (double x : prueba::Muestras_numeros()) {
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double. It writes no terminator, so the string is cut at r.ptr.
        const auto r = std::to_chars(referencia, referencia + sizeof referencia, x);
        // The writer fills texto while the arguments are evaluated, before the string constructor
        // reads it.
        d.comparar(std::string(texto, comun::Escribir_corto(x, texto)),
                   std::string(referencia, r.ptr), "corto", x);
        for (int cifras : {1, 2, 3, 6, 9, 15, 16, 17})
            d.comparar(std::string(texto, comun::Escribir_cifras(x, cifras, texto)),
                       Con_printf("%.*g", cifras, x), "cifras", x);
        // These count digits after the first one, so 14 and 16 mean 15 and 17 significant digits.
        for (int decimales : {0, 1, 2, 5, 14, 16})
            d.comparar(std::string(texto, comun::Escribir_cientifico(x, decimales, texto)),
                       Con_printf("%.*e", decimales, x), "científica", x);
    }
}

TEST(Texto_decimal, FijaComoPrintf) {
    // La notación fija de un double grande tiene cientos de cifras: menos
    // muestras, y entre ellas las de los extremos.
    Diferencias d;
    const std::vector<double> muestras = prueba::Muestras_numeros();
    for (std::size_t i = 0; i < muestras.size(); i += 7)
        for (int decimales : {0, 1, 2, 3, 6, 20, 330})
            d.comparar(comun::Texto_fijo(muestras[i], decimales),
                       Con_printf("%.*f", decimales, muestras[i]), "fija", muestras[i]);
}

TEST(Texto_decimal, EmpatesExactosAlPar) {
    // Derivados a mano: el valor cae justo en la mitad y gana la cifra par.
    char t[comun::Largo_texto_decimal];
    // Sixteen digits cut to 15 leave a final 5: after an even 0 it rounds down, and in the next
    // case after an odd 1 it rounds up to 2.
    EXPECT_EQ(std::string(t, comun::Escribir_cifras(1000000000000005.0, 15, t)), "1e+15");
    EXPECT_EQ(std::string(t, comun::Escribir_cifras(1000000000000015.0, 15, t)), "1.00000000000002e+15");
    EXPECT_EQ(std::string(t, comun::Escribir_cifras(0.125, 2, t)), "0.12");
    EXPECT_EQ(std::string(t, comun::Escribir_cifras(0.375, 2, t)), "0.38");
    EXPECT_EQ(std::string(t, comun::Escribir_cientifico(125.0, 1, t)), "1.2e+02");
    // The 9 is odd, so the tie rounds up to 10 and the carry must raise the exponent.
    EXPECT_EQ(std::string(t, comun::Escribir_cientifico(9.5, 0, t)), "1e+01");
    EXPECT_EQ(comun::Texto_fijo(2.5, 0), "2");
    EXPECT_EQ(comun::Texto_fijo(-0.125, 2), "-0.12");
    EXPECT_EQ(comun::Texto_fijo(0.0625, 3), "0.062");
    EXPECT_EQ(comun::Texto_fijo(99.5, 0), "100");
}

TEST(Texto_decimal, NoFinitosComoToChars) {
    char t[comun::Largo_texto_decimal];
    EXPECT_EQ(std::string(t, comun::Escribir_corto(-HUGE_VAL, t)), "-inf");
    EXPECT_EQ(std::string(t, comun::Escribir_cifras(std::nan(""), 15, t)), "nan");
    // Negation flips the sign bit of the NaN, and the text must keep that sign.
    EXPECT_EQ(std::string(t, comun::Escribir_cifras(-std::nan(""), 15, t)), "-nan");
    EXPECT_EQ(comun::Texto_fijo(HUGE_VAL, 2), "inf");
}

TEST(Texto_decimal, LeeLoMismoQueFromChars) {
    // Los textos de 17 cifras de las muestras, y los de 15 (más cerca de los
    // empates entre dos doubles vecinos).
    int distintos = 0;
    for (double x : prueba::Muestras_numeros()) {
        // Here %e counts decimals, so the texts carry 16, 18 and 26 significant digits.
        for (int cifras : {15, 17, 25}) {
            const std::string texto = Con_printf("%.*e", cifras, x);
            const char* fin = texto.data() + texto.size();
            double propio = 0.0, referencia = 0.0;
            const comun::Decimal_leido r = comun::Leer_decimal(texto.data(), fin, propio);
            const auto esperado = std::from_chars(texto.data(), fin, referencia);
            // Both readers must succeed, and ours must also consume the whole text, exponent
            // included.
            const bool bien = r.estado == comun::Lectura_decimal::bien && r.fin == fin &&
                              esperado.ec == std::errc{} && propio == referencia;
            if (!bien && ++distintos <= 10) ADD_FAILURE() << texto;
        }
    }
}

// In rows whose estado is not bien, valor is a filler that the test does not compare.
struct Caso_lectura {
    const char* texto;
    comun::Lectura_decimal estado;
    std::size_t leidos;  // caracteres del número
    double valor;        // si estado es bien (NaN: se comprueba que lo sea)
};

class Lectura_concreta : public testing::TestWithParam<Caso_lectura> {};

TEST_P(Lectura_concreta, DondeTerminaYQueVale) {
    const Caso_lectura& c = GetParam();
    const std::string texto = c.texto;
    // No case expects -7.0, so finding it afterwards shows that a failed read left the output
    // alone.
    double valor = -7.0;
    const comun::Decimal_leido r =
        comun::Leer_decimal(texto.data(), texto.data() + texto.size(), valor);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_EQ(std::size_t(r.fin - texto.data()), c.leidos);
    if (c.estado != comun::Lectura_decimal::bien) {
        EXPECT_EQ(valor, -7.0);  // sin tocar
    } else if (std::isnan(c.valor)) {
        // A NaN differs even from itself, so an equality check would fail here.
        EXPECT_TRUE(std::isnan(valor));
    } else {
        EXPECT_EQ(valor, c.valor);
    }
}

using L = comun::Lectura_decimal;
// An incomplete tail is given back: "2e+" reads only the 2, and "NaN(" stops after 3 because the
// parenthesis never closes. Out-of-range numbers still report their full length, 5 for "1e400",
// whereas "0e-400" is a valid zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, Lectura_concreta,
    testing::Values(Caso_lectura{"1.5", L::bien, 3, 1.5}, Caso_lectura{"-2e3x", L::bien, 4, -2000.0},
                    Caso_lectura{"2e", L::bien, 1, 2.0}, Caso_lectura{"2e+", L::bien, 1, 2.0},
                    Caso_lectura{".5", L::bien, 2, 0.5}, Caso_lectura{"5.", L::bien, 2, 5.0},
                    Caso_lectura{"0x10", L::bien, 1, 0.0}, Caso_lectura{"1,5", L::bien, 1, 1.0},
                    Caso_lectura{"INFINITY", L::bien, 8, HUGE_VAL},
                    Caso_lectura{"-inf", L::bien, 4, -HUGE_VAL},
                    Caso_lectura{"nan(x_1)y", L::bien, 8, NAN}, Caso_lectura{"NaN(", L::bien, 3, NAN},
                    Caso_lectura{"+1", L::sin_numero, 0, 0.0}, Caso_lectura{" 1", L::sin_numero, 0, 0.0},
                    Caso_lectura{".", L::sin_numero, 0, 0.0}, Caso_lectura{"-", L::sin_numero, 0, 0.0},
                    Caso_lectura{"", L::sin_numero, 0, 0.0},
                    Caso_lectura{"1e400", L::fuera_de_rango, 5, 0.0},
                    Caso_lectura{"1e-400", L::fuera_de_rango, 6, 0.0},
                    Caso_lectura{"0e-400", L::bien, 6, 0.0},
                    Caso_lectura{"4.9e-324", L::bien, 8, 4.9406564584124654e-324}));

}  // namespace
