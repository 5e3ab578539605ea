// La tabla de controles de Ventana_pH: marcos, campos con su texto por
// omisión y su lugar, etiquetas y unidades junto a su campo, opciones,
// botones, temporizadores, leyenda y gráfico.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "comun/declaracion.h"
#include "ph/controles_ph.h"

namespace ph {
namespace {

using comun::Clase_control;
using comun::Declaracion;

// Compares the control table of the pH window, row by row, with literal lists of expected texts,
// frames and positions, without opening a window. The tests pair a count by class with a lookup by
// name, so a missing row and an extra one both fail. Labels are found by their text and by where
// they lie relative to a field or at an exact point. The closing tests check rules across the
// table: unique names, existing frames, and labels that fit their frame and cover nothing. Tests
// share no mutable state and can run in any order.
std::vector<const Declaracion*> De_clase(Clase_control clase) {
    std::vector<const Declaracion*> filas;
    // The pointers outlive this loop, so Controles_pH() must refer to storage that lasts beyond
    // the call. Rows keep their table order, which the timer test relies on.
    for (const Declaracion& d : Controles_pH())
        if (d.clase == clase) filas.push_back(&d);
    return filas;
}

// Returns the first row with that name, or nullptr if there is none, so check the result before
// reading through it. A repeated name would hide the later row; NombresUnicosYMarcosExistentes
// guards against that.
const Declaracion* Fila(std::string_view nombre) {
    for (const Declaracion& d : Controles_pH())
        if (d.nombre == nombre) return &d;
    return nullptr;
}

struct Marco_esperado {
    std::string_view nombre, titulo;
    int x, y, ancho, alto;
};

TEST(TablaControlesPH, SieteMarcosConTituloLugarYTamano) {
    const Marco_esperado marcos[] = {
        {"Frame1", "Diagrama de Flujo del Proceso", 0, 0, 4455, 3135},
        {"Frame2", "Características estáticas y dinámicas de pH metro", 0, 3240, 4455, 1815},
        {"Frame3", "Control pH (Maestro)", 4440, 0, 2295, 3015},
        {"Frame4", "Control flujo (Esclavo)", 4560, 3000, 2175, 2415},
        {"Frame5", "Medición flujo / válvula", 6825, 0, 2295, 4095},
        {"Frame6", "Medición flujo afluente", 6720, 4080, 2415, 855},
        {"Frame7", "", 6765, 4965, 2355, 525},
    };
    // The lookups below cannot notice a frame that is in the table but not in this list; the count
    // can.
    EXPECT_EQ(De_clase(Clase_control::Marco).size(), std::size(marcos));
    for (const Marco_esperado& m : marcos) {
        // Adds the row's name to the failures inside this iteration, which would otherwise show
        // the same line for any row.
        SCOPED_TRACE(std::string(m.nombre));
        const Declaracion* d = Fila(m.nombre);
        // A fatal check, because the lines below dereference the pointer; it ends the whole test,
        // so later rows go unchecked.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->clase, Clase_control::Marco);
        EXPECT_EQ(d->texto, m.titulo);
        EXPECT_EQ(d->x, m.x);
        EXPECT_EQ(d->y, m.y);
        EXPECT_EQ(d->ancho, m.ancho);
        EXPECT_EQ(d->alto, m.alto);
        // Frames do not nest: they lie directly on the window, while a control inside one is
        // placed relative to that frame's corner.
        EXPECT_TRUE(d->marco.empty());
    }
}

// Dónde va la etiqueta respecto de su campo.
enum class Junto { Ninguna, Izquierda, Encima, Derecha };

// One row of the field list. An empty label or unit means that nothing is checked about it, not
// that the label must be absent.
struct Campo_esperado {
    // The default is compared as text, not as a number: "0.200" and "0.2" would differ, and a
    // field listed with " " must hold exactly one space.
    std::string_view nombre, por_omision, marco;
    int x, y, ancho, alto;
    std::string_view etiqueta;
    // Applies to the label alone; a unit is looked for on the right whatever this says.
    Junto lugar;
    std::string_view unidad;  // etiqueta de unidad a la derecha, o vacía
};

// Short names that keep the rows below readable. Nada goes with the rows whose label is empty.
constexpr Junto Izq = Junto::Izquierda, Enc = Junto::Encima, Der = Junto::Derecha,
                Nada = Junto::Ninguna;

// Rows are looked up by name, so their order here is free. A new field in the table needs a row
// here, or the count fails.
const Campo_esperado campos_esperados[] = {
    {"PV_flujo_afluente", "0.165", "Frame1", 120, 720, 495, 285, "Afluente ácido", Enc, "lps"},
    {"Concentracion_afluente", "0.10", "Frame1", 120, 1080, 495, 285, "", Nada, "mol/l"},
    {"KA_afluente", "1000", "Frame1", 120, 1440, 495, 285, "Ka", Der, ""},
    {"Relacion_molasr_afluente", "1.00", "Frame1", 120, 1800, 495, 285, "", Nada, "mol H+/mol"},
    {"PV_flujo_neutralizante", "0.015", "Frame1", 3135, 720, 495, 285, "Neutralizante Básico",
     Enc, "lps"},
    {"Concentracion_neutralizante", "0.10", "Frame1", 3120, 1080, 495, 285, "", Nada, "mol/l"},
    {"Kb_neutralizante", "1000", "Frame1", 3120, 1440, 495, 285, "Kb", Der, ""},
    {"Relacion_molar_neutralizante", "1.00", "Frame1", 3120, 1800, 495, 285, "", Nada,
     "mol OH/mol"},
    {"OP_FCV", " ", "Frame1", 1680, 240, 495, 285, "", Nada, "%"},
    {"Disociacion_afluente", " ", "Frame1", 495, 2280, 495, 285, "Alfa", Izq, ""},
    {"Disociacion_neutralizante", " ", "Frame1", 480, 2640, 495, 285, "Beta", Izq, ""},
    {"Residence_time", " ", "Frame1", 2040, 2280, 495, 285, "T. resid (s)", Izq, ""},
    {"Volumen_piscina", "5.00", "Frame1", 2040, 2640, 495, 285, "Volumen", Izq, "lts"},
    {"ph_proceso", " ", "Frame1", 3840, 2280, 495, 285, "pH del efluente", Izq, ""},
    {"Tiempo_corrida", "0.00", "Frame1", 3720, 2640, 615, 285, "Tiempo (s)", Izq, ""},
    {"ph_analisis", " ", "Frame2", 1080, 225, 495, 285, "pH análisis", Izq, ""},
    {"PV_salida_analizador", "50", "Frame2", 1080, 600, 495, 285, "PV (%)", Izq, ""},
    {"Minimo_pH_analizador", "0.00", "Frame2", 2400, 480, 495, 285, "mínimo", Izq, ""},
    {"Maximo_pH_analizador", "14.0", "Frame2", 3735, 495, 495, 285, "máximo", Izq, ""},
    {"Tiempo_muestreo_analizador", "10", "Frame2", 1320, 1080, 495, 285, "T. muestreo (s)", Izq,
     ""},
    {"Tiempo_analisis_analizador", "10", "Frame2", 1320, 1440, 495, 285, "T. análisis (s)", Izq,
     ""},
    {"Nivel_ruido_analizador", "1.00", "Frame2", 3000, 1080, 495, 285, "Nivel ruido", Izq,
     "% señal"},
    {"Deriva_analizador", "1.00", "Frame2", 3000, 1440, 495, 285, "Nivel deriva", Izq, "% señal"},
    {"Ganancia_control_maestro", "0.10", "Frame3", 1080, 240, 495, 285, "Ganancia", Izq, ""},
    {"TI_control_maestro", "1.00", "Frame3", 1095, 600, 495, 285, "T. integral ", Izq, "min"},
    {"TD_control_maestro", "0.00", "Frame3", 1080, 960, 495, 285, "T. derivativo", Izq, "min"},
    {"SP_pH_efluente", "7.00", "Frame3", 1080, 1320, 495, 285, "Set point", Izq, ""},
    {"PV_al_controlador_maestro", " ", "Frame3", 840, 2280, 495, 285, "PV %", Izq, ""},
    {"OP_del_controlador_maestro", " ", "Frame3", 840, 2640, 495, 285, "OP %", Izq, ""},
    {"Ganancia_control_esclavo", "0.1", "Frame4", 1080, 240, 495, 270, "Ganancia", Izq, ""},
    {"TI_control_esclavo", "0.1", "Frame4", 1080, 600, 495, 285, "T. integral ", Izq, ""},
    {"TD_control_esclavo", "0.00", "Frame4", 1080, 960, 495, 285, "T. derivativo", Izq, ""},
    {"SP_flujo_en_esclavo", "0.015", "Frame4", 1080, 1320, 495, 285, "Set point", Izq, "lps"},
    {"OP_controlador_esclavo", "0", "Frame4", 1320, 2040, 495, 285, "OP cont.", Enc, ""},
    {"Minimo_flujo_neutralizante", "0.00", "Frame5", 720, 480, 495, 285, "mínimo", Izq, ""},
    {"Maximo_flujo_neutralizante", "0.5", "Frame5", 720, 840, 495, 285, "máximo", Izq, ""},
    {"Nivel_ruido_flujo_neutralizante", "1.00", "Frame5", 1440, 1200, 495, 285,
     "Nivel ruido (%)", Izq, ""},
    {"Deriva_flujo_neutralizante", "1.00", "Frame5", 1440, 1560, 495, 285, "Nivel deriva (%)",
     Izq, ""},
    {"Banda_muerta_valvula", "1.00", "Frame5", 1080, 2520, 495, 285, "DB válvula", Izq, ""},
    {"Sticking_valvula", "0.00", "Frame5", 1080, 2880, 495, 285, "Sticking", Izq, ""},
    {"Tiempo_reaccion_valvula", "30.00", "Frame5", 1080, 3240, 495, 285, "T. reacción", Izq,
     "s"},
    {"Posicion_real_valvula", "50.00", "Frame5", 1440, 3600, 495, 285, "Posición válvula", Izq,
     ""},
    {"Flujo_medio_afluente", "0.200", "Frame6", 120, 480, 615, 285, "Flujo medio", Enc, "lps"},
    {"Deriva_en_flujo_afluente", "10.00", "Frame6", 1830, 195, 495, 285, "Deriva", Izq, ""},
    {"Ruido_senal_flujo_afluente", "10.00", "Frame6", 1845, 495, 495, 285, "Ruido", Izq, ""},
    {"Text2", "500", "Frame7", 990, 150, 675, 300, "Velocidad", Izq, "ms"},
};

// Treats both ranges as half-open, so ranges that merely touch do not overlap: 0 to 10 and 10 to
// 20 give false because 10 < 10 fails. Each range must have its start before its end.
bool Se_solapan(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

// Alguna etiqueta del mismo marco con ese título, en ese lado del campo.
bool Hay_etiqueta(const Declaracion& campo, std::string_view titulo, Junto lado) {
    for (const Declaracion* e : De_clase(Clase_control::Etiqueta)) {
        // Positions can be compared only within one frame, since they start at its corner. The
        // frame also separates repeated titles, such as the "Ganancia" of Frame3 and that of
        // Frame4.
        if (e->texto != titulo || e->marco != campo.marco) continue;
        // Sharing some height is enough; the tops need not line up. A field from 720 to 1005 is in
        // the same row as a label from 750 to 950.
        const bool misma_fila =
            Se_solapan(e->y, e->y + e->alto, campo.y, campo.y + campo.alto);
        const bool misma_columna =
            Se_solapan(e->x, e->x + e->ancho, campo.x, campo.x + campo.ancho);
        // A label on the wrong side does not end the search, because another with the same title
        // may fit, as with the "mol/l" on either side of Frame1.
        switch (lado) {
            case Junto::Izquierda:
                // The label may touch the field but not enter it, and there is no limit on the
                // distance between them.
                if (misma_fila && e->x + e->ancho <= campo.x) return true;
                break;
            case Junto::Derecha:
                if (misma_fila && e->x >= campo.x + campo.ancho) return true;
                break;
            case Junto::Encima:
                if (misma_columna && e->y + e->alto <= campo.y) return true;
                break;
            // Without a side to check, the matching title and frame are enough.
            case Junto::Ninguna: return true;
        }
    }
    return false;
}

TEST(TablaControlesPH, CadaCampoConSuTextoLugarEtiquetaYUnidad) {
    EXPECT_EQ(De_clase(Clase_control::Campo).size(), std::size(campos_esperados));
    for (const Campo_esperado& c : campos_esperados) {
        SCOPED_TRACE(std::string(c.nombre));
        const Declaracion* d = Fila(c.nombre);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->clase, Clase_control::Campo);
        EXPECT_EQ(d->texto, c.por_omision);
        EXPECT_EQ(d->marco, c.marco);
        EXPECT_EQ(d->x, c.x);
        EXPECT_EQ(d->y, c.y);
        EXPECT_EQ(d->ancho, c.ancho);
        EXPECT_EQ(d->alto, c.alto);
        // The label is skipped when the row gives none; otherwise Hay_etiqueta would look for a
        // label with an empty title.
        if (!c.etiqueta.empty()) {
            EXPECT_TRUE(Hay_etiqueta(*d, c.etiqueta, c.lugar)) << c.etiqueta;
        }
        if (!c.unidad.empty()) {
            // A field at x = 120 with width 495 ends at 615, so its unit must start at 615 or
            // beyond.
            EXPECT_TRUE(Hay_etiqueta(*d, c.unidad, Der)) << c.unidad;
        }
        // Rejects missing or token help. The length is in bytes, so an accented letter counts as
        // two in UTF-8.
        EXPECT_GE(d->ayuda.size(), 20u) << "sin ayuda";
    }
}

// These titles head a pair of minimum and maximum fields, so they do not fit the one-label rows of
// the field list. They are checked against the minimum field alone.
TEST(TablaControlesPH, EtiquetasDeGrupoEncimaDeSusCampos) {
    EXPECT_TRUE(Hay_etiqueta(*Fila("Minimo_pH_analizador"), "Rango pH analizador", Enc));
    EXPECT_TRUE(
        Hay_etiqueta(*Fila("Minimo_flujo_neutralizante"), "Rango medición (lps):", Enc));
}

TEST(TablaControlesPH, LeyendaMultilineaConRetornoYSaltoAlFinDeCadaLinea) {
    const Declaracion* d = Fila("Text1");
    ASSERT_NE(d, nullptr);
    // Being of its own class keeps the legend out of the count of ordinary fields.
    EXPECT_EQ(d->clase, Clase_control::Campo_multilinea);
    // The spaces count too: the first line ends with one before its line break, and the last line
    // also needs its break.
    EXPECT_EQ(d->texto,
              "Rojo = pH     Azul = PV FIC  Division = 15 minutos \r\n"
              "Negro = SP control pH  Violeta = SP control flujo\r\n");
    EXPECT_TRUE(d->marco.empty());
    EXPECT_EQ(d->x, 15);
    EXPECT_EQ(d->y, 5040);
    EXPECT_EQ(d->ancho, 3975);
    EXPECT_EQ(d->alto, 495);
}

struct Opcion_esperada {
    std::string_view nombre, marco, titulo;
    // State when the table is loaded. The list has one active option in each of its three frames,
    // and those frames act as the option groups.
    bool activa;
    int x, y, ancho, alto;
};

TEST(TablaControlesPH, SieteOpcionesEnSusGrupos) {
    const Opcion_esperada opciones[] = {
        {"Opcion_manual_maestro", "Frame3", "Manual", true, 240, 1695, 855, 375},
        {"Opcion_automatico_maestro", "Frame3", "Automático", false, 240, 1920, 1095, 255},
        {"Opcion_manual_esclavo", "Frame4", "Manual", true, 120, 1560, 975, 255},
        {"Opcion_automatico_esclavo", "Frame4", "Automático", false, 120, 1800, 1215, 255},
        {"Opcion_cascada_esclavo", "Frame4", "Cascada", false, 120, 2040, 1095, 255},
        {"Opcion_valvula_igual_porcentaje", "Frame5", "Válvula igual %", false, 120, 1920, 1455,
         255},
        {"Opcion_valvula_lineal", "Frame5", "Válvula lineal", true, 120, 2160, 1455, 255},
    };
    // An option added to a frame without a row here would join that group unnoticed but for this
    // count.
    EXPECT_EQ(De_clase(Clase_control::Opcion).size(), std::size(opciones));
    for (const Opcion_esperada& o : opciones) {
        SCOPED_TRACE(std::string(o.nombre));
        const Declaracion* d = Fila(o.nombre);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->clase, Clase_control::Opcion);
        EXPECT_EQ(d->marco, o.marco);
        EXPECT_EQ(d->texto, o.titulo);
        EXPECT_EQ(d->activa, o.activa);
        EXPECT_EQ(d->x, o.x);
        EXPECT_EQ(d->y, o.y);
        EXPECT_EQ(d->ancho, o.ancho);
        EXPECT_EQ(d->alto, o.alto);
        EXPECT_GE(d->ayuda.size(), 20u) << "sin ayuda";
    }
}

struct Boton_esperado {
    std::string_view nombre, titulo, marco;
    int x, y, ancho, alto;
};

// Command4 comes before Command3 in this list with no effect, since rows are found by name.
// Command3 has no frame, so its position is relative to the window.
TEST(TablaControlesPH, CuatroBotonesEnSusLugares) {
    const Boton_esperado botones[] = {
        {"Command1", "RUN", "Frame1", 1755, 1425, 570, 255},
        {"Command2", "PAUSA", "Frame1", 1770, 1710, 1170, 255},
        {"Command4", "RESET", "Frame1", 2325, 1425, 660, 240},
        {"Command3", "Cls", "", 3975, 5040, 480, 495},
    };
    EXPECT_EQ(De_clase(Clase_control::Boton).size(), std::size(botones));
    for (const Boton_esperado& b : botones) {
        SCOPED_TRACE(std::string(b.nombre));
        const Declaracion* d = Fila(b.nombre);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->clase, Clase_control::Boton);
        EXPECT_EQ(d->texto, b.titulo);
        EXPECT_EQ(d->marco, b.marco);
        EXPECT_EQ(d->x, b.x);
        EXPECT_EQ(d->y, b.y);
        EXPECT_EQ(d->ancho, b.ancho);
        EXPECT_EQ(d->alto, b.alto);
    }
}

