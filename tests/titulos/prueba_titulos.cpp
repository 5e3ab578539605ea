// Los títulos de las dos ventanas (ventana, marcos, etiquetas, opciones y
// botones) escritos en buen español: tildes y eñes, "Ganancia", "PAUSA" en
// las dos. Los nombres de los controles no cambian (los usan guiones y
// prácticas), ni los textos por omisión de los campos, que son valores; los
// términos del oficio (Set point, PV, OP, lps, Cv, DB, Stiction) quedan como
// se usan en la planta.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "comun/aleatorio.h"
#include "comun/reloj.h"
#include "nivel/ventana_nivel.h"
#include "ph/ventana_ph.h"

namespace {

using comun::Clase_control;

// Nombre del control (vacío en las etiquetas) y su título.
using Titulo = std::pair<std::string, std::string>;

// One expected window: its own name and title, and the captions its control table must yield. The
// test compares these by exact text, so a row changes together with the window it describes.
struct Caso {
    // It does three jobs: it picks the class that ventana() builds, it is the value expected from
    // nombre(), and it becomes the suffix of the test name. It must therefore be unique and hold
    // only letters, digits and underscores, as GoogleTest requires of parameter names.
    const char* ventana;
    std::string titulo_ventana;
    // A multiset because unnamed labels repeat: the level window has {"", "m3/s"} three times, and
    // a set would fold them into one, so losing two of them would still pass. Sorting also makes
    // the order of the rows irrelevant.
    std::multiset<Titulo> titulos;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a parameter
// instead of dumping the bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.ventana; }

// Spaces count, as in "Cv ", "  LT" or "T. integral ", and so does an empty caption: Frame7 must
// still appear, with no text.
const Caso Casos[] = {
    {"Ventana_nivel",
     "Control de nivel en tanque vertical",
     {
         {"Frame4", "Tanque cilíndrico vertical"},
         {"", "Diámetro (m)"},
         {"", "Altura (m)"},
         {"", "Capacitancia"},
         {"", "m3/m"},
         {"", "Volumen"},
         {"", "m3"},
         {"Frame3", "Señal de flujo de entrada"},
         {"", "Promedio"},
         {"", "m3/s"},
         {"", "Desv. est."},
         {"Frame2", "Válvula de control de nivel"},
         {"", "Cv "},
         {"", "DB, %"},
         {"", "Stiction, %"},
         {"", "Velocidad, s"},
         {"", "Posición válvula, %"},
         {"Opcion_igual_porcentaje", "Igual porcentaje"},
         {"Opcion_lineal", "Lineal"},
         {"Frame1", "Controlador de nivel"},
         {"Opcion_manual", "Manual"},
         {"Opcion_auto", "Auto"},
         {"", "Ganancia"},
         {"", "TI, min"},
         {"", "TD, min"},
         {"", "SP, %"},
         {"", "PV, %"},
         {"", "OP, %"},
         {"", "Dens. (kg/m3)"},
         {"", "m3/s"},
         {"", "Ruido %"},
         {"", "Deriva %"},
         {"", "P. fondo"},
         {"", "kgf/cm2"},
         {"", "m3/s"},
         {"", "Altura, %"},
         {"", "Tiempo, s"},
         {"", "Velocidad simulación"},
         {"", "ms"},
         {"", "Duración corrida, s"},
         {"RUN", "RUN"},
         {"RESET", "RESET"},
         {"PAUSA", "PAUSA"},
         {"", "Nivel = negro; Posición válvula = rojo; SP = azul"},
         {"", "100%"},
         {"", "50%"},
         {"", "0 %"},
         {"", "  LT"},
         {"", " LIC"},
         {"", "LCV"},
         {"", "f.c."},
     }},
    {"Ventana_pH",
     "Simulación control de pH",
     {
         {"Frame1", "Diagrama de Flujo del Proceso"},
         {"", "Afluente ácido"},
         {"", "lps"},
         {"", "mol/l"},
         {"", "Ka"},
         {"", "mol H+/mol"},
         {"", "Neutralizante Básico"},
         {"", "lps"},
         {"", "mol/l"},
         {"", "Kb"},
         {"", "mol OH/mol"},
         {"", "%"},
         {"", "Alfa"},
         {"", "Beta"},
         {"", "T. resid (s)"},
         {"", "Volumen"},
         {"", "lts"},
         {"", "pH del efluente"},
         {"", "Tiempo (s)"},
         {"", "Piscina Neutralización"},
         {"Command1", "RUN"},
         {"Command4", "RESET"},
         {"Command2", "PAUSA"},
         {"Frame2", "Características estáticas y dinámicas de pH metro"},
         {"", "pH análisis"},
         {"", "PV (%)"},
         {"", "Rango pH analizador"},
         {"", "mínimo"},
         {"", "máximo"},
         {"", "T. muestreo (s)"},
         {"", "T. análisis (s)"},
         {"", "Nivel ruido"},
         {"", "% señal"},
         {"", "Nivel deriva"},
         {"", "% señal"},
         {"Frame3", "Control pH (Maestro)"},
         {"", "Ganancia"},
         {"", "T. integral "},
         {"", "min"},
         {"", "T. derivativo"},
         {"", "min"},
         {"", "Set point"},
         {"Opcion_manual_maestro", "Manual"},
         {"Opcion_automatico_maestro", "Automático"},
         {"", "PV %"},
         {"", "OP %"},
         {"Frame4", "Control flujo (Esclavo)"},
         {"", "Ganancia"},
         {"", "T. integral "},
         {"", "T. derivativo"},
         {"", "Set point"},
         {"", "lps"},
         {"Opcion_manual_esclavo", "Manual"},
         {"Opcion_automatico_esclavo", "Automático"},
         {"Opcion_cascada_esclavo", "Cascada"},
         {"", "OP cont."},
         {"Frame5", "Medición flujo / válvula"},
         {"", "Rango medición (lps):"},
         {"", "mínimo"},
         {"", "máximo"},
         {"", "Nivel ruido (%)"},
         {"", "Nivel deriva (%)"},
         {"Opcion_valvula_igual_porcentaje", "Válvula igual %"},
         {"Opcion_valvula_lineal", "Válvula lineal"},
         {"", "DB válvula"},
         {"", "Sticking"},
         {"", "T. reacción"},
         {"", "s"},
         {"", "Posición válvula"},
         {"Frame6", "Medición flujo afluente"},
         {"", "Flujo medio"},
         {"", "lps"},
         {"", "Deriva"},
         {"", "Ruido"},
         {"Frame7", ""},
         {"", "Velocidad"},
         {"", "ms"},
         {"Command3", "Cls"},
         {"", "100%"},
         {"", "50%"},
         {"", "0%"},
     }},
};

// Decides which controls enter the comparison. A kind left out here is skipped in silence, so a
// new kind of control with a caption has to be added for its text to be checked.
bool Tiene_titulo(Clase_control clase) {
    return clase == Clase_control::Marco || clase == Clase_control::Etiqueta ||
           clase == Clase_control::Opcion || clase == Clase_control::Boton;
}

// GoogleTest builds a new fixture for each parameter, so the two windows share neither clock nor
// generator.
class Titulos : public ::testing::TestWithParam<Caso> {
protected:
    std::unique_ptr<comun::Ventana> ventana() {
        // The string_view makes this compare characters; two const char* would compare addresses.
        if (std::string_view(GetParam().ventana) == "Ventana_nivel")
            return std::make_unique<nivel::Ventana_nivel>(reloj, generador, nullptr);
        // Any name other than "Ventana_nivel" ends up here, so a third window needs its own branch
        // as well as its row in Casos.
        return std::make_unique<ph::Ventana_pH>(reloj, generador, nullptr);
    }
    // The clock and the generator are fixture members so that they outlive the window, which is
    // local to the test body and destroyed first.
    comun::Reloj reloj;
    comun::Generador generador;
};

TEST_P(Titulos, CadaTituloComoSeEscribe) {
    const auto v = ventana();
    // EXPECT rather than ASSERT: a wrong name or title does not stop the run, and the captions are
    // still compared.
    EXPECT_EQ(v->nombre(), GetParam().ventana);
    EXPECT_EQ(v->titulo(), GetParam().titulo_ventana);
    std::multiset<Titulo> titulos;
    // Gathers the captions from the window's own declaration table, copying name and text into
    // strings owned by the pair.
    for (const comun::Declaracion& d : v->tabla())
        if (Tiene_titulo(d.clase)) titulos.emplace(std::string(d.nombre), std::string(d.texto));
    // Equality works both ways: a missing caption fails, and so does an extra one. Changing
    // {"RUN", "RUN"} to {"RUN", "Run"} in the window would give one of each.
    EXPECT_EQ(titulos, GetParam().titulos);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Titulos, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.ventana); });

}  // namespace
