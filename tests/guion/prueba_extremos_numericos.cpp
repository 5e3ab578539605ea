// Los extremos de cada número que lee una orden del guion: el mayor entero de
// 64 bits, uno más, cifras de sobra, decimales diminutos. Cada uno corre o da
// una sola línea mala, nunca un número a medias. Con sanitizadores
// (herramientas/robustez.sh) la tabla vigila además que ninguna cuenta
// desborde ni convierta un decimal fuera de rango a entero. Los tamaños de
// "sintonizar verificada" están en tests/asistente (necesitan un modelo).
#include <gtest/gtest.h>

#include <string>

#include "tests/apoyo/correr_guion.h"

namespace {

struct Caso_extremo {
    const char* nombre;
    const char* guion;
    int codigo;
    const char* error;  // comienzo de la salida de errores ("" si no hay)
};

void PrintTo(const Caso_extremo& c, std::ostream* os) { *os << c.nombre; }

class Extremos : public testing::TestWithParam<Caso_extremo> {};

TEST_P(Extremos, CorreODaUnaSolaLineaMala) {
    const Caso_extremo& c = GetParam();
    const prueba::Corrida r = prueba::Correr_guion(c.guion);
    EXPECT_EQ(r.codigo, c.codigo) << r.errores;
    EXPECT_EQ(r.errores.rfind(c.error, 0), 0u) << r.errores;
    if (c.codigo == 0) EXPECT_EQ(r.errores, "");
    else EXPECT_EQ(r.errores.find('\n'), r.errores.size() - 1) << r.errores;
}

#define MAXIMO "9223372036854775807"
#define UNO_MAS "9223372036854775808"
#define CIFRAS "1000000000000000000000000000000000000000"

INSTANTIATE_TEST_SUITE_P(
    Cada_orden, Extremos,
    testing::Values(
        // El reloj virtual no pasa de su tope: dos esperas máximas seguidas
        // (en pausa, para no simular) ni en las dos ventanas.
        Caso_extremo{"esperar_maximo_dos_veces", "clic PAUSA\nesperar " MAXIMO "\nesperar " MAXIMO "\n", 0, ""},
        Caso_extremo{"esperar_en_las_dos_ventanas",
                     "clic PAUSA\nesperar 4611686018427387904\nventana ph\nclic Command3\n"
                     "esperar 4611686018427387904\nesperar " MAXIMO "\n",
                     0, ""},
        Caso_extremo{"esperar_uno_mas", "esperar " UNO_MAS "\n", 2, "guion:1: número no válido: " UNO_MAS},
        Caso_extremo{"esperar_cifras_de_sobra", "esperar " CIFRAS "\n", 2, "guion:1: número no válido"},
        Caso_extremo{"tic_cero", "tic Timer1 0\n", 2, "guion:1: el número de tics debe ser al menos 1"},
        Caso_extremo{"tic_uno_mas", "tic Timer1 " UNO_MAS "\n", 2, "guion:1: número no válido"},
        Caso_extremo{"informe_corrida_maxima", "informe \"x.svg\" " MAXIMO "\n", 2,
                     "guion:1: no hay corrida " MAXIMO},
        Caso_extremo{"informe_corrida_uno_mas", "informe \"x.svg\" " UNO_MAS "\n", 2, "guion:1: número no válido"},
        Caso_extremo{"identificar_hasta_enorme", "esperar 1200\nidentificar 0 " CIFRAS "\n", 2,
                     "guion:2: identificar: sin escalón"},
        Caso_extremo{"identificar_decimales_de_sobra",
                     "esperar 1200\nidentificar 0.000000000000000000000000000000000000001 0."
                     "9223372036854775807922337203685477580792233720368547758079223372036854775807\n",
                     2, "guion:2: identificar: no hay muestras"},
        Caso_extremo{"lambda_enorme_sin_modelo", "sintonizar imc " CIFRAS "\n", 2, "guion:1: sintonizar"}),
    [](const testing::TestParamInfo<Caso_extremo>& info) { return std::string(info.param.nombre); });

}  // namespace