// Order matters here, unlike in the other lists: when both timers are due together, the one
// declared first is served first. With 240 and 720, that happens at Timer1's third expiry.
TEST(TablaControlesPH, Timer1AntesQueTimer2ConSusIntervalosDeCarga) {
    const auto timers = De_clase(Clase_control::Temporizador);
    // Must be fatal, since the lines below index both elements.
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timers[0]->nombre, "Timer1");
    EXPECT_EQ(timers[0]->intervalo, 240);
    EXPECT_EQ(timers[1]->nombre, "Timer2");
    EXPECT_EQ(timers[1]->intervalo, 720);
}

TEST(TablaControlesPH, GraficoConSuFondoEscalaYLinea) {
    const Declaracion* g = Fila("Grafico_senal_tiempo");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->clase, Clase_control::Superficie);
    EXPECT_EQ(g->x, 600);
    EXPECT_EQ(g->y, 5520);
    EXPECT_EQ(g->ancho, 8775);
    EXPECT_EQ(g->alto, 1215);
    // White in either byte order of red, green and blue.
    EXPECT_EQ(g->color, 0xFFFFFFu);
    EXPECT_EQ(De_clase(Clase_control::Superficie).size(), 1u);

    // Scale labels are checked by exact position and not through Hay_etiqueta, because they lie
    // outside the frames and belong to the graph, not to a field.
    struct Escala { std::string_view titulo; int x, y; };
    for (const Escala& s : {Escala{"100%", 165, 5520}, Escala{"50%", 150, 6000},
                            Escala{"0%", 240, 6510}}) {
        const auto etiquetas = De_clase(Clase_control::Etiqueta);
        const bool hay = std::any_of(etiquetas.begin(), etiquetas.end(), [&](const Declaracion* e) {
            // Text, position and lack of a frame must match in the same label; separate matches in
            // different labels do not count.
            return e->texto == s.titulo && e->x == s.x && e->y == s.y && e->marco.empty();
        });
        EXPECT_TRUE(hay) << s.titulo;
    }
}

