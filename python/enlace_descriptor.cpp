// La ficha de una ventana tal como la declara su descriptor: sus lazos de
// control (simulador.Lazo) y sus controles (simulador.Control). Solo datos
// fijos: nada de esto lee la ventana viva.
#include <string>
#include <string_view>

#include "comun/declaracion.h"
#include "python/enlaces.h"
#include "python/objetos.h"
#include "python/textos.h"

namespace py = pybind11;

namespace modulo {
namespace {

// Un nombre del descriptor, o None si la ficha lo deja vacío.
py::object Nombre_o_nada(std::string_view nombre) {
    // The empty check comes before Str_de so that an undeclared name reaches Python as None, which
    // a caller can test with "is None", and not as an empty str. It serves the optional names: the
    // modes of a loop, the limits of its range, its load, its valve and the frame of a control.
    if (nombre.empty()) return py::none();
    return Str_de(nombre);
}

// The result points to a string literal, so it stays valid for as long as the caller wants it. The
// switch has no default, which lets the compiler warn when an enumerator is left out; a value with
// no case falls through to the empty string at the end. A new class of control needs a case here
// and a word in the help text of Control.clase.
const char* Nombre_clase(comun::Clase_control clase) {
    using C = comun::Clase_control;
    switch (clase) {
        case C::Marco: return "marco";
        case C::Etiqueta: return "etiqueta";
        case C::Campo: return "campo";
        case C::Campo_multilinea: return "campo_multilinea";
        case C::Opcion: return "opcion";
        case C::Boton: return "boton";
        case C::Temporizador: return "temporizador";
        case C::Superficie: return "superficie";
        case C::Figura: return "figura";
        case C::Linea: return "linea";
    }
    return "";
}

// Un control de la tabla de la ventana.
struct Control_py {
    // Borrowed, not owned: it points at a row of the descriptor's table, and nothing ties the life
    // of that table to the Python object. The table must therefore outlive each Control handed to
    // Python.
    const comun::Declaracion* declaracion;
};

}  // namespace

// This one sits outside the unnamed namespace because Ventana.controles() calls it from the file
// that binds Programa. Each append converts a Control_py to Python, which works only once
// Enlazar_descriptor has registered that class.
py::list Controles_de(const Descriptor& d) {
    py::list controles;
    // The loop variable has to be a reference, because its address is what each Control keeps; a
    // copy of the row would leave the pointer dangling after each turn. Rows without a name are
    // skipped and the rest keep the order of the table, so rows named A, (empty), B give a list of
    // two, A and then B.
    for (const comun::Declaracion& fila : d.tabla())
        if (!fila.nombre.empty()) controles.append(Control_py{&fila});
    return controles;
}

// Neither class gets a constructor, so Python cannot build a Lazo or a Control itself: they come
// from Ventana.lazos and from Controles_de. The getters take no lock because they read only the
// descriptor, through the pointers the object holds, and they build a new Python value on each
// access.
void Enlazar_descriptor(py::module_& m) {
    using L = Lazo_py;
    py::class_<Lazo_py>(m, "Lazo",
                        "Un lazo de control de la planta, como lo declara su ventana: qué campos "
                        "son su consigna, su salida y sus parámetros, y su acción.")
        .def_property_readonly("nombre", [](const L& l) { return Str_de(l.lazo->nombre); },
                               "Nombre corto: \"nivel\", \"flujo\", \"ph\".")
        .def_property_readonly("titulo", [](const L& l) { return Str_de(l.lazo->titulo); })
        .def_property_readonly(
            "pv", [](const L& l) { return Str_de(l.lazo->pv.nombre); },
            "De dónde sale la medición: un campo o un número del estado (ver pv_origen).")
        .def_property_readonly(
            "pv_origen",
            [](const L& l) {
                // Only the origin Estado is tested, so whatever else the enumeration holds reads
                // as "campo". A third origin would need its own branch here.
                return l.lazo->pv.origen == comun::Fuente_numero::Origen::Estado ? "estado"
                                                                                 : "campo";
            },
            "\"campo\" o \"estado\".")
        .def_property_readonly("sp", [](const L& l) { return Str_de(l.lazo->sp); },
                               "Campo de la consigna, en unidades de la medición.")
        .def_property_readonly("op", [](const L& l) { return Str_de(l.lazo->op); },
                               "Campo de la salida del controlador, %.")
        .def_property_readonly("kc", [](const L& l) { return Str_de(l.lazo->kc); },
                               "Campo de la ganancia, % / %.")
        .def_property_readonly("ti", [](const L& l) { return Str_de(l.lazo->ti); },
                               "Campo del tiempo integral, min.")
        .def_property_readonly("td", [](const L& l) { return Str_de(l.lazo->td); },
                               "Campo del tiempo derivativo, min.")
        .def_property_readonly(
            "modos",
            [](const L& l) {
                // The three keys are present even when the loop lacks a mode, so a script can
                // index modos["cascada"] and compare with None instead of handling a KeyError. The
                // dict is built anew on each access, and changing it in Python does not touch the
                // descriptor.
                py::dict modos;
                modos["manual"] = Nombre_o_nada(l.lazo->modos.manual);
                modos["automatico"] = Nombre_o_nada(l.lazo->modos.automatico);
                modos["cascada"] = Nombre_o_nada(l.lazo->modos.cascada);
                return modos;
            },
            "La opción que pone el lazo en cada modo (None si no lo tiene).")
        .def_property_readonly(
            "accion",
            [](const L& l) {
                return l.lazo->accion == comun::Accion_control::Inversa ? "inversa" : "directa";
            },
            "\"inversa\" (una medición alta sube la salida) o \"directa\".")
        .def_property_readonly("unidad_pv", [](const L& l) { return Str_de(l.lazo->unidad_pv); })
        .def_property_readonly("unidad_op", [](const L& l) { return Str_de(l.lazo->unidad_op); })
        .def_property_readonly(
            "minimo_pv", [](const L& l) { return Nombre_o_nada(l.lazo->minimo_pv); },
            "Campo del mínimo del rango de la medición (None si ya está en %).")
        .def_property_readonly(
            "maximo_pv", [](const L& l) { return Nombre_o_nada(l.lazo->maximo_pv); },
            "Campo del máximo del rango de la medición (None si ya está en %).")
        .def_property_readonly("carga", [](const L& l) { return Nombre_o_nada(l.lazo->carga); },
                               "Campo de la carga principal del lazo, o None.")
        .def_property_readonly("valvula",
                               [](const L& l) { return Nombre_o_nada(l.lazo->valvula); },
                               "Campo de la posición de la válvula que mueve el lazo, o None.")
        .def_property_readonly("ventana", [](const L& l) { return Str_de(l.descriptor->nombre_en_guion); },
                               "La ventana del lazo, por su nombre en el guion.")
        .def("__repr__", [](const L& l) {
            // The names are wrapped in std::string so that each + has a string to work on. The
            // choice of action further down needs its parentheses, since + binds tighter than ?:
            // and would otherwise swallow the condition.
            return "<simulador.Lazo " + std::string(l.lazo->nombre) + " de " +
                   std::string(l.descriptor->nombre) + ": " + std::string(l.lazo->titulo) +
                   ", acción " +
                   (l.lazo->accion == comun::Accion_control::Inversa ? "inversa" : "directa") + ">";
        });

    using C = Control_py;
    py::class_<Control_py>(m, "Control", "Un control de la tabla de una ventana.")
        .def_property_readonly("nombre", [](const C& c) { return Str_de(c.declaracion->nombre); })
        .def_property_readonly(
            "clase", [](const C& c) { return Nombre_clase(c.declaracion->clase); },
            "\"campo\", \"campo_multilinea\", \"opcion\", \"boton\", \"temporizador\", "
            "\"superficie\", \"figura\", \"marco\", \"etiqueta\" o \"linea\".")
        .def_property_readonly(
            "texto", [](const C& c) { return Str_de(c.declaracion->texto); },
            "El título (marcos, opciones, botones) o el texto por omisión de un campo.")
        .def_property_readonly("ayuda", [](const C& c) { return Str_de(c.declaracion->ayuda); },
                               "La explicación breve del globo de ayuda, si la tiene.")
        .def_property_readonly("marco", [](const C& c) { return Nombre_o_nada(c.declaracion->marco); },
                               "El marco que lo contiene, o None.")
        .def("__repr__", [](const C& c) {
            // Nombre_clase gives the same word here as in the property clase, so the two cannot
            // drift apart. A button named B1 with the text Go reads <simulador.Control boton B1
            // "Go">.
            std::string texto = "<simulador.Control " + std::string(Nombre_clase(c.declaracion->clase)) +
                                " " + std::string(c.declaracion->nombre);
            // An empty text is left out together with its quotes, so the line ends right after the
            // name instead of showing an empty pair.
            if (!c.declaracion->texto.empty()) texto += " \"" + std::string(c.declaracion->texto) + "\"";
            return texto + ">";
        });
}

}  // namespace modulo
