// La lectura de la línea de órdenes sobre una tabla de modos de prueba (uno
// como --guion y otro con argumentos sueltos y opciones propias, como los
// que se agreguen), y la mirada al entorno que decide si hay pantalla.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ordenes/linea_de_ordenes.h"
#include "app/ordenes/pantalla.h"

namespace {

using Que = app::Pedido::Que;

// Fills the handler slot of both rows in Modos. The tests look only at the parsed Pedido and never
// run a mode themselves, so the return value plays no part.
int Correr_nada(const app::Invocacion&) { return 0; }

// One option has both a short and a long form and the other has a null long name, so the parser
// and the usage text are exercised with each shape.
constexpr app::Opcion_modo Opciones_barrer[] = {
    {'j', "hilos", "HILOS", "hilos a la vez"},
    {'o', nullptr, "SALIDA.csv", "dónde escribir los resultados"},
};
// The two rows are opposites: guion has a null pattern for loose arguments and no options, so a
// second argument after its own is an error, while barrer takes both. The line break in barrer's
// description is there to check that the usage text indents each line.
constexpr app::Modo_programa Modos[] = {
    {"guion", "ARCHIVO|-", nullptr, {}, "Corre un guion.", Correr_nada},
    {"barrer", "PLANTILLA", "NOMBRE=DESDE:HASTA:N ...", Opciones_barrer,
     "Barre parámetros.\nSegunda línea.", Correr_nada},
};

// Una línea leída, con los argumentos vivos mientras viva ella: la
// invocación apunta a ellos.
struct Linea {
    // Owns the text that argv points into; adding, removing or resizing strings once argv is
    // filled would leave those pointers dangling.
    std::vector<std::string> argumentos;
    std::vector<char*> argv;
    app::Pedido pedido;
};

// Builds a C-style argument vector and parses it against Modos. The result is handed over by
// pointer, so the strings, argv and the invocation that refers to them stay together without being
// copied.
std::unique_ptr<Linea> Leer(std::vector<std::string> argumentos) {
    auto linea = std::make_unique<Linea>();
    linea->argumentos = std::move(argumentos);
    // The program name takes position 0, as in a real argv. It must go in before any address is
    // taken, because inserting at the front shifts or reallocates the strings.
    linea->argumentos.insert(linea->argumentos.begin(), "simulador");
    for (std::string& a : linea->argumentos) linea->argv.push_back(a.data());
    // A C argv ends in a null pointer that argc doesn't count, hence the size minus one in the
    // call: "--guion", "g" gives four entries and an argc of 3.
    linea->argv.push_back(nullptr);
    linea->pedido =
        app::Leer_linea_de_ordenes(int(linea->argv.size() - 1), linea->argv.data(), Modos);
    return linea;
}

// The defaults let a row state only what its outcome needs. The empty error is itself an
// expectation, since the text is compared for every row.
struct Caso {
    std::vector<std::string> argumentos;
    Que que;
    const char* modo = nullptr;      // con Modo
    const char* argumento = nullptr;  // con Modo
    std::string error = {};          // con Error: el texto entero
};

TEST(Linea_de_ordenes, CadaLineaDaSuPedido) {
    const Caso casos[] = {
        {{}, Que::Escritorio},
        {{"--"}, Que::Escritorio},
        {{"--help"}, Que::Ayuda},
        {{"-h"}, Que::Ayuda},
        {{"--version"}, Que::Version},
        {{"--guion", "g.guion"}, Que::Modo, "guion", "g.guion"},
        {{"--guion=g.guion"}, Que::Modo, "guion", "g.guion"},
        {{"--guion", "-"}, Que::Modo, "guion", "-"},
        // Una abreviatura sin ambigüedad vale, como en toda orden GNU.
        {{"--gu", "g"}, Que::Modo, "guion", "g"},
        // Lo primero que decide: la ayuda antes que un error que viene detrás.
        {{"--help", "--nada"}, Que::Ayuda},
        {{"--nada", "--help"}, Que::Error, nullptr, nullptr, "opción desconocida o ambigua: \"--nada\""},
        {{"-x"}, Que::Error, nullptr, nullptr, "opción desconocida: -x"},
        {{"--help=1"}, Que::Error, nullptr, nullptr, "opción que no lleva argumento: \"--help=1\""},
        {{"--guion"}, Que::Error, nullptr, nullptr, "a --guion le falta su argumento"},
        {{"--barrer", "p", "-j"}, Que::Error, nullptr, nullptr, "a -j le falta su argumento"},
        {{"archivo"}, Que::Error, nullptr, nullptr, "sobra un argumento: \"archivo\""},
        {{"--guion", "a", "b\nc"}, Que::Error, nullptr, nullptr, "sobra un argumento: \"b\\nc\""},
        {{"--guion", "a", "--guion", "b"}, Que::Error, nullptr, nullptr, "--guion va una sola vez"},
        {{"--guion", "a", "--barrer", "b"}, Que::Error, nullptr, nullptr,
         "--guion y --barrer no van juntas"},
        {{"-j", "4"}, Que::Error, nullptr, nullptr, "-j va con --barrer"},
        {{"--guion", "a", "--hilos=4"}, Que::Error, nullptr, nullptr,
         "-j va con --barrer, no con --guion"},
        {{"--guion", "a", "-o", "r.csv"}, Que::Error, nullptr, nullptr,
         "-o va con --barrer, no con --guion"},
    };
    for (const Caso& c : casos) {
        std::string linea;
        // Rebuilds the line as typed, only to identify the row in a failure message.
        for (const std::string& a : c.argumentos) linea += a + " ";
        const auto leida = Leer(c.argumentos);
        const app::Pedido& p = leida->pedido;
        EXPECT_EQ(p.que, c.que) << linea << p.error;
        EXPECT_EQ(p.error, c.error) << linea;
        if (c.que != Que::Modo) continue;
        // A null mode has to stop the test here, because the next line dereferences it.
        ASSERT_NE(p.modo, nullptr) << linea;
        EXPECT_STREQ(p.modo->nombre, c.modo) << linea;
        EXPECT_STREQ(p.invocacion.argumento, c.argumento) << linea;
    }
}

// Un modo con sueltos y opciones propias recibe todo, en orden, aunque las
// opciones vengan mezcladas con los sueltos.
TEST(Linea_de_ordenes, UnModoRecibeSusSueltosYSusOpcionesEnOrden) {
    // Here -j comes before the mode that owns it, so whether an option fits the mode can't be
    // settled when it is first seen. The thread count is also given twice, as 4 and then 8, and
    // both must survive in order instead of the last replacing the first.
    const auto leida =
        Leer({"-j", "4", "--barrer", "p.guion", "A=1:2:3", "-o", "r.csv", "B=0:1:2", "--hilos=8"});
    const app::Pedido& p = leida->pedido;
    ASSERT_EQ(p.que, Que::Modo) << p.error;
    EXPECT_STREQ(p.modo->nombre, "barrer");
    EXPECT_STREQ(p.invocacion.argumento, "p.guion");
    ASSERT_EQ(p.invocacion.sueltos.size(), 2u);
    EXPECT_STREQ(p.invocacion.sueltos[0], "A=1:2:3");
    EXPECT_STREQ(p.invocacion.sueltos[1], "B=0:1:2");
    ASSERT_EQ(p.invocacion.opciones.size(), 3u);
    EXPECT_EQ(p.invocacion.opciones[0].first->corta, 'j');
    EXPECT_STREQ(p.invocacion.opciones[0].second, "4");
    EXPECT_EQ(p.invocacion.opciones[1].first->corta, 'o');
    EXPECT_STREQ(p.invocacion.opciones[1].second, "r.csv");
    // The long form --hilos must lead to the same table row as -j, which the short letter shows.
    EXPECT_EQ(p.invocacion.opciones[2].first->corta, 'j');
    EXPECT_STREQ(p.invocacion.opciones[2].second, "8");
}

// Looks for fragments, so the order of the sections in the usage text is not checked.
TEST(Linea_de_ordenes, ElUsoTieneCadaModoConSusOpcionesYLosCodigos) {
    const std::string uso = app::Texto_uso(Modos);
    for (const char* parte :
         {"  simulador\n", "  simulador --guion ARCHIVO|-\n      Corre un guion.\n",
          "  simulador --barrer PLANTILLA NOMBRE=DESDE:HASTA:N ... [-j HILOS] [-o SALIDA.csv]\n"
          "      Barre parámetros.\n      Segunda línea.\n",
          "      -j, --hilos HILOS: hilos a la vez\n", "      -o SALIDA.csv: dónde escribir",
          "--help, -h", "--version", "Códigos de salida:", "  3  no se pudo escribir"})
        EXPECT_NE(uso.find(parte), std::string::npos) << parte << "\n" << uso;
}

// --- Hay pantalla ----------------------------------------------------------------

class Entorno {
public:
    // Saves the three variables before changing them. The values are copied because a later setenv
    // or unsetenv may invalidate what getenv returned, and nullopt keeps "unset" apart from "set
    // but empty".
    Entorno(const char* plataforma, const char* display, const char* wayland) {
        for (const char* v : Variables) {
            const char* antes = std::getenv(v);
            guardado_.push_back(antes ? std::optional<std::string>(antes) : std::nullopt);
        }
        poner("QT_QPA_PLATFORM", plataforma);
        poner("DISPLAY", display);
        poner("WAYLAND_DISPLAY", wayland);
    }
    // Restores by index, which relies on guardado_ having been filled in the order of Variables.
    ~Entorno() {
        for (std::size_t i = 0; i < guardado_.size(); ++i)
            poner(Variables[i], guardado_[i] ? guardado_[i]->c_str() : nullptr);
    }

private:
    static constexpr const char* Variables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    // A null value removes the variable and an empty string sets it to empty; the table in the
    // test below needs both states.
    static void poner(const char* variable, const char* valor) {
        if (valor) ::setenv(variable, valor, 1);
        else ::unsetenv(variable);
    }
    std::vector<std::optional<std::string>> guardado_;
};

// The rows show that xcb needs DISPLAY and wayland needs WAYLAND_DISPLAY, whatever the other one
// holds. In a list separated by semicolons one usable entry is enough: "wayland;xcb" with only
// DISPLAY=":0" counts as a screen through xcb.
TEST(Pantalla, SeMiraComoLaMiraQt) {
    struct Caso {
        const char *plataforma, *display, *wayland;
        bool hay;
    };
    const Caso casos[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, "", "", false},
        {nullptr, ":0", nullptr, true},
        {nullptr, nullptr, "wayland-0", true},
        {"", nullptr, nullptr, false},
        // Las pruebas de la interfaz: sin pantalla, y valen.
        {"offscreen", nullptr, nullptr, true},
        {"minimal", nullptr, nullptr, true},
        {"xcb", nullptr, "wayland-0", false},
        {"xcb", ":1", nullptr, true},
        {"xcb:nomitshm", ":1", nullptr, true},
        {"wayland", ":0", nullptr, false},
        {"wayland-egl", nullptr, "wayland-1", true},
        {"wayland;xcb", ":0", nullptr, true},
        {"wayland;xcb", nullptr, nullptr, false},
        {"xcb;offscreen", nullptr, nullptr, true},
    };
    for (const Caso& c : casos) {
        // Needs a name so that it lives to the end of the iteration; an unnamed temporary would
        // restore the environment before Hay_pantalla reads it.
        const Entorno entorno(c.plataforma, c.display, c.wayland);
        EXPECT_EQ(app::Hay_pantalla(), c.hay)
            << "QT_QPA_PLATFORM=" << (c.plataforma ? c.plataforma : "(sin)")
            << " DISPLAY=" << (c.display ? c.display : "(sin)")
            << " WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "(sin)");
    }
}

}  // namespace