// A line is held as its two end points. The direction counts: the same line with its ends swapped
// is a different value.
struct Linea_esperada {
    std::string_view marco;
    int x1, y1, x2, y2;
};

// Builds a tuple of references, so comparing two keys goes field by field in this order without
// copying. The result must not outlive the line it came from.
auto Clave(const Linea_esperada& l) { return std::tie(l.marco, l.x1, l.y1, l.x2, l.y2); }
// std::set needs this order to store the lines and to discard repeated ones; it has to cover all
// five fields, or distinct lines would merge.
bool operator<(const Linea_esperada& a, const Linea_esperada& b) { return Clave(a) < Clave(b); }
// Used when the two sets are compared as a whole.
bool operator==(const Linea_esperada& a, const Linea_esperada& b) { return Clave(a) == Clave(b); }

TEST(TablaControlesPH, DiagramaDeFlujoValvulaYLineasDivisorias) {
    // Tuberías, paredes de la pileta, cuerpo y vástago de la válvula, la línea
    // que divide el marco del analizador y la marca corta de la escala.
    const std::set<Linea_esperada> esperadas = {
        {"Frame1", 360, 600, 1800, 600},   {"Frame1", 1800, 600, 1800, 960},
        {"Frame1", 3840, 600, 2040, 600},  {"Frame1", 2040, 600, 2040, 960},
        {"Frame1", 1680, 960, 1680, 2040}, {"Frame1", 1680, 2040, 3000, 2040},
        {"Frame1", 3000, 2040, 3000, 960}, {"Frame1", 2640, 480, 2640, 720},
        {"Frame1", 2880, 480, 2880, 720},  {"Frame1", 2640, 480, 2880, 720},
        {"Frame1", 2640, 720, 2880, 480},  {"Frame1", 2760, 360, 2760, 600},
        {"Frame2", 0, 960, 4440, 960},     {"", 510, 6135, 765, 6135},
    };
    std::set<Linea_esperada> halladas;
    // In a line row, ancho and alto hold the second end point, not a size, so they go straight
    // into x2 and y2.
    for (const Declaracion* l : De_clase(Clase_control::Linea))
        halladas.insert({l->marco, l->x, l->y, l->ancho, l->alto});
    // The set drops duplicates silently, so a line declared twice shows up only as a difference
    // between these two sizes.
    EXPECT_EQ(halladas.size(), De_clase(Clase_control::Linea).size()) << "líneas repetidas";
    // Both sets are sorted, so the order of the lines in the table is irrelevant. A failure
    // reports just false, without naming the line that differs.
    EXPECT_TRUE(halladas == esperadas);

    const auto figuras = De_clase(Clase_control::Figura);
    ASSERT_EQ(figuras.size(), 1u);
    EXPECT_EQ(figuras[0]->forma, comun::Forma::Ovalo);
    EXPECT_EQ(figuras[0]->marco, "Frame1");
    EXPECT_EQ(figuras[0]->x, 2640);
    EXPECT_EQ(figuras[0]->y, 240);
    EXPECT_EQ(figuras[0]->ancho, 255);
    EXPECT_EQ(figuras[0]->alto, 135);
    EXPECT_FALSE(figuras[0]->altura_variable);

    const auto etiquetas = De_clase(Clase_control::Etiqueta);
    const auto piscina = std::find_if(etiquetas.begin(), etiquetas.end(), [](const Declaracion* e) {
        return e->texto == "Piscina Neutralización";
    });
    // Fatal, because the iterator is dereferenced below and the end of the list has no row behind
    // it.
    ASSERT_NE(piscina, etiquetas.end());
    // Dentro de las paredes de la pileta.
    EXPECT_EQ((*piscina)->marco, "Frame1");
    // The limits come from the wall lines above: sides at x = 1680 and 3000, running from y = 960
    // down to the floor at 2040. They are strict, so the name may not touch a wall.
    EXPECT_GT((*piscina)->x, 1680);
    EXPECT_LT((*piscina)->x + (*piscina)->ancho, 3000);
    EXPECT_GT((*piscina)->y, 960);
    EXPECT_LT((*piscina)->y + (*piscina)->alto, 2040);
}

