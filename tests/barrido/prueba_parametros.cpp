// Los parámetros de la línea de órdenes: rangos con los dos extremos
// exactos, listas tal como se escriben, y cada forma mal escrita con su
// motivo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/nucleo/barrido/parametros.h"

namespace {

// One row of the table below. An empty valores sends the row down the failure branch of the test,
// so a row cannot ask for a successful read that yields no values. motivo is read only on that
// branch, and it should not be left empty there, because an empty text is found in any message and
// the check would prove nothing.
struct Caso_parametro {
    std::string argumento;
    std::vector<std::string> valores;  // vacío: debe fallar
    std::string motivo;                // parte del mensaje, si falla
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the struct. Without it a failing row would be shown as raw bytes instead of the
// argument that was tried.
void PrintTo(const Caso_parametro& c, std::ostream* os) { *os << c.argumento; }

class Parametro : public testing::TestWithParam<Caso_parametro> {};

TEST_P(Parametro, DaSusValoresOElMotivo) {
    const Caso_parametro& c = GetParam();
    app::Parametro_barrido p;
    // A marker that no row uses as its name, so a write to p before a failure is noticed would
    // show up.
    p.nombre = "previo";
    std::string error;
    const bool leido = app::Leer_parametro_barrido(c.argumento, p, error);
    if (c.valores.empty()) {
        EXPECT_FALSE(leido);
        // Looks for a fragment, so the message may carry more text around the reason.
        EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
        EXPECT_EQ(p.nombre, "previo");  // nada cambia si falla
        return;
    }
    // Stops here on a failed read, so the report shows the reader's message and not two further
    // mismatches that follow from it.
    ASSERT_TRUE(leido) << error;
    // The name is whatever precedes the first '=': "K=1:2:3" gives "K".
    EXPECT_EQ(p.nombre, c.argumento.substr(0, c.argumento.find('=')));
    // The values are compared as text, not as numbers: a list must keep "2.50" as typed, while the
    // range 1e-5:2e-5:2 must come back as "1E-05" and "2E-05".
    EXPECT_EQ(p.valores, c.valores);
}

using V = std::vector<std::string>;

// In a range N counts the points, both ends included, so the step is (HASTA - DESDE) / (N - 1):
// 0:1:5 steps by 0.25 and 2:-2:3 by -2. Two rows reach the limits of double: from -1e308 to 1e308
// the difference, 2e308, overflows, and 1:1.000000000000001:5 steps by about 2.5e-16, which 15
// digits cannot tell apart. In the last row the hex escapes are the UTF-8 bytes of an accented
// letter; the second ends by itself because 'n' is not a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Barrido, Parametro,
    testing::Values(
        // Rangos: los dos extremos incluidos, escritos como los campos.
        Caso_parametro{"K=0:1:5", V{"0", "0.25", "0.5", "0.75", "1"}, ""},
        Caso_parametro{"K=0:1:11", V{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}, ""},
        // 0.7 − 0.1 no es 0.6 exacto: el último valor es HASTA tal cual.
        Caso_parametro{"TI=0.1:0.7:4", V{"0.1", "0.3", "0.5", "0.7"}, ""},
        Caso_parametro{"K=-2:2:5", V{"-2", "-1", "0", "1", "2"}, ""},
        Caso_parametro{"K=2:-2:3", V{"2", "0", "-2"}, ""},
        Caso_parametro{"K=1e-3:1E-2:2", V{"0.001", "0.01"}, ""},
        Caso_parametro{"K=1E3:+2e3:3", V{"1000", "1500", "2000"}, ""},
        Caso_parametro{"K=1e-5:2e-5:2", V{"1E-05", "2E-05"}, ""},
        Caso_parametro{"K=.5:5.:2", V{"0.5", "5"}, ""},
        Caso_parametro{"K=-1.5:-1.5:1", V{"-1.5"}, ""},  // N = 1 con DESDE = HASTA
        Caso_parametro{"K=0:1:3", V{"0", "0.5", "1"}, ""},
        // Listas tal como se escriben.
        Caso_parametro{"K=1,2.50,abc", V{"1", "2.50", "abc"}, ""},
        Caso_parametro{"K=5", V{"5"}, ""},
        Caso_parametro{"K=0.5:1,2", V{"0.5:1", "2"}, ""},  // con coma es una lista
        Caso_parametro{"K=un valor,con #", V{"un valor", "con #"}, ""},
        // Rangos mal escritos.
        Caso_parametro{"K=1:2:1", {}, "con N = 1 DESDE y HASTA deben ser iguales"},
        Caso_parametro{"K=1:1:2", {}, "DESDE y HASTA son iguales"},
        Caso_parametro{"K=1:2:0", {}, "N debe ser al menos 1"},
        Caso_parametro{"K=1:2", {}, "DESDE:HASTA:N"},
        Caso_parametro{"K=1:2:3:4", {}, "DESDE:HASTA:N"},
        Caso_parametro{"K=a:2:3", {}, "DESDE no es un número"},
        Caso_parametro{"K=1:b:3", {}, "HASTA no es un número"},
        Caso_parametro{"K=:2:3", {}, "DESDE no es un número"},
        Caso_parametro{"K=1:2:3.5", {}, "N no es un número entero"},
        Caso_parametro{"K=1:2:-3", {}, "N no es un número entero"},
        Caso_parametro{"K=1:2:+3", {}, "N no es un número entero"},
        Caso_parametro{"K=1:2:99999999999999999999", {}, "N no es un número entero"},
        Caso_parametro{"K=1:2:2000000", {}, "N es demasiado grande"},
        Caso_parametro{"K=inf:1:2", {}, "DESDE no es un número"},
        Caso_parametro{"K=nan:1:2", {}, "DESDE no es un número"},
        Caso_parametro{"K=0x10:1:2", {}, "DESDE no es un número"},
        Caso_parametro{"K= 1:2:3", {}, "DESDE no es un número"},
        Caso_parametro{"K=--1:2:3", {}, "DESDE no es un número"},
        Caso_parametro{"K=1e400:1:2", {}, "DESDE no es un número"},
        Caso_parametro{"K=1e-400:1:2", {}, "DESDE no es un número"},
        Caso_parametro{"K=-1e308:1e308:3", {}, "no cabe"},
        Caso_parametro{"K=1:1.000000000000001:5", {}, "más fino que las 15 cifras"},
        // Listas mal escritas.
        Caso_parametro{"K=1,,2", {}, "valor vacío"},
        Caso_parametro{"K=1,2,", {}, "valor vacío"},
        Caso_parametro{"K=", {}, "valor vacío"},
        Caso_parametro{"K=a\"b", {}, "comillas"},
        Caso_parametro{"K=a\\b", {}, "comillas"},
        Caso_parametro{"K=a\nb", {}, "comillas"},
        // Nombres.
        Caso_parametro{"K", {}, "NOMBRE=DESDE:HASTA:N"},
        Caso_parametro{"=1", {}, "nombre de parámetro no válido"},
        Caso_parametro{"1K=1", {}, "nombre de parámetro no válido"},
        Caso_parametro{"K.x=1", {}, "nombre de parámetro no válido"},
        Caso_parametro{"Gan\xc3\xa1ncia=1", {}, "nombre de parámetro no válido"}));

}  // namespace
