// Líneas mal formadas: cada una da "guion:N: motivo" en la salida de errores
// y el código 2, con N su número de línea; la corrida se detiene ahí, la línea
// no hace nada y lo impreso antes queda impreso.
#include <gtest/gtest.h>

#include <string>

#include "anfitrion_de_prueba.h"

namespace {

using namespace std::string_literals;
using prueba::Anfitrion_prueba;
using prueba::Correr;

struct Caso_error {
    std::string guion;
    std::size_t linea;  // número de la línea mal formada
};

void PrintTo(const Caso_error& c, std::ostream* os) { *os << testing::PrintToString(c.guion); }

class Linea_mal_formada : public testing::TestWithParam<Caso_error> {};

TEST_P(Linea_mal_formada, DaSuNumeroDeLineaYElCodigo2) {
    const Caso_error& c = GetParam();
    Anfitrion_prueba anfitrion;
    const prueba::Corrida r = Correr(c.guion, anfitrion);
    EXPECT_EQ(r.codigo, 2);
    const std::string prefijo = "guion:" + std::to_string(c.linea) + ": ";
    ASSERT_EQ(r.errores.rfind(prefijo, 0), 0u) << r.errores;
    // Una sola línea, con un motivo.
    EXPECT_GT(r.errores.size(), prefijo.size() + 1) << r.errores;
    EXPECT_EQ(r.errores.find('\n'), r.errores.size() - 1) << r.errores;
}

// Una línea mala precedida de cinco líneas buenas que no imprimen nada.
const std::string Lineas_buenas = "# guion de prueba\n\n   \t\nesperar 0\r\ndibujos no\n";

INSTANTIATE_TEST_SUITE_P(
    Guion, Linea_mal_formada,
    testing::Values(
        // Órdenes.
        Caso_error{"foo", 1},
        Caso_error{Lineas_buenas + "foo\n", 6},
        Caso_error{Lineas_buenas + "mostrar\nestado\nMOSTRAR\n", 8},
        Caso_error{"Esperar 10", 1},
        Caso_error{"\"mostrar\"", 1},
        Caso_error{"mostrar\r\r\n", 1},
        Caso_error{"\xef\xbb\xbf\xef\xbb\xbfmostrar", 1},  // solo la primera marca de orden de bytes se descarta
        Caso_error{"mostrar\n\xef\xbb\xbfmostrar", 2},
        Caso_error{"mostrar\n\0"s, 2},
        // ventana
        Caso_error{"ventana", 1},
        Caso_error{"ventana tres", 1},
        Caso_error{"ventana UNO", 1},
        Caso_error{"ventana uno dos", 1},
        Caso_error{"ventana \"uno\"", 1},
        // escribir
        Caso_error{"escribir", 1},
        Caso_error{"escribir Setpoint", 1},
        Caso_error{"escribir Setpoint 60", 1},
        Caso_error{"escribir Setpoint \"60\" \"70\"", 1},
        Caso_error{"escribir Setpoint \"60\" extra", 1},
        Caso_error{"escribir Setpoint \"60\"extra", 1},
        Caso_error{"escribir Setpoint \"60", 1},
        Caso_error{"escribir Setpoint \"60\n\"\n", 1},  // un texto no cruza de línea
        Caso_error{"escribir \"Setpoint\" \"60\"", 1},
        Caso_error{"escribir setpoint \"60\"", 1},
        Caso_error{"escribir No_existe \"60\"", 1},
        Caso_error{"escribir Solo_dos \"60\"", 1},  // control de la otra ventana
        Caso_error{"ventana dos\nescribir Setpoint \"60\"", 2},
        Caso_error{"escribir RUN \"60\"", 1},
        Caso_error{"escribir Opcion_auto \"True\"", 1},
        Caso_error{"escribir Timer1 \"60\"", 1},
        Caso_error{"escribir Sombra \"60\"", 1},
        Caso_error{"escribir Grafico \"60\"", 1},
        Caso_error{"escribir Marco_modo \"60\"", 1},
        Caso_error{"escribir Line1 \"60\"", 1},
        // teclear: los mismos argumentos que escribir
        Caso_error{"teclear", 1},
        Caso_error{"teclear Setpoint", 1},
        Caso_error{"teclear Setpoint 0,5", 1},
        Caso_error{"teclear Setpoint \"0,5\" extra", 1},
        Caso_error{"teclear No_existe \"0,5\"", 1},
        Caso_error{"teclear RUN \"0,5\"", 1},
        Caso_error{"teclear Opcion_auto \"0,5\"", 1},
        Caso_error{"Teclear Setpoint \"0,5\"", 1},
        // clic
        Caso_error{"clic", 1},
        Caso_error{"clic RUN RUN", 1},
        Caso_error{"clic \"RUN\"", 1},
        Caso_error{"clic run", 1},
        Caso_error{"clic Setpoint", 1},
        Caso_error{"clic Text1", 1},
        Caso_error{"clic Timer1", 1},
        Caso_error{"clic Grafico", 1},
        Caso_error{"clic Sombra", 1},
        Caso_error{"clic Shape1", 1},
        Caso_error{"clic Line1", 1},
        Caso_error{"clic Marco_modo", 1},
        // esperar
        Caso_error{"esperar", 1},
        Caso_error{"esperar -1", 1},
        Caso_error{"esperar +1", 1},
        Caso_error{"esperar 1.5", 1},
        Caso_error{"esperar 1e3", 1},
        Caso_error{"esperar 10ms", 1},
        Caso_error{"esperar \"10\"", 1},
        Caso_error{"esperar 10 20", 1},
        Caso_error{"esperar 9223372036854775808", 1},
        Caso_error{"esperar 99999999999999999999", 1},
        // tic
        Caso_error{"tic", 1},
        Caso_error{"tic Timer3", 1},
        Caso_error{"tic timer1", 1},
        Caso_error{"tic Setpoint", 1},
        Caso_error{"tic RUN", 1},
        Caso_error{"tic Timer1 0", 1},
        Caso_error{"tic Timer1 000", 1},
        Caso_error{"tic Timer1 -1", 1},
        Caso_error{"tic Timer1 1 2", 1},
        Caso_error{"tic Timer1 \"2\"", 1},
        Caso_error{"tic Timer1 9223372036854775808", 1},
        // mostrar, estado, dibujos
        Caso_error{"mostrar todo", 1},
        Caso_error{"mostrar \"\"", 1},
        Caso_error{"estado 1", 1},
        Caso_error{"dibujos", 1},
        Caso_error{"dibujos Si", 1},
        Caso_error{"dibujos sí", 1},
        Caso_error{"dibujos 1", 1},
        Caso_error{"dibujos si no", 1},
        Caso_error{"dibujos \"si\"", 1}));

// Lo impreso antes queda, y sale antes del error; nada después.
TEST(Linea_mala, LoImpresoAntesQueda) {
    Anfitrion_prueba anfitrion;
    anfitrion.uno().estado = {{"Valor", 1.5}};
    const prueba::Corrida r = Correr("estado\nestado\nnada\nestado\n", anfitrion);
    EXPECT_EQ(r.codigo, 2);
    EXPECT_EQ(r.salida, "Ventana_uno.Valor=1.5\nVentana_uno.Valor=1.5\n");
    EXPECT_EQ(r.errores.rfind("guion:3: ", 0), 0u) << r.errores;
}

// La línea mal formada no hace nada, aunque lo anterior a su error fuera válido.
TEST(Linea_mala, NoHaceNada) {
    for (const char* linea : {"clic RUN extra", "escribir Setpoint \"7\" extra",
                              "escribir Setpoint \"7\" \"8", "clic Opcion_auto 1",
                              "ventana dos extra", "tic Timer1 2 2", "esperar 500 x",
                              "dibujos si no"}) {
        Anfitrion_prueba anfitrion;
        const prueba::Corrida r = Correr(std::string(linea) + "\nclic Dibujar\n", anfitrion);
        EXPECT_EQ(r.codigo, 2) << linea;
        EXPECT_EQ(r.salida, "") << linea;  // ni eco de dibujos
        EXPECT_EQ(anfitrion.bitacora, std::vector<std::string>{"0 Ventana_uno.Activate"}) << linea;
        EXPECT_EQ(anfitrion.uno().campo("Setpoint").texto(), "50") << linea;
        EXPECT_TRUE(anfitrion.uno().opcion("Opcion_manual").activa()) << linea;
        EXPECT_EQ(anfitrion.reloj().ahora(), 0) << linea;
        EXPECT_EQ(&anfitrion.activa(), &anfitrion.uno()) << linea;
    }
}

TEST(Linea_mala, UnaCorridaBuenaNoEscribeErrores) {
    Anfitrion_prueba anfitrion;
    const prueba::Corrida r = Correr(
        "# todo bien\r\n\r\n ventana dos # la otra\nventana uno\ntic Timer2 3\nesperar 1000\n"
        "escribir Setpoint \"\"\nclic Opcion_auto\nclic RUN\ndibujos si\ndibujos no\nmostrar\n"
        "estado\n\t",
        anfitrion);
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.errores, "");
}

}  // namespace