TEST(TablaControlesPH, NombresUnicosYMarcosExistentes) {
    std::set<std::string_view> nombres;
    std::map<std::string_view, const Declaracion*> marcos;
    for (const Declaracion* m : De_clase(Clase_control::Marco)) marcos[m->nombre] = m;
    for (const Declaracion& d : Controles_pH()) {
        // Unnamed rows are skipped; several of them would otherwise clash as duplicates of the
        // empty name.
        if (!d.nombre.empty()) {
            // insert() returns false in second when the name was already there, so the failure
            // falls on the later of the two rows.
            EXPECT_TRUE(nombres.insert(d.nombre).second) << d.nombre;
        }
        if (!d.marco.empty()) {
            // A misspelt frame name would leave the control without a parent; an empty one is
            // allowed and means the window itself.
            EXPECT_TRUE(marcos.count(d.marco)) << d.nombre << " en " << d.marco;
        }
    }
}

// Las etiquetas de los marcos, cuyo lugar no viene dado, caben en su marco y
// no tapan ningún otro control del mismo marco.
TEST(TablaControlesPH, EtiquetasDentroDeSuMarcoYSinTaparOtrosControles) {
    std::map<std::string_view, const Declaracion*> marcos;
    for (const Declaracion* m : De_clase(Clase_control::Marco)) marcos[m->nombre] = m;
    for (const Declaracion* e : De_clase(Clase_control::Etiqueta)) {
        if (e->marco.empty()) continue;
        SCOPED_TRACE(std::string(e->texto));
        // at() throws if the frame does not exist, which GoogleTest reports as a failure of this
        // test.
        const Declaracion* m = marcos.at(e->marco);
        EXPECT_GE(e->x, 0);
        EXPECT_GE(e->y, 0);
        // The label's position is relative to the frame, so it is compared with the frame's size
        // and not with its place in the window.
        EXPECT_LE(e->x + e->ancho, m->ancho);
        EXPECT_LE(e->y + e->alto, m->alto);
        for (const Declaracion& otro : Controles_pH()) {
            // The label is recognised by its address, which works because both loops walk the same
            // stored rows. Controls of other frames are skipped, since their positions have
            // another origin.
            if (&otro == e || otro.marco != e->marco) continue;
            // Lines are left out because their ancho and alto are an end point, so the rectangle
            // test would make no sense for them.
            if (otro.clase == Clase_control::Marco || otro.clase == Clase_control::Linea ||
                otro.clase == Clase_control::Temporizador)
                continue;
            // Two rectangles cover each other only if they overlap on both axes; sharing an edge
            // is allowed.
            const bool tapa = Se_solapan(e->x, e->x + e->ancho, otro.x, otro.x + otro.ancho) &&
                              Se_solapan(e->y, e->y + e->alto, otro.y, otro.y + otro.alto);
            // Falls back to the text because a covered label may have no name to show.
            EXPECT_FALSE(tapa) << "tapa a " << (otro.nombre.empty() ? otro.texto : otro.nombre);
        }
    }
}

}  // namespace
}  // namespace ph
