// El lector de guiones, sin ninguna ventana: líneas, palabras, textos entre
// comillas con sus escapes, comentarios y números.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/guion/lector.h"

namespace {

using namespace std::string_literals;

// Reads every line out of the reader and copies each one into a std::string, so the result owns
// its bytes and can be compared whole. After each successful read numero() has to equal the count
// of lines so far, which fixes the numbering at 1 for the first line.
std::vector<std::string> Partir_lineas(std::string_view contenido) {
    app::Lineas_guion lineas(contenido);
    std::vector<std::string> resultado;
    std::string_view linea;
    while (lineas.siguiente(linea)) {
        resultado.emplace_back(linea);
        EXPECT_EQ(lineas.numero(), resultado.size());
    }
    EXPECT_FALSE(lineas.siguiente(linea));  // una vez acabado, sigue acabado
    return resultado;
}

TEST(Lineas, SaltosYRetornoDeCarroFinal) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Partir_lineas(""), V{});
    EXPECT_EQ(Partir_lineas("\n"), V{""});
    EXPECT_EQ(Partir_lineas("a"), V{"a"});
    EXPECT_EQ(Partir_lineas("a\n"), V{"a"});
    EXPECT_EQ(Partir_lineas("a\n\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(Partir_lineas("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(Partir_lineas("a\r"), V{"a"});  // última línea sin salto
    EXPECT_EQ(Partir_lineas("\r\n\r\n"), (V{"", ""}));
    // Solo el retorno de carro del final; los demás son bytes de la línea.
    EXPECT_EQ(Partir_lineas("a\r\r\n"), V{"a\r"});
    EXPECT_EQ(Partir_lineas("a\rb\n"), V{"a\rb"});
    EXPECT_EQ(Partir_lineas("\rx"), V{"\rx"});
    // Un byte nulo no corta nada.
    EXPECT_EQ(Partir_lineas("a\0b\nc"s), (V{"a\0b"s, "c"}));
    // La marca de orden de bytes de UTF-8 se descarta solo al comienzo del
    // archivo, y entera: la de la segunda línea y una a medias son bytes.
    EXPECT_EQ(Partir_lineas("\xEF\xBB\xBF" "clic X\r\n"), V{"clic X"});
    EXPECT_EQ(Partir_lineas("\xEF\xBB\xBF"), V{});
    EXPECT_EQ(Partir_lineas("\xEF\xBB\xBF\xEF\xBB\xBF" "a"), V{"\xEF\xBB\xBF" "a"});
    EXPECT_EQ(Partir_lineas("a\n\xEF\xBB\xBF" "b"), (V{"a", "\xEF\xBB\xBF" "b"}));
    EXPECT_EQ(Partir_lineas("\xEF\xBB" "a"), V{"\xEF\xBB" "a"});
}

// Cada palabra como "p:bytes" (suelta) o "t:bytes" (texto entre comillas);
// un error como "error".
std::vector<std::string> Partir_palabras(std::string_view linea) {
    // The words come back as flat strings so that a whole line can be compared with one expected
    // vector. The prefix keeps a quoted "60" (t:60) distinct from a bare 60 (p:60), which would
    // otherwise look the same.
    app::Palabras_guion lector(linea);
    app::Palabra_guion p;
    std::vector<std::string> resultado;
    // The loop has no condition of its own. It ends through the return under Fin or Error, so it
    // relies on the reader reaching one of them.
    for (;;) {
        switch (lector.siguiente(p)) {
            case app::Lectura::Fin: return resultado;
            case app::Lectura::Error:
                EXPECT_FALSE(lector.error().empty());
                // The error is appended after the words already read, and reading stops there. For
                // escribir X "a"b the result is p:escribir, p:X, error, which shows that good
                // words are delivered before the failure is reported.
                resultado.push_back("error");
                return resultado;
            case app::Lectura::Palabra:
                // entre_comillas decides which member holds the word: texto for a quoted one,
                // suelta for a bare one. The same object p is reused for each call, so the other
                // member must not be read here.
                resultado.push_back(p.entre_comillas ? "t:" + p.texto : "p:" + std::string(p.suelta));
                break;
        }
    }
}

// linea is a std::string, not a char pointer, so a case can hold a null byte. Such cases need the
// s suffix or an appended '\0', because a plain literal would be cut at the first null.
struct Caso_palabras {
    std::string linea;
    std::vector<std::string> esperado;
};

// Google Test finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Caso_palabras. It shows the input line as the parameter instead of a dump of the
// object's bytes.
void PrintTo(const Caso_palabras& c, std::ostream* os) { *os << testing::PrintToString(c.linea); }

class Palabras : public testing::TestWithParam<Caso_palabras> {};

TEST_P(Palabras, SeLeenComoSeEspera) {
    const Caso_palabras& c = GetParam();
    EXPECT_EQ(Partir_palabras(c.linea), c.esperado) << "línea: " << c.linea;
}

// Each value becomes a test of its own. Escapes are consumed from left to right: in the raw text
// "\\n" the two backslashes pair up first and give one backslash, and the n that follows is an
// ordinary letter, so the result is backslash plus n and not a line break. A quote must be
// followed by a blank, a comment or the end of the line, hence "a"# is valid while "a"b and "a""b"
// are errors.
INSTANTIATE_TEST_SUITE_P(
    Lector, Palabras,
    testing::Values(
        // Blancos y comentarios.
        Caso_palabras{"", {}},
        Caso_palabras{" \t ", {}},
        Caso_palabras{"# solo un comentario", {}},
        Caso_palabras{"   # con blancos delante", {}},
        Caso_palabras{"mostrar", {"p:mostrar"}},
        Caso_palabras{"\t mostrar \t", {"p:mostrar"}},
        Caso_palabras{"tic  Timer1\t\t3", {"p:tic", "p:Timer1", "p:3"}},
        Caso_palabras{"mostrar # comentario", {"p:mostrar"}},
        Caso_palabras{"mostrar#pegado", {"p:mostrar"}},
        Caso_palabras{"esperar 10#20", {"p:esperar", "p:10"}},
        // Solo el espacio y el tabulador separan: los demás bytes son de la palabra.
        Caso_palabras{"a\vb\fc\rd", {"p:a\vb\fc\rd"}},
        Caso_palabras{"\xff\xfe \x01"s + '\0', {"p:\xff\xfe", "p:\x01"s + '\0'}},
        // Textos entre comillas.
        Caso_palabras{R"(escribir Setpoint "60")", {"p:escribir", "p:Setpoint", "t:60"}},
        Caso_palabras{R"("")", {"t:"}},
        Caso_palabras{R"("  dos  blancos  ")", {"t:  dos  blancos  "}},
        Caso_palabras{R"("# no es comentario")", {"t:# no es comentario"}},
        Caso_palabras{R"("a"# comentario pegado)", {"t:a"}},
        Caso_palabras{"\"a\"\tb", {"t:a", "p:b"}},
        Caso_palabras{"\"tab\tdentro\"", {"t:tab\tdentro"}},
        Caso_palabras{"\"ca\xc3\xb1o \xe2\x82\xac \xff\"", {"t:ca\xc3\xb1o \xe2\x82\xac \xff"}},
        Caso_palabras{"\"nulo\0dentro\""s, {"t:nulo\0dentro"s}},
        // Escapes: las cinco secuencias, y la barra ante otro carácter se queda.
        Caso_palabras{R"("\"")", {"t:\""}},
        Caso_palabras{R"("\\")", {"t:\\"}},
        Caso_palabras{R"("a\nb\rc\td")", {"t:a\nb\rc\td"}},
        Caso_palabras{R"("\x\a\q\0\ ")", {R"(t:\x\a\q\0\ )"}},
        Caso_palabras{R"("\\n")", {R"(t:\n)"}},
        Caso_palabras{R"("\\\"")", {R"(t:\")"}},
        Caso_palabras{R"("\N\R\T")", {R"(t:\N\R\T)"}},
        Caso_palabras{R"("\#")", {R"(t:\#)"}},
        Caso_palabras{"\"\\\xc3\xb1\"", {"t:\\\xc3\xb1"}},
        // Mal formadas (lo leído antes del error se entrega).
        Caso_palabras{R"("sin cerrar)", {"error"}},
        Caso_palabras{R"(")", {"error"}},
        Caso_palabras{R"("termina en barra\")", {"error"}},
        Caso_palabras{R"("barra sola al final\)", {"error"}},
        Caso_palabras{R"(escribir X "a"b)", {"p:escribir", "p:X", "error"}},
        Caso_palabras{R"("a""b")", {"error"}},
        Caso_palabras{R"(ab"c")", {"error"}},
        Caso_palabras{R"(mostrar x")", {"p:mostrar", "error"}}));

TEST(Numeros, SoloCifrasDecimalesHasta2A63Menos1) {
    struct Caso {
        std::string texto;
        bool valido;
        std::int64_t valor;
    };
    // Range is judged by value, not by length: 9223372036854775807 is accepted even behind a long
    // run of zeros, and the next number is refused. 18446744073709551616 is 2^64, which would wrap
    // to 0 in unsigned 64-bit arithmetic, so it catches a range check made after the wrap.
    const Caso casos[] = {
        {"0", true, 0},
        {"7", true, 7},
        {"000", true, 0},
        {"0105", true, 105},
        {"36200", true, 36200},
        {"9223372036854775807", true, INT64_MAX},
        {"0000000000000000000000009223372036854775807", true, INT64_MAX},
        {"9223372036854775808", false, 0},
        {"18446744073709551615", false, 0},  // cabe en 64 bits sin signo, no en el rango
        {"18446744073709551616", false, 0},
        {"99999999999999999999999999999", false, 0},
        {"", false, 0},
        {"-1", false, 0},
        {"+1", false, 0},
        {"-0", false, 0},
        {"1.5", false, 0},
        {"1.", false, 0},
        {"1e3", false, 0},
        {"0x10", false, 0},
        {"12a", false, 0},
        {"a12", false, 0},
        {"1 2", false, 0},
        {"\xd9\xa1", false, 0},  // una cifra de otra escritura
        {"1\0"s, false, 0},
    };
    for (const Caso& c : casos) {
        // -1 is a value that no accepted text can produce, so finding it afterwards proves that a
        // refused text left the output untouched.
        std::int64_t n = -1;
        EXPECT_EQ(app::Leer_numero_guion(c.texto, n), c.valido) << c.texto;
        if (c.valido) EXPECT_EQ(n, c.valor) << c.texto;
        else EXPECT_EQ(n, -1) << "un número no válido no debe tocar el resultado: " << c.texto;
    }
    // Muchísimos ceros delante siguen siendo un número en rango.
    std::int64_t n = 0;
    EXPECT_TRUE(app::Leer_numero_guion(std::string(100000, '0') + "42", n));
    EXPECT_EQ(n, 42);
}

TEST(Mensajes, LaPalabraCitadaSeRecortaYSeEscapa) {
    EXPECT_EQ(app::Palabra_para_mensaje("Setpoint"), "Setpoint");
    // Bytes outside printable ASCII appear as \x and two uppercase hex digits, so a tab becomes
    // \x09 and the byte 255 becomes \xFF.
    EXPECT_EQ(app::Palabra_para_mensaje("a\tb\xff\x7f"), "a\\x09b\\xFF\\x7F");
    // Forty characters is the longest word quoted whole. Anything longer keeps its first forty and
    // gains "...", as the next check shows.
    EXPECT_EQ(app::Palabra_para_mensaje(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(app::Palabra_para_mensaje(std::string(100'000, 'x')), std::string(40, 'x') + "...");
}

}  // namespace
