// La plantilla de un barrido: qué se sustituye y dónde, el orden de las
// variantes, y cada error que se da antes de correr nada.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/nucleo/barrido/plantilla.h"
#include "tests/apoyo/carpeta_temporal.h"

namespace {

using app::Parametro_barrido;
using app::Plantilla_barrido;
using P = std::vector<Parametro_barrido>;

// With A = 1 and B = x, the second line shows each rule at once. "{ A }" and "{1}" stay literal
// because a space or a leading digit does not make a parameter name. In "{{B}}" just the inner
// pair is replaced, which leaves "{x}". The escaped quote does not close the text, so the {B}
// after it is still replaced.
TEST(Plantilla, SustituyeSoloDentroDeLasComillasYElPrimeroVariaMasLento) {
    const std::string texto =
        "escribir Ganancia \"{A}\"   # {A} en un comentario queda\n"
        "escribir Setpoint \"{B}:{A}{ A }{1}{{B}}\\\"{B}\"\n"
        "mostrar\n";
    Plantilla_barrido plantilla;
    std::string error;
    // An assertion that ends the test on failure, since the calls below need a prepared template.
    ASSERT_TRUE(Plantilla_barrido::Preparar(texto, P{{"A", {"1", "2"}}, {"B", {"x", "y", "z"}}},
                                            plantilla, error))
        << error;
    ASSERT_EQ(plantilla.variantes(), 6u);
    EXPECT_EQ(plantilla.guion(0),
              "escribir Ganancia \"1\"   # {A} en un comentario queda\n"
              "escribir Setpoint \"x:1{ A }{1}{x}\\\"x\"\n"
              "mostrar\n");
    // A = 2, B = y: la variante 4 (desde 0) de 2 × 3.
    EXPECT_EQ(plantilla.textos(4), (std::vector<std::string>{"2", "y"}));
    // These are positions in each parameter's list of values, not the values: 1 × 3 + 1 = 4, where
    // 3 is the number of values of B.
    EXPECT_EQ(plantilla.indices(4), (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(plantilla.guion(4),
              "escribir Ganancia \"2\"   # {A} en un comentario queda\n"
              "escribir Setpoint \"y:2{ A }{1}{y}\\\"y\"\n"
              "mostrar\n");
    // Goes through the variants like nested loops with A outside and B inside. Anything that pairs
    // a variant number with its parameter texts depends on this order.
    std::vector<std::string> orden;
    for (std::size_t v = 0; v < plantilla.variantes(); ++v) {
        const auto t = plantilla.textos(v);
        orden.push_back(t[0] + t[1]);
    }
    EXPECT_EQ(orden, (std::vector<std::string>{"1x", "1y", "1z", "2x", "2y", "2z"}));
}

// A template that must be refused, with the parameters it is given. The message is compared as a
// prefix, so a row may stop once the telling part is covered. Where a line is to blame the prefix
// is "guion:N:", with N counted from 1 and blank lines included: the row with an empty second line
// expects 3.
struct Caso_error {
    std::string plantilla;
    P parametros;
    std::string error;  // comienzo exacto del mensaje
};

// PrintToString quotes the template and shows its line breaks as escapes, so a template of several
// lines stays on one line in the test report.
void PrintTo(const Caso_error& c, std::ostream* os) { *os << testing::PrintToString(c.plantilla); }

class Plantilla_mala : public testing::TestWithParam<Caso_error> {};

TEST_P(Plantilla_mala, SeRechazaConSuMotivo) {
    const Caso_error& c = GetParam();
    Plantilla_barrido plantilla;
    std::string error;
    EXPECT_FALSE(Plantilla_barrido::Preparar(c.plantilla, c.parametros, plantilla, error));
    // Cutting from position 0 cannot throw, so a message shorter than expected simply compares as
    // different. The full message is printed, not the cut one.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    // A refused template must be left with no variants, not with part of them.
    EXPECT_EQ(plantilla.variantes(), 0u);
}

// Two values, so that there are two variants and a fixed output name makes them collide. With a
// single value the collision rows that use it would be accepted.
const P Uno{{"A", {"1", "2"}}};

// Messages number variants from 1, while guion() and textos() count from 0. With A = 1, 2 and B =
// 50, 60 the first two variants are (1, 50) and (1, 60), so "g{A}.png" gives g1.png twice. A
// repeated value also collides: 1, 2, 1 makes variants 1 and 3 write t1.csv. File names are
// checked after substitution, which is why "f{A}.jpg" is reported as "f1.jpg". The row with 1001
// and 1000 values asks for 1,001,000 combinations.
INSTANTIATE_TEST_SUITE_P(
    Barrido, Plantilla_mala,
    testing::Values(
        Caso_error{"escribir Ganancia \"1\"\n", {}, "falta al menos un parámetro"},
        Caso_error{"escribir Ganancia \"{A}\"\n", P{{"A", {"1"}}, {"A", {"2"}}}, "el parámetro {A} está dos veces"},
        Caso_error{"escribir Ganancia \"{A}\"\n", P{{"A", {}}}, "el parámetro {A} no tiene valores"},
        Caso_error{"escribir Ganancia \"{A}\"\n",
                   P{{"A", std::vector<std::string>(1001, "1")}, {"B", std::vector<std::string>(1000, "1")}},
                   "demasiadas variantes"},
        Caso_error{"mostrar\nescribir Ganancia \"{A}{X}\"\n", Uno, "guion:2: {X} no es un parámetro del barrido (son {A})"},
        Caso_error{"escribir Ganancia \"{A}\"\nesperar {A}\n", Uno, "guion:2: {A} está fuera de un texto entre comillas"},
        Caso_error{"escribir Ganancia \"1\"  # {A}\n", Uno, "el parámetro {A} no aparece en la plantilla"},
        Caso_error{"escribir Ganancia \"{A}\"\n", P{{"A", {"1"}}, {"B", {"2"}}}, "el parámetro {B} no aparece"},
        // Las líneas mal formadas, con el mismo mensaje que al correrlas.
        Caso_error{"escribir Ganancia \"{A}\"\n\nescribir Nada \"1\"\n", Uno, "guion:3: Ventana_nivel no tiene el control Nada"},
        Caso_error{"ventana ph\nescribir Ganancia \"{A}\"\n", Uno, "guion:2: Ventana_pH no tiene el control Ganancia"},
        Caso_error{"escribir Ganancia \"{A}\nmostrar\n", Uno, "guion:1: comillas sin cerrar"},
        Caso_error{"escribir Ganancia \"{A}\"\nesperar -1\n", Uno, "guion:2: número no válido"},
        Caso_error{"escribir Ganancia \"{A}\"\nclic Setpoint\n", Uno, "guion:2: Setpoint no es un botón ni una opción"},
        // Dos variantes que escribirían el mismo archivo a la vez.
        Caso_error{"escribir Ganancia \"{A}\"\nexportar \"t.csv\"\n", Uno, "guion:2: las variantes 1 y 2 escribirían el mismo archivo \"t.csv\""},
        Caso_error{"escribir Ganancia \"{A}\"\nescribir Setpoint \"{B}\"\ngrafico \"g{A}.png\"\n",
                   P{{"A", {"1", "2"}}, {"B", {"50", "60"}}}, "guion:3: las variantes 1 y 2 escribirían el mismo archivo \"g1.png\""},
        Caso_error{"exportar \"t{A}.csv\"\n", P{{"A", {"1", "2", "1"}}}, "guion:1: las variantes 1 y 3"},
        Caso_error{"escribir Ganancia \"{A}\"\nclic RESET\ninforme \"f.svg\" 1\n", Uno,
                   "guion:3: las variantes 1 y 2 escribirían el mismo archivo \"f.svg\""},
        // Las órdenes del archivo de corridas se comprueban sin correr.
        Caso_error{"escribir Ganancia \"{A}\"\ninforme \"f{A}.jpg\" 1\n", Uno,
                   "guion:2: la figura se guarda como .png, .svg o .pdf; \"f1.jpg\" tiene .jpg"},
        Caso_error{"escribir Ganancia \"{A}\"\ninforme \"f{A}.png\" uno\n", Uno, "guion:2: número no válido: uno"},
        Caso_error{"escribir Ganancia \"{A}\"\ncorridas todas\n", Uno, "guion:2: sobra un argumento: todas"},
        Caso_error{"escribir Ganancia \"{A}\"\nexportar \"t.csv\" punto_y_coma\n", Uno,
                   "guion:2: las variantes 1 y 2 escribirían el mismo archivo \"t.csv\""}));

// The counterpart of the collision rows: two parameters of two values give t1_1, t1_2, t2_1 and
// t2_2, all different because both names appear in the file name. Leaving {B} out of it would make
// variants 1 and 2 collide.
TEST(Plantilla, CadaVarianteConSuArchivoVale) {
    Plantilla_barrido plantilla;
    std::string error;
    EXPECT_TRUE(Plantilla_barrido::Preparar("exportar \"t{A}_{B}.csv\"\n",
                                            P{{"A", {"1", "2"}}, {"B", {"1", "2"}}}, plantilla, error))
        << error;
    // Una sola variante puede escribir un nombre fijo.
    EXPECT_TRUE(Plantilla_barrido::Preparar("escribir Ganancia \"{A}\"\nexportar \"t.csv\"\n",
                                            P{{"A", {"1"}}}, plantilla, error))
        << error;
}

TEST(Plantilla, PrepararNoCorreNada) {
    prueba::Carpeta_temporal carpeta;
    // Si corriera, escribiría los archivos y tardaría siglos en los tics.
    const std::string texto = "escribir Ganancia \"{A}\"\n"
                              "tic Timer2 9223372036854775807\n"
                              "esperar 9223372036854775807\n"
                              "exportar \"" + carpeta / "t{A}.csv" + "\"\n"
                              "grafico \"" + carpeta / "g{A}.png" + "\"\n";
    Plantilla_barrido plantilla;
    std::string error;
    ASSERT_TRUE(Plantilla_barrido::Preparar(texto, Uno, plantilla, error)) << error;
    // Neither exportar nor grafico has left a file behind.
    EXPECT_TRUE(carpeta.contenido().empty());
}

// Los nombres se comparan por el archivo que se escribiría: una carpeta por
// un enlace simbólico, un "..", un enlace al archivo mismo. Dos nombres de
// archivos distintos con el mismo texto en otra carpeta no chocan.
TEST(Plantilla, DosNombresDelMismoArchivoChocanAunqueSeEscribanDistinto) {
    prueba::Carpeta_temporal carpeta;
    std::filesystem::create_directory(carpeta / "real");
    std::filesystem::create_directory(carpeta / "otra");
    // The target is relative, so it is resolved from the folder that holds the link and not from
    // the working directory of the test.
    ASSERT_EQ(::symlink("real", (carpeta / "enlace").c_str()), 0);
    // Gives the link created next a real file to lead to, and its empty content is checked again
    // at the end.
    prueba::Escribir_archivo(carpeta / "real/t.csv", "");
    ASSERT_EQ(::symlink("real/t.csv", (carpeta / "al_archivo.csv").c_str()), 0);
    // Each case has two values for {D}, hence two variants, and choca says whether both end up at
    // one file.
    struct Caso {
        const char* nombre;  // bajo la carpeta, con {D}
        std::vector<std::string> valores;
        bool choca;
    };
    const std::vector<Caso> casos = {
        {"{D}/t.csv", {"real", "enlace"}, true},
        {"{D}/t.csv", {"real", "otra/../real"}, true},
        {"{D}", {"real/t.csv", "al_archivo.csv"}, true},
        {"{D}/t.csv", {"real", "otra"}, false},
        // Una carpeta que no existe no se resuelve: el escritor la rechazará.
        {"{D}/t.csv", {"no_existe", "no_existe/."}, false},
    };
    for (const Caso& c : casos) {
        const std::string texto = "esperar 1200\nexportar \"" + carpeta / c.nombre + "\"\n";
        Plantilla_barrido plantilla;
        std::string error;
        const bool bien = Plantilla_barrido::Preparar(texto, P{{"D", c.valores}}, plantilla, error);
        EXPECT_EQ(bien, !c.choca) << c.nombre << " con " << c.valores[1] << ": " << error;
        if (c.choca) {
            // rfind with position 0 only tries the start of the text, so this asks whether the
            // message begins with that phrase.
            EXPECT_EQ(error.rfind("guion:2: las variantes 1 y 2 escribirían el mismo archivo", 0), 0u) << error;
        }
    }
    // Comparing the names must not write to the file they lead to.
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "real/t.csv"), "");
}

}  // namespace
