// Lectura del número inicial de un campo: la gramática exacta, los textos que
// no son números, los textos hostiles y la ida y vuelta con Texto_numero.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comun/numeros.h"
#include "muestras.h"

namespace {

using comun::Leer_campo;

struct Caso_lectura {
    std::string texto;
    double esperado;
};

// Nombre legible del caso en la lista de ctest.
std::string Nombre_caso(const testing::TestParamInfo<Caso_lectura>& info) {
    std::string nombre = "n" + std::to_string(info.index) + "_";
    for (unsigned char c : info.param.texto.substr(0, 24))
        nombre += std::isalnum(c) ? char(c) : '_';
    return nombre;
}

class Gramatica : public testing::TestWithParam<Caso_lectura> {};

TEST_P(Gramatica, LeeElPrefijoMasLargo) {
    const Caso_lectura& caso = GetParam();
    const double leido = Leer_campo(caso.texto);
    EXPECT_EQ(leido, caso.esperado) << "texto: \"" << caso.texto << "\"";
}

// Blancos, signo, cifras, punto y exponente: el número termina en el primer
// carácter que no encaja; lo que queda detrás no cuenta.
INSTANTIATE_TEST_SUITE_P(
    Forma, Gramatica,
    testing::Values(
        Caso_lectura{"", 0}, Caso_lectura{" ", 0}, Caso_lectura{"abc", 0},
        Caso_lectura{"12abc", 12}, Caso_lectura{" 0.165", 0.165}, Caso_lectura{"\t0.165", 0.165},
        Caso_lectura{" \t  7", 7}, Caso_lectura{" 1.00", 1}, Caso_lectura{"1,5", 1},
        Caso_lectura{"0.5.7", 0.5}, Caso_lectura{"-.5", -0.5}, Caso_lectura{"+3", 3},
        Caso_lectura{"+.5", 0.5}, Caso_lectura{".5", 0.5}, Caso_lectura{"5.", 5},
        Caso_lectura{"2e3", 2000}, Caso_lectura{"1E-05", 0.00001}, Caso_lectura{"1e+2", 100},
        Caso_lectura{"5.e3", 5000}, Caso_lectura{".5e1", 5}, Caso_lectura{"0012", 12},
        Caso_lectura{"-0012.50", -12.5}, Caso_lectura{"  -7.25e-1 ", -0.725},
        Caso_lectura{"1.5e3.2", 1500}, Caso_lectura{"1e5e3", 100000}, Caso_lectura{"0.1+0.2", 0.1},
        Caso_lectura{"1 000", 1}, Caso_lectura{"1_000", 1}, Caso_lectura{"7-3", 7}));

// Un exponente sin cifras no forma parte del número.
INSTANTIATE_TEST_SUITE_P(
    Exponente_incompleto, Gramatica,
    testing::Values(Caso_lectura{"2e", 2}, Caso_lectura{"2e+", 2}, Caso_lectura{"2E-", 2},
                    Caso_lectura{"2ex", 2}, Caso_lectura{"2e+x", 2}, Caso_lectura{"2e+1x", 20},
                    Caso_lectura{"2e 3", 2}, Caso_lectura{"2e--3", 2}, Caso_lectura{"2d3", 2},
                    Caso_lectura{"-.5E", -0.5}));

// Sin al menos una cifra no hay número; solo el espacio y el tabulador son
// blancos delante.
INSTANTIATE_TEST_SUITE_P(
    Sin_numero, Gramatica,
    testing::Values(Caso_lectura{".", 0}, Caso_lectura{"-", 0}, Caso_lectura{"+", 0},
                    Caso_lectura{"-.", 0}, Caso_lectura{"+-3", 0}, Caso_lectura{"--3", 0},
                    Caso_lectura{"- 3", 0}, Caso_lectura{"e5", 0}, Caso_lectura{".e5", 0},
                    Caso_lectura{"E", 0}, Caso_lectura{"\n5", 0}, Caso_lectura{"\r5", 0},
                    Caso_lectura{"\v5", 0}, Caso_lectura{"\f5", 0}, Caso_lectura{",5", 0}));

// Notaciones de otras lecturas de números que aquí no son número (o lo son
// solo hasta donde encaja la gramática).
INSTANTIATE_TEST_SUITE_P(
    Textos_hostiles, Gramatica,
    testing::Values(Caso_lectura{"nan", 0}, Caso_lectura{"NaN", 0}, Caso_lectura{"-nan", 0},
                    Caso_lectura{"inf", 0}, Caso_lectura{"-inf", 0}, Caso_lectura{"+INF", 0},
                    Caso_lectura{"infinity", 0}, Caso_lectura{"0x10", 0}, Caso_lectura{"0X1p3", 0},
                    Caso_lectura{"1e309", 0}, Caso_lectura{"-1e309", 0}, Caso_lectura{"1e-320", 0},
                    Caso_lectura{"-1e-320", 0}, Caso_lectura{"4.9e-324", 0},
                    Caso_lectura{"1e-400", 0}, Caso_lectura{"1e+2147483648", 0},
                    Caso_lectura{"1e-2147483649", 0}, Caso_lectura{"1e0000000000000000000000005", 1e5},
                    Caso_lectura{"2.2250738585072014e-308", DBL_MIN},
                    Caso_lectura{"1.7976931348623157e308", DBL_MAX},
                    Caso_lectura{"-1.7976931348623157E+308", -DBL_MAX},
                    Caso_lectura{"\xc2\xa0" "5", 0},   // espacio duro en UTF-8
                    Caso_lectura{"5\xc2\xa0", 5}, Caso_lectura{"\xef\xbc\x95", 0},  // «5» ancho
                    Caso_lectura{"\xd9\xa1", 0},  // cifra arábiga 1
                    Caso_lectura{"\xff", 0}, Caso_lectura{"3\xff" "4", 3},
                    Caso_lectura{"\x80" "1", 0}, Caso_lectura{std::string("\0" "5", 2), 0},
                    Caso_lectura{std::string("5\0" "7", 3), 5}),
    Nombre_caso);

// Textos de 100000 caracteres: la lectura sigue siendo la del número.
INSTANTIATE_TEST_SUITE_P(
    Textos_largos, Gramatica,
    testing::Values(
        // 7,77…e99999: más allá del mayor double.
        Caso_lectura{std::string(100000, '7'), 0},
        Caso_lectura{"-" + std::string(100000, '9'), 0},
        // 0,333… con 100000 treses: el double más cercano a 1/3.
        Caso_lectura{"0." + std::string(100000, '3'), 1.0 / 3.0},
        Caso_lectura{std::string(100000, '0') + "12.5", 12.5},
        Caso_lectura{"1" + std::string(99999, '0') + "e-99999", 1},
        Caso_lectura{"0." + std::string(400, '0') + "1e401", 1},
        Caso_lectura{std::string(100000, ' ') + "5", 5},
        // 2^53 + 1 está justo a medio camino entre dos doubles: va al par…
        Caso_lectura{"9007199254740993", 9007199254740992.0},
        // …pero una cifra no nula 100000 lugares más allá decide hacia arriba.
        Caso_lectura{"9007199254740993." + std::string(100000, '0') + "1", 9007199254740994.0},
        Caso_lectura{"0." + std::string(100000, '0'), 0},
        // Exponentes de 100000 cifras.
        Caso_lectura{"1e" + std::string(100000, '0') + "5", 1e5},
        Caso_lectura{"1e-" + std::string(100000, '9'), 0},
        Caso_lectura{"1e+" + std::string(100000, '9'), 0}),
    Nombre_caso);

TEST(Leer_campo, NumeroSeguidoDeBasuraNoAsciiLeeElNumero) {
    std::string texto = "42";
    for (int c = 128; c < 256; ++c) texto += char(c);
    EXPECT_EQ(Leer_campo(texto), 42);
    // Ningún byte no ASCII hace de blanco ni de cifra delante del número.
    for (int c = 128; c < 256; ++c) {
        std::string delante(1, char(c));
        delante += "42";
        EXPECT_EQ(Leer_campo(delante), 0) << "byte " << c;
    }
}

TEST(Leer_campo, ElCeroNegativoNoEsMenorQueCero) {
    const double v = Leer_campo("-0");
    EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(v < 0.0);
}

// Valor esperado de leer el texto "%.15g" de x: la lectura independiente de
// la biblioteca C, con la regla de que lo que no cabe entre el menor double
// normal y el mayor double lee 0.
double Esperado_ida_y_vuelta(double x) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15g", x);
    errno = 0;
    const double y = std::strtod(texto, nullptr);
    if (!std::isfinite(y) || (y != 0.0 && std::fabs(y) < DBL_MIN)) return 0.0;
    return y;
}

