// La coma decimal al teclear un número y la explicación de cómo se lee un
// campo: qué comas son decimales, qué textos quedan como vienen, y que lo que
// se explica es exactamente lo que lee la simulación.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "comun/coma_decimal.h"
#include "comun/lectura_campo.h"
#include "comun/numeros.h"

namespace {

using comun::Coma_decimal;
using comun::Explicar_lectura;
using comun::Leer_campo;
using comun::Teclear;

constexpr std::size_t Ninguna = std::string_view::npos;

// Un texto al azar de hasta largo_maximo − 1 caracteres tomados de letras.
std::string Texto_al_azar(std::mt19937& azar, const std::string& letras, unsigned largo_maximo) {
    std::string texto;
    const unsigned largo = azar() % largo_maximo;
    for (unsigned k = 0; k < largo; ++k) texto += letras[azar() % letras.size()];
    return texto;
}

struct Caso_coma {
    std::string texto;
    std::size_t coma;      // Coma_decimal del texto entero (pegado de una vez)
    std::string tecleado;  // Teclear: carácter a carácter en el campo vacío
    double se_lee;         // Leer_campo de lo tecleado
};

class Coma : public testing::TestWithParam<Caso_coma> {};

TEST_P(Coma, DecimalSoloSinDuda) {
    const Caso_coma& c = GetParam();
    EXPECT_EQ(Coma_decimal(c.texto), c.coma) << "«" << c.texto << "»";
    EXPECT_EQ(Teclear(c.texto), c.tecleado) << "«" << c.texto << "»";
    EXPECT_EQ(Leer_campo(Teclear(c.texto)), c.se_lee) << "«" << c.texto << "»";
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Coma,
    testing::Values(
        // Comas decimales: un número entero con un punto en su lugar.
        Caso_coma{"0,5", 1, "0.5", 0.5}, Caso_coma{"1,5", 1, "1.5", 1.5},
        Caso_coma{",5", 0, ".5", 0.5}, Caso_coma{"-0,25", 2, "-0.25", -0.25},
        Caso_coma{"+3,", 2, "+3.", 3}, Caso_coma{"1,5E-3", 1, "1.5E-3", 1.5e-3},
        Caso_coma{"2,5e2", 1, "2.5e2", 250}, Caso_coma{"1,e5", 1, "1.e5", 1e5},
        Caso_coma{" 2,5 ", 2, " 2.5 ", 2.5}, Caso_coma{"\t-,5", 2, "\t-.5", -0.5},
        // En un campo la coma no separa miles: "1,000" es uno.
        Caso_coma{"1,000", 1, "1.000", 1},
        // El comienzo de un número que se está tecleando.
        Caso_coma{",", 0, ".", 0}, Caso_coma{"-,", 1, "-.", 0}, Caso_coma{"1,5E", 1, "1.5E", 1.5},
        Caso_coma{"1,5E-", 1, "1.5E-", 1.5},
        // Con punto y coma, una de las dos separa miles: la coma queda. Al
        // teclear, la primera coma ya es decimal y las siguientes no.
        Caso_coma{"1,000.5", Ninguna, "1.000.5", 1}, Caso_coma{"1.000,5", Ninguna, "1.000,5", 1},
        Caso_coma{"1,2,3", Ninguna, "1.2,3", 1.2}, Caso_coma{"0,5,", Ninguna, "0.5,", 0.5},
        // Lo que no es un número queda como viene, pegado o tecleado.
        Caso_coma{"1,5x", Ninguna, "1.5x", 1.5}, Caso_coma{"a,5", Ninguna, "a,5", 0},
        Caso_coma{"1 ,5", Ninguna, "1 ,5", 1}, Caso_coma{"1,5 2", Ninguna, "1.5 2", 1.5},
        Caso_coma{",e5", Ninguna, ".e5", 0}, Caso_coma{"1,5E ", Ninguna, "1.5E ", 1.5},
        Caso_coma{", ", Ninguna, ". ", 0}, Caso_coma{"e,5", Ninguna, "e,5", 0},
        Caso_coma{"1,5e3,", Ninguna, "1.5e3,", 1500},
        // Sin coma no cambia nada.
        Caso_coma{"0.5", Ninguna, "0.5", 0.5}, Caso_coma{"", Ninguna, "", 0},
        Caso_coma{" 1.00", Ninguna, " 1.00", 1}, Caso_coma{"abc", Ninguna, "abc", 0}));

// Teclear no es más que mirar cada coma al teclearla: la misma cuenta
// carácter a carácter, sobre textos al azar de cifras, signos, comas,
// puntos, exponentes, blancos y letras.
TEST(Coma_tecleada, EsLaDeCadaPulsacion) {
    std::mt19937 azar(19);
    const std::string letras = "0123456789,,,..+-eE x";
    for (int i = 0; i < 20000; ++i) {
        const std::string texto = Texto_al_azar(azar, letras, 8);
        std::string pulsado;
        for (char c : texto) {
            pulsado += c;
            if (c == ',' && Coma_decimal(pulsado) == pulsado.size() - 1) pulsado.back() = '.';
        }
        ASSERT_EQ(Teclear(texto), pulsado) << "«" << texto << "»";
    }
}

// Un millón de comas o de cifras no se vuelve cuadrático.
TEST(Coma_tecleada, TextosLargosEnTiempoLineal) {
    const std::string cifras(1 << 20, '7');
    EXPECT_EQ(Teclear(cifras + std::string(1 << 20, ',')).substr((1 << 20) - 1, 3), "7.,");
    EXPECT_EQ(Coma_decimal(cifras + "," + cifras), std::size_t(1) << 20);
}

struct Caso_lectura {
    std::string texto;
    std::string explicacion;  // vacía: se lee entero, o está en blanco
};

class Lectura : public testing::TestWithParam<Caso_lectura> {};

TEST_P(Lectura, DiceComoSeLee) {
    EXPECT_EQ(Explicar_lectura(GetParam().texto), GetParam().explicacion);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Lectura,
    testing::Values(
        Caso_lectura{"0.5", ""}, Caso_lectura{" 1.00", ""}, Caso_lectura{"2.5 ", ""},
        Caso_lectura{"-.5e1", ""}, Caso_lectura{"1E-05", ""}, Caso_lectura{"", ""},
        Caso_lectura{" ", ""}, Caso_lectura{"0e999", ""},
        Caso_lectura{"2x", "se lee como 2: lo que sigue a «2» no cuenta"},
        Caso_lectura{"0,5", "se lee como 0: lo que sigue a «0» no cuenta"},
        Caso_lectura{"1.2,3", "se lee como 1.2: lo que sigue a «1.2» no cuenta"},
        Caso_lectura{"1,000.5", "se lee como 1: lo que sigue a «1» no cuenta"},
        Caso_lectura{" +50.0 %", "se lee como 50: lo que sigue a «+50.0» no cuenta"},
        Caso_lectura{"2e", "se lee como 2: lo que sigue a «2» no cuenta"},
        Caso_lectura{"5 6", "se lee como 5: lo que sigue a «5» no cuenta"},
        Caso_lectura{"abc", "se lee como 0: «abc» no empieza con un número"},
        Caso_lectura{" ,5", "se lee como 0: «,5» no empieza con un número"},
        Caso_lectura{"-", "se lee como 0: «-» no empieza con un número"},
        Caso_lectura{"válvula abierta al cincuenta",
                     "se lee como 0: «válvula abierta al cinc…» no empieza con un número"},
        Caso_lectura{"1e999",
                     "se lee como 0: «1e999» está fuera de los números que se pueden leer"},
        Caso_lectura{"1e-320x",
                     "se lee como 0: «1e-320» está fuera de los números que se pueden leer"}));

// El número que señala la lectura, solo, se lee igual que el texto entero:
// la explicación habla de lo que de verdad lee la simulación.
TEST(Lectura_detallada, ElNumeroSenaladoEsElQueSeLee) {
    std::mt19937 azar(23);
    const std::string letras = "0123456789.+-eE ,x\t";
    for (int i = 0; i < 50000; ++i) {
        const std::string texto = Texto_al_azar(azar, letras, 10);
        const comun::Lectura_campo l = comun::Leer_con_detalle(texto);
        const double todo = Leer_campo(texto);
        const double parte = Leer_campo(texto.substr(l.inicio, l.fin - l.inicio));
        ASSERT_EQ(l.valor, todo) << "«" << texto << "»";
        ASSERT_EQ(std::signbit(parte), std::signbit(todo)) << "«" << texto << "»";
        ASSERT_EQ(parte, todo) << "«" << texto << "»";
        // Solo un texto que es entero un número, o que está en blanco, no
        // lleva explicación.
        const bool sin_sorpresa = l.forma == comun::Lectura_campo::Forma::Numero ||
                                  l.forma == comun::Lectura_campo::Forma::En_blanco;
        ASSERT_EQ(Explicar_lectura(texto).empty(), sin_sorpresa) << "«" << texto << "»";
    }
}

}  // namespace
