// simulador.Programa y simulador.Ventana: un programa recién arrancado que se
// maneja llamada a llamada con las órdenes del guion. El modelo corre sin el
// GIL (esperar y tic más allá de sus primeros tics, correr, exportar), así
// que programas distintos corren a la vez en hilos distintos; cada llamada
// toma el programa entero para sí (Cerrojo), así que compartir uno entre
// hilos es seguro y va por turnos.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/nucleo/tendencia/dialecto_csv.h"
#include "app/nucleo/guion/salida.h"
#include "app/nucleo/guion/ordenes_control.h"
#include "app/nucleo/tendencia/tendencia.h"
#include "comun/numeros.h"
#include "python/conversiones.h"
#include "python/enlaces.h"
#include "python/errores.h"
#include "python/objetos.h"
#include "python/textos.h"
#include "python/vigia_teclado.h"

namespace py = pybind11;

namespace modulo {
namespace {

// Un tic cuesta del orden de un microsegundo. Soltar el GIL y volver a
// tomarlo cuesta menos que eso sin otros hilos, pero con otros hilos de
// Python esperándolo cada traspaso es un cambio de contexto de varios
// microsegundos: ocho hilos que esperan un tic por llamada irían siete veces
// más lentos que uno tras otro. Por eso los primeros tics de cada orden
// corren con el GIL (a lo sumo una décima de milisegundo) y solo lo que sigue
// corre sin él, por tandas entre las que se miran las señales (Ctrl+C).
constexpr std::int64_t Tics_con_gil = 64;
// Upper bound on the work done between two looks at the signals. A larger batch makes Ctrl+C
// slower to act; a smaller one adds handovers of the GIL.
constexpr std::int64_t Tics_por_tanda = 4096;

// Milisegundos o veces: un entero de 0 a 2^63 − 1 (ValueError si no cabe).
std::int64_t No_negativo(const Entero_py& n, const char* que) {
    return n.entre(que, 0, INT64_MAX);
}

// "esperar ms": los primeros tics con el GIL y el resto por tandas sin él,
// mirando entre una y otra si hay una interrupción pendiente (Ctrl+C deja el
// programa en el último tic entregado y levanta KeyboardInterrupt).
void Esperar(Sesion& s, std::int64_t ms) {
    // The target is an absolute instant, computed once before the clock moves. Every batch below
    // aims at that same instant; working it out again from ms after a batch would lengthen the
    // wait.
    const std::int64_t hasta = app::Instante_de_espera(s.programa().reloj(), ms);
    // True means the target has been reached, so a short wait ends here without giving up the GIL
    // or looking at signals.
    if (s.esperar_tanda(hasta, Tics_con_gil)) return;
    for (;;) {
        // Declared outside the block because it is read after the GIL has been taken back.
        bool llego;
        {
            // The block must close before PyErr_CheckSignals, which may run Python signal handlers
            // and needs the GIL.
            py::gil_scoped_release sin_gil;
            llego = s.esperar_tanda(hasta, Tics_por_tanda);
        }
        if (llego) return;
        // A nonzero result means a handler left a Python exception set, and error_already_set
        // carries that same exception to the caller. The look comes after the llego test, so a
        // wait that has just reached its target returns normally.
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
}

// "tic N": runs the handler of one timer N times, a first stretch with the GIL and the rest in
// batches without it. The caller must hold the Cerrojo, because t is used across the stretches
// where other Python threads can run.
void Tics(Sesion& s, const Descriptor& d, std::string_view nombre, std::int64_t veces) {
    comun::Temporizador& t = s.temporizador(d, nombre);
    std::string error;
    // The whole count is checked before the first tic, so a rejected count runs none. The timer
    // has been looked up by then, so an unknown name is reported ahead of a bad count.
    if (!app::Tics_validos(veces, error)) throw Error_valor(error);
    // The smaller of the two. With veces = 10 all ten run here and the loop is never entered; with
    // 0 the loop is skipped as well.
    const std::int64_t primeros = veces < Tics_con_gil ? veces : Tics_con_gil;
    app::Correr_tics(t, primeros);
    veces -= primeros;
    while (veces > 0) {
        // Looked at before each batch, with the GIL held. An interruption leaves the tics already
        // run in effect; nothing is rolled back.
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
        // For veces = 10000, 64 tics have already run with the GIL and 9936 remain, which go in
        // batches of 4096, 4096 and 1744.
        const std::int64_t tanda = veces < Tics_por_tanda ? veces : Tics_por_tanda;
        {
            py::gil_scoped_release sin_gil;
            app::Correr_tics(t, tanda);
        }
        veces -= tanda;
    }
}

// The result shares the session with p, so a window keeps its program alive even after Python
// drops the Programa object. The descriptor is kept by address: d must refer to a long-lived
// descriptor, never to a temporary.
Ventana_py Ventana_de(const Programa_py& p, const Descriptor& d) { return {p.sesion, &d}; }

// Text for repr. It reads the clock, the registry and the active window, so the caller must
// already hold the Cerrojo for the three to belong to the same moment.
std::string Repr_programa(Sesion& s) {
    app::Programa& p = s.programa();
    std::string cargadas;
    // A null window marks a descriptor that is registered but not loaded, and it is left out. The
    // separator goes in front of each name except the first.
    for (const Descriptor* d : p.registro())
        if (p.ventana(*d) != nullptr) cargadas += (cargadas.empty() ? "" : ", ") + std::string(d->nombre_en_guion);
    const Descriptor* activa = p.descriptor_activa();
    // The clock counts milliseconds and the text shows seconds: 1500 becomes 1.5.
    return "<simulador.Programa t=" + comun::Texto_numero(double(p.reloj().ahora()) / 1000.0) +
           " s, activa " + (activa != nullptr ? std::string(activa->nombre_en_guion) : "ninguna") +
           ", cargadas: " + cargadas + ">";
}

// "mostrar" como diccionario: cada control que lista la orden, con su valor
// en Python (el texto de un campo, si una opción está elegida, el intervalo
// de un temporizador, la altura de una figura).
py::dict Mostrar(const comun::Ventana& v) {
    app::Listado_controles listado;
    py::dict controles;
    // The listing decides which controls appear and in what order; a Python dict keeps insertion
    // order, so that order reaches the caller.
    for (std::size_t i : listado.orden(v)) {
        const comun::Control& c = v.control(i);
        py::str nombre = Str_de(c.nombre());
        // Each static_cast relies on clase() matching the real type of the control. A new class of
        // control needs its own case here, since the default branch leaves it out without any
        // error.
        switch (c.clase()) {
            case comun::Clase_control::Campo:
            case comun::Clase_control::Campo_multilinea:
                controles[nombre] = Str_de(static_cast<const comun::Campo&>(c).texto());
                break;
            case comun::Clase_control::Opcion:
                controles[nombre] = static_cast<const comun::Opcion&>(c).activa();
                break;
            case comun::Clase_control::Temporizador:
                controles[nombre] = static_cast<const comun::Temporizador&>(c).intervalo();
                break;
            case comun::Clase_control::Figura:
                controles[nombre] = double(static_cast<const comun::Figura&>(c).alto());
                break;
            default: break;
        }
    }
    return controles;
}

// "estado": el registro de estado por nombre, en el orden de la orden.
py::dict Estado(const comun::Ventana& v) {
    // A local vector, so sorting it does not disturb the order inside the window.
    std::vector<comun::Valor_estado> valores = v.valores_estado();
    // Stable, so entries with the same name keep their relative order. That settles which one
    // survives in the dict below: the later one overwrites the earlier.
    std::stable_sort(valores.begin(), valores.end(),
                     [](const comun::Valor_estado& a, const comun::Valor_estado& b) {
                         return a.nombre < b.nombre;
                     });
    py::dict estado;
    for (const comun::Valor_estado& valor : valores) estado[Str_de(valor.nombre)] = valor.valor;
    return estado;
}

// La tendencia: una columna de numpy por cabecera del CSV, fila a fila desde
// el último borrado del gráfico; NaN donde el campo estaba en blanco.
py::dict Tendencia(const app::Tendencia* t) {
    // With no trend the result is an empty dict, not None, so callers can iterate over it without
    // a special case.
    py::dict columnas;
    if (t == nullptr) return columnas;
    // Read once and used for every column, so all the arrays have the same length.
    const std::size_t filas = t->filas();
    for (std::size_t c = 0; c < t->columnas(); ++c) {
        py::array_t<double> columna(static_cast<py::ssize_t>(filas));
        // Writes straight into the buffer of the new array. The values are copied, so the arrays
        // handed to Python do not change when later tics add rows or the chart is cleared.
        double* destino = columna.mutable_data();
        for (std::size_t f = 0; f < filas; ++f) destino[f] = t->valor(f, c);
        // The header is the key, so if two columns had the same header the later one would replace
        // the earlier.
        columnas[Str_de(t->cabecera(c))] = std::move(columna);
    }
    return columnas;
}

}  // namespace

// The bound methods follow one pattern: convert and check the arguments, take the Cerrojo, and
// then, for long work, release the GIL. Where both are held as locals of the same block, C++
// destroys them in reverse order, so the GIL is taken back first and the turn is given up
// afterwards. Keep that order of declaration when adding a method.
void Enlazar_programa(py::module_& m) {
    py::list nombres;
    for (const Descriptor* d : app::Ventanas_del_simulador()) nombres.append(Str_de(d->nombre_en_guion));
    // A tuple, so Python code cannot alter the list of names in place.
    m.attr("VENTANAS") = py::tuple(nombres);

    using P = Programa_py;
    using V = Ventana_py;
    // La clase Ventana antes que los métodos de Programa que la devuelven: así
    // sus firmas la nombran (simulador.Ventana y no el tipo de C++).
    py::class_<Ventana_py> ventana_clase(
        m, "Ventana",
        "Una ventana de un Programa. Sus órdenes actúan sobre ella aunque no sea la activa; "
        "solo Programa.ventana() la activa.");
    py::class_<Programa_py>(
        m, "Programa",
        "Un programa recién arrancado: el generador en su estado fijo, el tiempo virtual en 0 y "
        "la ventana de nivel cargada y activada, como al abrir el programa o al empezar un "
        "guion. Se maneja con las órdenes del guion: ventana(nombre), esperar(ms) y, en cada "
        "ventana, escribir, clic y tic. Cada Programa es independiente: varios corren a la vez "
        "en hilos distintos.")
        .def(py::init([] {
            // No Cerrojo is needed: until the constructor returns, no other thread can reach this
            // session. If loading throws, unwinding takes the GIL back before pybind11 turns the
            // C++ exception into a Python one.
            py::gil_scoped_release sin_gil;  // la carga de la ventana corre su inicialización
            return Programa_py{std::make_shared<Sesion>()};
        }))
        .def(
            "ventana",
            [](const P& p, const Bytes_de_python& nombre) {
                Cerrojo c(*p.sesion);
                return Ventana_de(p, p.sesion->ventana(nombre.vista()));
            },
            py::arg("nombre"),
            "Como la orden ventana: la hace activa (cargándola si hace falta; su Activate corre "
            "si no era ya la activa) y la devuelve. ValueError si no hay ventana con ese nombre "
            "(ver simulador.VENTANAS).")
        .def_property_readonly(
            "activa",
            [](const P& p) {
                Cerrojo c(*p.sesion);
                return Ventana_de(p, *p.sesion->programa().descriptor_activa());
            },
            "La ventana activa, sobre la que actúan las líneas de correr().")
        .def_property_readonly(
            "cargadas",
            [](const P& p) {
                Cerrojo c(*p.sesion);
                py::dict cargadas;
                // Goes through the registry and tests for a loaded window instead of calling
                // sesion->ventana, which would activate each one. Every value is a new Ventana
                // over the same session, comparable with others through __eq__.
                for (const Descriptor* d : p.sesion->programa().registro())
                    if (p.sesion->programa().ventana(*d) != nullptr)
                        cargadas[Str_de(d->nombre_en_guion)] = Ventana_de(p, *d);
                return cargadas;
            },
            "Las ventanas cargadas, nombre → Ventana, en el orden del programa; a diferencia "
            "de ventana(), no activa ninguna.")
        .def_property_readonly(
            "tiempo",
            [](const P& p) {
                // Even this plain read waits its turn: another thread may be moving this clock
                // inside esperar without holding the GIL.
                Cerrojo c(*p.sesion);
                return p.sesion->programa().reloj().ahora();
            },
            "El tiempo virtual, ms.")
        .def(
            "esperar",
            [](const P& p, const Objeto_py<Tipo_entero>& ms) {
                const char* que = "el número de milisegundos";
                // Converted and range-checked before taking the Cerrojo, so a bad argument fails
                // at once instead of waiting for an order running in another thread.
                const std::int64_t n = No_negativo(Entero_de(ms.valor, que), que);
                Cerrojo c(*p.sesion);
                Esperar(*p.sesion, n);
            },
            py::arg("ms"),
            "Como la orden esperar: avanza el tiempo virtual ms milisegundos y entrega cada tic "
            "que vence, de todas las ventanas cargadas. Suelta el GIL mientras corre; Ctrl+C la "
            "interrumpe tras el último tic entregado.")
        .def(
            "correr",
            [](const P& p, const Bytes_de_python& guion) {
                // Copied while the GIL is still held, because the run below reads the text without
                // it and another thread could meanwhile modify a bytearray.
                const std::string texto = guion.copia();
                Cerrojo c(*p.sesion);
                // Filled without the GIL but declared outside that block, since Str_de creates a
                // Python object and has to run once the GIL is back. If the watcher raises, the
                // text collected so far is dropped.
                std::string salida;
                Vigia_teclado vigia;
                {
                    py::gil_scoped_release sin_gil;
                    salida = p.sesion->correr(texto, &vigia, &vigia.cancelar());
                }
                vigia.levantar_si_hubo();  // Ctrl+C: el programa queda en el último tic
                return Str_de(salida);
            },
            py::arg("guion"),
            "Corre las líneas de un guion sobre este programa, desde donde está, y devuelve lo "
            "que imprimen (mostrar, estado, indicadores, dibujos si). La primera línea mala "
            "levanta simulador.ErrorGuion con el mensaje del ejecutor; las anteriores ya "
            "corrieron. Ctrl+C la corta entre dos líneas o dos tics (KeyboardInterrupt).")
        .def(
            "practica",
            [](const P& p) {
                Cerrojo c(*p.sesion);
                return Str_de(p.sesion->practica());
            },
            "El texto de la práctica de las ventanas cargadas (lo que guarda Archivo > Guardar "
            "práctica).")
        .def(
            "guardar_practica",
            [](const P& p, const Ruta_py& ruta) {
                // The name is checked before the turn is taken, so a rejected path fails without
                // waiting and without reaching the writer. exportar and grafico do the same.
                Exigir_nombre_aceptable(ruta);
                Cerrojo c(*p.sesion);
                // Other Python threads go on while the file is written, but those that want this
                // same program wait at its Cerrojo until the write ends.
                py::gil_scoped_release sin_gil;
                p.sesion->guardar_practica(ruta.bytes);
            },
            py::arg("ruta"),
            "Guarda la práctica en ruta, con el mismo escritor que el programa (nunca a medias). "
            "OSError si no se puede escribir.")
        .def(
            "abrir_practica",
            [](const P& p, const Ruta_py& ruta) {
                Cerrojo c(*p.sesion);
                py::gil_scoped_release sin_gil;
                p.sesion->abrir_practica(ruta.bytes);
            },
            py::arg("ruta"),
            "Abre la práctica como Archivo > Abrir práctica: la valida entera y solo entonces la "
            "teclea. OSError si no se puede leer; ValueError (\"línea N: motivo\") si no es una "
            "práctica, y entonces nada cambia.")
        .def("__repr__", [](const P& p) {
            // Because of this, printing a Programa waits if another thread is in the middle of an
            // order on it.
            Cerrojo c(*p.sesion);
            return Repr_programa(*p.sesion);
        });

    // The methods are added now that Programa is registered too, so the signature of the programa
    // property can name it. The names and title come from the descriptor and take no turn. Each
    // read of programa builds a new Python object over the same session: it drives the same
    // program, but it is not the object the window was obtained from.
    ventana_clase
        .def_property_readonly("nombre", [](const V& v) { return Str_de(v.descriptor->nombre); },
                               "\"Ventana_nivel\", \"Ventana_pH\": el prefijo de mostrar y estado.")
        .def_property_readonly("nombre_en_guion",
                               [](const V& v) { return Str_de(v.descriptor->nombre_en_guion); },
                               "\"nivel\", \"ph\": el de la orden ventana.")
        .def_property_readonly("titulo", [](const V& v) { return Str_de(v.descriptor->titulo); })
        .def_property_readonly("programa", [](const V& v) { return Programa_py{v.sesion}; })
        .def(
            "escribir",
            [](const V& v, const Bytes_de_python& control, const Tecleable_py& texto) {
                Cerrojo c(*v.sesion);
                v.sesion->escribir(*v.descriptor, control.vista(), texto.texto);
            },
            py::arg("control"), py::arg("texto"),
            "Como escribir CONTROL \"TEXTO\": reemplaza el texto entero del campo. Un número se "
            "escribe como el programa escribe los suyos (15 cifras significativas). "
            "ValueError si el control no existe o no es un campo de texto.")
        .def(
            "teclear",
            [](const V& v, const Bytes_de_python& control, const Tecleable_py& texto) {
                Cerrojo c(*v.sesion);
                v.sesion->teclear(*v.descriptor, control.vista(), texto.texto);
            },
            py::arg("control"), py::arg("texto"),
            "Como teclear CONTROL \"TEXTO\": reemplaza el texto del campo como lo teclearía un "
            "estudiante, con la coma decimal hecha punto (\"60,5\" queda \"60.5\"). "
            "ValueError si el control no existe o no es un campo de texto.")
        .def(
            "clic",
            [](const V& v, const Bytes_de_python& control) {
                // Un solo manejador, corto: con el GIL (ver Tics_con_gil).
                Cerrojo c(*v.sesion);
                v.sesion->clic(*v.descriptor, control.vista());
            },
            py::arg("control"),
            "Como clic CONTROL: un botón corre su manejador, una opción queda elegida. "
            "ValueError si el control no existe o no es un botón ni una opción.")
        .def(
            "tic",
            [](const V& v, const Bytes_de_python& temporizador, const Objeto_py<Tipo_entero>& n) {
                const char* que = "el número de tics";
                const std::int64_t veces = No_negativo(Entero_de(n.valor, que), que);
                Cerrojo c(*v.sesion);
                Tics(*v.sesion, *v.descriptor, temporizador.vista(), veces);
            },
            py::arg("temporizador"), py::arg("n") = 1,
            "Como tic TEMPORIZADOR N: corre ahora n veces su manejador, sin tocar su calendario.")
        .def(
            "texto",
            [](const V& v, const Bytes_de_python& control) {
                Cerrojo c(*v.sesion);
                // The Python str is built before the turn ends and owns its own characters, so
                // later writes to the field do not alter what was returned.
                return Str_de(v.sesion->campo(*v.descriptor, control.vista()).texto());
            },
            py::arg("control"), "El texto del campo, tal como se ve.")
        .def(
            "numero",
            [](const V& v, const Bytes_de_python& control) {
                Cerrojo c(*v.sesion);
                return v.sesion->campo(*v.descriptor, control.vista()).numero();
            },
            py::arg("control"),
            "El número del campo como lo lee la simulación: el número inicial del texto, 0 si "
            "no empieza con uno.")
        .def(
            "mostrar",
            [](const V& v) {
                Cerrojo c(*v.sesion);
                // The dictionary is filled completely within one turn, so all its values belong to
                // the same instant even if another thread is waiting to run tics.
                return Objeto_py<Tipo_mostrar>{Mostrar(v.sesion->cargada(*v.descriptor))};
            },
            "Lo que imprime la orden mostrar, como diccionario: el texto de cada campo, si cada "
            "opción está elegida, el intervalo (ms) de cada temporizador y la altura de las "
            "figuras que cambian.")
        .def(
            "estado",
            [](const V& v) {
                Cerrojo c(*v.sesion);
                return Objeto_py<Tipo_numeros>{Estado(v.sesion->cargada(*v.descriptor))};
            },
            "Lo que imprime la orden estado: el registro de estado, nombre → float.")
        .def(
            "indicadores",
            [](const V& v) {
                Cerrojo c(*v.sesion);
                py::dict indicadores;
                // A null pointer means the window has no loop indicators; the loop is skipped and
                // the result is an empty dict.
                if (const app::Indicadores_lazo* i = v.sesion->programa().indicadores(*v.descriptor))
                    for (const app::Valor_indicador& valor : i->valores())
                        indicadores[Str_de(valor.nombre)] = valor.valor;
                return Objeto_py<Tipo_numeros>{indicadores};
            },
            "Los indicadores del lazo de la corrida en curso (IAE, ISE, recorrido e inversiones "
            "de la válvula...), nombre → float, como la orden indicadores.")
        .def(
            "tendencia",
            [](const V& v) {
                Cerrojo c(*v.sesion);
                // The pointer may be null, which Tendencia turns into an empty dict. The copy into
                // numpy arrays finishes within this turn, so no tic can add a row halfway through.
                return Objeto_py<Tipo_tabla>{Tendencia(v.sesion->programa().tendencia(*v.descriptor))};
            },
            "Lo que traza el gráfico desde que se borró por última vez, una fila por tic de "
            "proceso: un array de numpy por columna, con las cabeceras del CSV (\"Tiempo (s)\", "
            "\"Nivel PV (%)\"...). NaN donde el campo estaba en blanco.")
        .def(
            "exportar",
            [](const V& v, const Ruta_py& ruta, const std::string& dialecto) {
                Exigir_nombre_aceptable(ruta);
                // Comma is the starting value, so "coma" matches neither branch that acts and goes
                // straight on. Anything else, such as "tab", throws here, before the turn is taken
                // or the file is touched.
                app::Dialecto_csv d = app::Dialecto_csv::Coma;
                if (dialecto == app::Nombre_punto_y_coma) d = app::Dialecto_csv::Punto_y_coma;
                else if (dialecto != "coma")
                    throw Error_valor("dialecto desconocido: " + dialecto + " (coma o punto_y_coma)");
                Cerrojo c(*v.sesion);
                py::gil_scoped_release sin_gil;
                v.sesion->exportar(*v.descriptor, ruta.bytes, d);
            },
            py::arg("ruta"), py::arg("dialecto") = "coma",
            "Como exportar \"RUTA\" [punto_y_coma]: la tendencia como CSV, con el mismo "
            "escritor que el programa; dialecto=\"punto_y_coma\" la escribe para una planilla "
            "en español (separador ; y coma decimal). OSError si no se puede escribir.")
        .def(
            "grafico",
            [](const V& v, const Ruta_py& ruta) {
                Exigir_nombre_aceptable(ruta);
                Cerrojo c(*v.sesion);
                py::gil_scoped_release sin_gil;
                v.sesion->grafico(*v.descriptor, ruta.bytes);
            },
            py::arg("ruta"),
            "Como grafico \"RUTA\": el gráfico como PNG, tal como está dibujado. OSError si no "
            "se puede escribir.")
        .def("controles", [](const V& v) { return Objeto_py<Tipo_controles>{Controles_de(*v.descriptor)}; },
             "Los controles con nombre de la ventana, en el orden de su tabla.")
        .def_property_readonly(
            "lazos",
            [](const V& v) {
                py::dict lazos;
                // l has to be a reference: its address is stored in the Lazo_py, and a copy would
                // die at the end of each pass. The object keeps pointers to the descriptor and its
                // table and holds no session, so no turn is needed here.
                for (const comun::Lazo_control& l : v.descriptor->lazos)
                    lazos[Str_de(l.nombre)] = Lazo_py{v.descriptor, &l};
                return lazos;
            },
            "Los lazos de control de la planta, nombre → simulador.Lazo.")
        .def("__eq__",
             [](const V& a, const V& b) {
                 // Ventana_de makes a new object on each call, so identity would tell apart two
                 // handles to the same window. Two are equal when they share both session and
                 // descriptor; the "nivel" windows of two programs differ by session.
                 return a.sesion == b.sesion && a.descriptor == b.descriptor;
             })
        .def("__hash__",
             [](const V& v) {
                 // Built from the same two pointers that __eq__ compares, so equal windows get
                 // equal hashes and work as dict keys. The session address stays valid as part of
                 // the key because the window itself holds the session. Change both methods
                 // together.
                 return py::hash(py::make_tuple(reinterpret_cast<std::uintptr_t>(v.sesion.get()),
                                                reinterpret_cast<std::uintptr_t>(v.descriptor)));
             })
        .def("__repr__", [](const V& v) {
            // Needed for the active window, which another thread may be changing; the names come
            // from the descriptor.
            Cerrojo c(*v.sesion);
            const bool activa = v.sesion->programa().descriptor_activa() == v.descriptor;
            return "<simulador.Ventana " + std::string(v.descriptor->nombre) + " (" +
                   std::string(v.descriptor->nombre_en_guion) + ")" + (activa ? ", activa" : "") + ">";
        });
}

}  // namespace modulo