TEST(Leer_campo, IdaYVueltaEsElValorRedondeadoA15Cifras) {
    int distintos = 0;
    for (double x : prueba::Muestras_numeros()) {
        const double leido = Leer_campo(comun::Texto_numero(x));
        const double esperado = Esperado_ida_y_vuelta(x);
        if (leido != esperado) {
            ++distintos;
            ADD_FAILURE() << "x = " << comun::Texto_g17(x) << ": leído " << comun::Texto_g17(leido)
                          << ", esperado " << comun::Texto_g17(esperado);
            if (distintos > 10) return;
        }
    }
}

TEST(Leer_campo, IdaYVueltaEnLosExtremosDelRango) {
    // El mayor double redondeado a 15 cifras ya no es un double: lee 0.
    EXPECT_EQ(Leer_campo(comun::Texto_numero(DBL_MAX)), 0.0);
    // El menor normal a 15 cifras queda un poco por debajo de sí mismo: lee 0.
    EXPECT_EQ(Leer_campo(comun::Texto_numero(DBL_MIN)), 0.0);
    EXPECT_EQ(Leer_campo(comun::Texto_numero(2.3e-308)), 2.3e-308);
    EXPECT_EQ(Leer_campo(comun::Texto_numero(1.5e308)), 1.5e308);
}

}  // namespace
