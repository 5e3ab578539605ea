// La identificación de un primer orden con tiempo muerto y las reglas de
// sintonía de app/sintonia, sobre datos de Python (arrays de numpy o listas):
// simulador.identificar → simulador.Modelo, simulador.sintonizar →
// simulador.Sintonia. Nada de esto toca una ventana: recibe copias.
#include <pybind11/numpy.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/sintonia/campos.h"
#include "app/sintonia/cifras.h"
#include "app/sintonia/identificacion.h"
#include "app/sintonia/reglas.h"
#include "python/conversiones.h"
#include "python/enlaces.h"
#include "python/errores.h"
#include "python/objetos.h"
#include "python/textos.h"

namespace py = pybind11;

namespace modulo {
namespace {

// Turns Python arguments into the inputs of app/sintonia, runs the calculation and wraps the
// answer for Python. Identificar copies the series and thresholds, fits, and returns a Modelo_py;
// Sintonizar takes that model or a hand-made one, settles the controller action through
// Accion_y_lazo, applies the rule and converts the PID to controller fields. This struct keeps the
// result of those steps, so the properties read stored values instead of tuning again; lazo stays
// empty when only the action was given. Unusable arguments end as Error_valor or py::type_error,
// while a refusal by the calculation ends as Rechazo with a short code.
struct Sintonia_py {
    sintonia::Sintonia sintonia;
    sintonia::Accion accion;
    sintonia::Sintonia_campos campos;
    std::optional<Lazo_py> lazo;
};

// Three overloads share this name and the enum type picks one, so each Rechazo below is built the
// same way whichever step refused. The text reaches Python as the motivo attribute of
// simulador.Rechazo; scripts can compare against it, so changing a spelling here changes what they
// see.
const char* Nombre_motivo(sintonia::Motivo_rechazo m) {
    using M = sintonia::Motivo_rechazo;
    switch (m) {
        case M::datos_invalidos: return "datos_invalidos";
        case M::sin_escalon: return "sin_escalon";
        case M::varios_escalones: return "varios_escalones";
        case M::corto: return "corto";
        case M::sin_asentar: return "sin_asentar";
        case M::ruidoso: return "ruidoso";
    }
    // Reached only if m holds a value outside the cases above. The switch has no default, which
    // lets a compiler that checks enum switches point out a newly added reason without a name.
    return "";
}

const char* Nombre_motivo(sintonia::Motivo_regla m) {
    using M = sintonia::Motivo_regla;
    switch (m) {
        case M::modelo_invalido: return "modelo_invalido";
        case M::sin_tiempo_muerto: return "sin_tiempo_muerto";
        case M::lambda_invalida: return "lambda_invalida";
        case M::sin_pid: return "sin_pid";
    }
    return "";
}

// A two-way choice: whatever is not signo is reported as sin_valor, so a third enumerator would
// silently take that name until it gets its own branch.
const char* Nombre_motivo(sintonia::Motivo_campos m) {
    return m == sintonia::Motivo_campos::signo ? "signo" : "sin_valor";
}

// These are the same two words that Accion_y_lazo accepts as input, so the accion property of a
// Sintonia can be passed back to sintonizar as it is.
const char* Nombre_accion(sintonia::Accion a) {
    return a == sintonia::Accion::inversa ? "inversa" : "directa";
}

// Los umbrales de la identificación, por su nombre en Python.
struct Umbral {
    const char* nombre;
    // Each row of the table sets exactly one of these two member pointers, and that choice gives
    // the threshold its type. Readers test real first and otherwise follow cuenta without checking
    // it, so a row with both null would dereference a null member pointer.
    double sintonia::Umbrales::*real = nullptr;
    std::size_t sintonia::Umbrales::*cuenta = nullptr;
};
// The single list of thresholds known to Python: it builds simulador.UMBRALES, resolves the keys
// of the umbrales argument and fills the list of valid names in the error. A new field of Umbrales
// stays out of reach from Python until it has a row here.
constexpr Umbral Umbrales_con_nombre[] = {
    {"escalon_minimo", &sintonia::Umbrales::escalon_minimo, nullptr},
    {"muestras_antes", nullptr, &sintonia::Umbrales::muestras_antes},
    {"muestras_despues", nullptr, &sintonia::Umbrales::muestras_despues},
    {"constantes_de_tiempo", &sintonia::Umbrales::constantes_de_tiempo, nullptr},
    {"fraccion_cola", &sintonia::Umbrales::fraccion_cola, nullptr},
    {"muestras_cola", nullptr, &sintonia::Umbrales::muestras_cola},
    {"deriva_cola", &sintonia::Umbrales::deriva_cola, nullptr},
    {"senal_ruido_minima", &sintonia::Umbrales::senal_ruido_minima, nullptr},
    {"r2_minimo", &sintonia::Umbrales::r2_minimo, nullptr},
};

// Walks the table and reads each field through its member pointer, so reals arrive in Python as
// float and counts as int. The result is a new dict with no link back to u.
py::dict Umbrales_a_python(const sintonia::Umbrales& u) {
    py::dict d;
    for (const Umbral& x : Umbrales_con_nombre) {
        if (x.real != nullptr) d[x.nombre] = u.*x.real;
        else d[x.nombre] = u.*x.cuenta;
    }
    return d;
}

sintonia::Umbrales Umbrales_de_python(const py::handle& objeto) {
    // Starts from the default values, so the dict only needs the thresholds to change. With
    // {"r2_minimo": 0.9} that field becomes 0.9 and the other eight keep their defaults; None or
    // an empty dict leaves them all as they are.
    sintonia::Umbrales u;
    if (objeto.is_none()) return u;
    if (!PyDict_Check(objeto.ptr())) throw py::type_error("umbrales debe ser un dict (nombre → valor)");
    // The borrow takes one more reference to the caller's dict and does not copy it; the type
    // check just above is what makes this unchecked cast valid.
    for (auto [clave, valor] : py::reinterpret_borrow<py::dict>(objeto)) {
        const std::string nombre = Texto_de(clave, "el nombre de un umbral");
        const Umbral* x = nullptr;
        for (const Umbral& candidato : Umbrales_con_nombre)
            if (nombre == candidato.nombre) x = &candidato;
        // An unknown key is an error rather than being skipped, since a misspelt threshold would
        // otherwise leave the default in force without notice. The message lists the valid names
        // from the same table.
        if (x == nullptr) {
            std::string validos;
            for (const Umbral& candidato : Umbrales_con_nombre)
                validos += (validos.empty() ? "" : ", ") + std::string(candidato.nombre);
            throw Error_valor("umbral desconocido: " + nombre + " (valen " + validos + ")");
        }
        const std::string que = "el umbral " + nombre;
        // The arrow binds tighter than .*, so this reads as u.*(x->real): take the member pointer
        // from the row, then apply it to u. Counts go through an integer conversion limited to 0
        // and above before the cast to size_t, because a negative number would wrap to a huge one.
        if (x->real != nullptr) u.*x->real = Real_de(valor, que.c_str());
        else u.*x->cuenta = std::size_t(Entero_de(valor, que.c_str()).entre(que.c_str(), 0, INT64_MAX));
    }
    return u;
}

// Una serie de Python (array, lista...) como vector de doubles de una dimensión.
std::vector<double> Serie(const py::handle& objeto, const char* que) {
    // Converts whatever numpy can turn into doubles, such as a list or an int array, and copies
    // only if the type or layout differ. On failure ensure clears the Python error and gives an
    // empty handle, hence the explicit type_error below. The c_style flag guarantees contiguous
    // elements, which the pointer range in the return relies on even for a slice like a[::2].
    auto a = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(objeto);
    if (!a) throw py::type_error(std::string(que) + " debe ser una secuencia de números");
    if (a.ndim() != 1) throw Error_valor(std::string(que) + " debe tener una dimensión");
    // Copies the numbers out of the array, so the result owns its memory and no longer depends on
    // any Python object. Identificar needs that to work without the GIL.
    return std::vector<double>(a.data(), a.data() + a.size());
}

Modelo_py Identificar(const py::handle& t, const py::handle& pv, const py::handle& op,
                      const py::handle& escalon, const py::handle& umbrales) {
    sintonia::Serie_escalon serie;
    serie.t = Serie(t, "t");
    serie.pv = Serie(pv, "pv");
    // With None the op series stays empty.
    if (!op.is_none()) serie.op = Serie(op, "op");
    sintonia::Opciones_identificacion opciones;
    opciones.umbrales = Umbrales_de_python(umbrales);
    if (!escalon.is_none()) {
        // The order of these tests matters: py::len runs only once the object is known to be a
        // sequence, as it would raise its own error on a plain number. Strings are ruled out by
        // name because a text such as "ab" is also a sequence of length two.
        if (!PySequence_Check(escalon.ptr()) || PyUnicode_Check(escalon.ptr()) || py::len(escalon) != 2)
            throw py::type_error("escalon debe ser un par (instante, tamaño), no " +
                                 std::string(py::str(py::type::handle_of(escalon).attr("__name__"))));
        const py::sequence marca = py::reinterpret_borrow<py::sequence>(escalon);
        const double instante = Real_de(marca[0], "el instante del escalón");
        const double tamano = Real_de(marca[1], "el tamaño del escalón");
        // Real_de can yield a NaN or an infinity coming from Python, and neither can place or size
        // a step, so both numbers are checked before the mark is stored.
        if (!std::isfinite(instante) || !std::isfinite(tamano))
            throw Error_valor("escalon: el instante y el tamaño deben ser números finitos");
        opciones.marcado = sintonia::Escalon_marcado{instante, tamano};
    }
    // Declared outside the block so that the result outlives the stretch without the GIL.
    sintonia::Identificacion_o_motivo r;
    {
        // From here to the end of the block no Python object may be touched, since other Python
        // threads can run. It holds because serie and opciones contain only C++ copies made
        // beforehand.
        py::gil_scoped_release sin_gil;  // el ajuste de GSL puede tardar milisegundos
        r = sintonia::Identificar(serie, opciones);
    }
    if (!r) throw Rechazo(r.mensaje, Nombre_motivo(r.motivo));
    // Braced initialisers are evaluated left to right, so the model is copied out before r.valor
    // is moved into ajuste. Swapping the two members of Modelo_py would read the model after the
    // move.
    Modelo_py m{r.valor->modelo, std::move(r.valor)};
    return m;
}

// La acción del controlador: la dada, la del lazo, o las dos si coinciden.
std::pair<sintonia::Accion, std::optional<Lazo_py>> Accion_y_lazo(const py::handle& accion,
                                                                  const py::handle& ventana,
                                                                  const py::handle& lazo) {
    // Stays empty when the action comes alone, and the campos property of the resulting Sintonia
    // is then None.
    std::optional<Lazo_py> del_lazo;
    if (!lazo.is_none()) {
        // A Lazo object already carries its descriptor, so the window is neither needed nor looked
        // at in this branch; only a loop given by name has to be searched for in a window.
        if (py::isinstance<Lazo_py>(lazo)) {
            del_lazo = py::cast<Lazo_py>(lazo);
        } else {
            if (ventana.is_none() || !py::isinstance<Ventana_py>(ventana))
                throw Error_valor("lazo por su nombre necesita la ventana: ventana=p.ventana(...)");
            const Ventana_py v = py::cast<Ventana_py>(ventana);
            const std::string nombre = Texto_de(lazo, "lazo");
            const comun::Lazo_control* l = comun::Buscar_lazo(*v.descriptor, nombre);
            // The name is not in this window's descriptor, so the message lists the loops it does
            // have, joined with commas.
            if (l == nullptr) {
                std::string hay;
                for (const comun::Lazo_control& x : v.descriptor->lazos)
                    hay += (hay.empty() ? "" : ", ") + std::string(x.nombre);
                throw Error_valor(std::string(v.descriptor->nombre) + " no tiene el lazo " + nombre +
                                  " (tiene " + hay + ")");
            }
            del_lazo = Lazo_py{v.descriptor, l};
        }
    } else if (!ventana.is_none()) {
        // A window alone does not say which loop is meant, so it is refused even when accion is
        // also given, instead of being ignored.
        throw Error_valor("con la ventana hace falta el nombre del lazo: lazo=\"...\"");
    }
    std::optional<sintonia::Accion> dada;
    if (!accion.is_none()) {
        const std::string a = Texto_de(accion, "accion");
        if (a == "inversa") dada = sintonia::Accion::inversa;
        else if (a == "directa") dada = sintonia::Accion::directa;
        else throw Error_valor("acción desconocida: " + a + " (inversa o directa)");
    }
    // Translates the action from the descriptor's enum to the one of app/sintonia. They are
    // separate types, so the match is written out here.
    std::optional<sintonia::Accion> de_lazo;
    if (del_lazo)
        de_lazo = del_lazo->lazo->accion == comun::Accion_control::Inversa ? sintonia::Accion::inversa
                                                                          : sintonia::Accion::directa;
    // When both sources are given they must agree. For instance, accion="directa" with a loop of
    // inverse action raises an error instead of letting one of them win, since the action decides
    // the conversion to fields in A_campos.
    if (dada && de_lazo && *dada != *de_lazo)
        throw Error_valor("el lazo " + std::string(del_lazo->lazo->nombre) + " es de acción " +
                          Nombre_accion(*de_lazo) + ", no " + Nombre_accion(*dada));
    if (!dada && !de_lazo)
        throw Error_valor("falta la acción del controlador: accion=\"inversa\" o \"directa\", o "
                          "el lazo (ventana=..., lazo=\"...\")");
    // After the checks above at least one of the two is set, and if both are they are equal, so
    // the order of preference does not change the result.
    return {dada ? *dada : *de_lazo, del_lazo};
}

Sintonia_py Sintonizar(const Modelo_py& modelo, const std::string& regla, const std::string& forma,
                       const py::handle& lam, const py::handle& accion, const py::handle& ventana,
                       const py::handle& lazo) {
    std::optional<sintonia::Regla> r;
    std::string reglas;
    // Goes through every rule even after a match because the same pass gathers the names for the
    // error message. The spelling must match exactly, capitals included.
    for (sintonia::Regla x : sintonia::Todas_las_reglas) {
        if (sintonia::Nombre(x) == regla) r = x;
        reglas += (reglas.empty() ? "" : ", ") + std::string(sintonia::Nombre(x));
    }
    if (!r) throw Error_valor("regla desconocida: " + regla + " (valen " + reglas + ")");
    sintonia::Forma f;
    if (forma == "pi") f = sintonia::Forma::pi;
    else if (forma == "pid") f = sintonia::Forma::pid;
    else throw Error_valor("forma desconocida: " + forma + " (pi o pid)");
    std::optional<double> lambda;
    // An empty lambda is passed on as such, leaving the rule to decide what its absence means.
    if (!lam.is_none()) lambda = Real_de(lam, "lambda_");
    // Resolved before any calculation, so a wrong action or loop is reported as an argument error
    // and not hidden behind a Rechazo from the rule.
    const auto [a, l] = Accion_y_lazo(accion, ventana, lazo);

    // Two steps can refuse, each with its own reason type: the rule itself, and then the
    // conversion of its PID to the fields of a controller with action a. The second needs the
    // value of the first, so its check cannot be moved down.
    const sintonia::Sintonia_o_motivo s = sintonia::Sintonizar(modelo.modelo, *r, f, lambda);
    if (!s) throw Rechazo(s.mensaje, Nombre_motivo(s.motivo));
    const sintonia::Campos_o_motivo c = sintonia::A_campos(s.valor->pid, a);
    if (!c) throw Rechazo(c.mensaje, Nombre_motivo(c.motivo));
    return Sintonia_py{*s.valor, a, *c.valor, l};
}

py::object Valor_modelo(const Modelo_py& m, const py::handle& t) {
    // Un instante suelto (int, float o un escalar de numpy); lo demás, una serie.
    if (!PySequence_Check(t.ptr()) && !py::isinstance<py::array>(t))
        return py::float_(m.modelo.Valor(Real_de(t, "t")));
    auto a = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(t);
    if (!a) throw py::type_error("t debe ser un número o una secuencia de números");
    // The result takes the shape of the input, with no limit on dimensions, unlike Serie. Both
    // arrays are contiguous in C order, so one flat index pairs them: for a 2x3 input, i = 4 is
    // row 1, column 1 in both.
    py::array_t<double> y(a.request().shape);
    const double* desde = a.data();
    double* hacia = y.mutable_data();
    for (py::ssize_t i = 0; i < a.size(); ++i) hacia[i] = m.modelo.Valor(desde[i]);
    return y;
}

std::string Cifras(double x) { return sintonia::Texto_cifras(x); }

std::string Repr_modelo(const Modelo_py& m) {
    std::string texto = "<simulador.Modelo K=" + Cifras(m.modelo.K) + " %/%, tau=" +
                        Cifras(m.modelo.tau) + " s, theta=" + Cifras(m.modelo.theta) + " s";
    // A model made by hand has no ajuste, so its text ends at theta.
    if (m.ajuste) texto += ", r2=" + Cifras(m.ajuste->r2);
    return texto + ">";
}

std::string Repr_sintonia(const Sintonia_py& s) {
    std::string texto = "<simulador.Sintonia " + std::string(sintonia::Nombre(s.sintonia.regla)) +
                        (s.sintonia.forma == sintonia::Forma::pi ? " pi" : " pid");
    // Shown only when the rule left a lambda in the result.
    if (s.sintonia.lambda) texto += ", lambda_=" + Cifras(*s.sintonia.lambda) + " s";
    texto += ", acción " + std::string(Nombre_accion(s.accion)) + ": Kc " +
             s.campos.ganancia.texto + ", TI " + s.campos.tiempo_integral.texto + " min, TD " +
             s.campos.tiempo_derivativo.texto + " min>";
    return texto;
}

// Un dato que solo tiene un modelo ajustado, o None.
template <class F>
py::object Del_ajuste(const Modelo_py& m, F dato) {
    // Returns before calling dato, so the property lambdas that use this helper can take a
    // reference to the fit without checking for it themselves.
    if (!m.ajuste) return py::none();
    return dato(*m.ajuste);
}

}  // namespace

void Enlazar_sintonia(py::module_& m) {
    // A snapshot of the defaults for consulting and copying. Umbrales_de_python starts from a
    // fresh Umbrales and not from this dict, so editing simulador.UMBRALES changes nothing unless
    // it is passed as umbrales=.
    m.attr("UMBRALES") = Umbrales_a_python(sintonia::Umbrales{});
    py::list reglas;
    for (sintonia::Regla x : sintonia::Todas_las_reglas) reglas.append(std::string(sintonia::Nombre(x)));
    m.attr("REGLAS") = py::tuple(reglas);

    using M = Modelo_py;
    py::class_<Modelo_py>(
        m, "Modelo",
        "Modelo de primer orden con tiempo muerto de la respuesta a un escalón de la salida: "
        "y(t) = base para t < t0 + theta; base + K·ΔU·(1 − exp(−(t − t0 − theta)/tau)) después. "
        "K en % de la medición por % de salida (con signo), tau y theta en s. Lo da "
        "identificar() o se arma a mano: Modelo(K=-2, tau=100, theta=20).")
        .def(py::init([](Real_py K, Real_py tau, Real_py theta, Real_py base, Real_py instante_escalon,
                         Real_py tamano_escalon) {
                 // The inner braces fill Modelo_fopdt by position, so they must follow the order
                 // of its fields. The empty last pair leaves ajuste without a value, which is why
                 // r2, curva and the rest give None for a hand-made model.
                 return Modelo_py{{K.valor, tau.valor, theta.valor, base.valor, instante_escalon.valor,
                                   tamano_escalon.valor},
                                  {}};
             }),
             py::kw_only(), py::arg("K"), py::arg("tau"), py::arg("theta"), py::arg("base") = 0.0,
             py::arg("instante_escalon") = 0.0, py::arg("tamano_escalon") = 0.0,
             "Un modelo a mano: K en % / %, tau y theta en s; base, instante_escalon y "
             "tamano_escalon, los del escalón (0 por omisión).")
        .def_property_readonly("K", [](const M& x) { return x.modelo.K; }, "Ganancia, % / %.")
        .def_property_readonly("tau", [](const M& x) { return x.modelo.tau; },
                               "Constante de tiempo, s.")
        .def_property_readonly("theta", [](const M& x) { return x.modelo.theta; },
                               "Tiempo muerto, s.")
        .def_property_readonly("base", [](const M& x) { return x.modelo.base; },
                               "La medición antes del escalón, %.")
        .def_property_readonly("instante_escalon", [](const M& x) { return x.modelo.instante_escalon; },
                               "t0: el instante del escalón, s.")
        .def_property_readonly("tamano_escalon", [](const M& x) { return x.modelo.tamano_escalon; },
                               "ΔU: el tamaño del escalón, % de salida.")
        .def_property_readonly(
            "r2", [](const M& x) { return Del_ajuste(x, [](auto& a) { return py::float_(a.r2); }); },
            "Fracción de la variación de la medición que explica el modelo (None si no se ajustó).")
        .def_property_readonly(
            "ruido", [](const M& x) { return Del_ajuste(x, [](auto& a) { return py::float_(a.ruido); }); },
            "Desviación estándar del residuo, % (None si no se ajustó).")
        .def_property_readonly(
            "senal_ruido",
            [](const M& x) { return Del_ajuste(x, [](auto& a) { return py::float_(a.senal_ruido); }); },
            "|K·ΔU| / ruido (None si no se ajustó).")
        .def_property_readonly(
            "curva",
            [](const M& x) {
                return Del_ajuste(x, [](auto& a) {
                    // Allocates a new numpy array and copies the curve into it, so Python can
                    // change it or keep it after the Modelo is gone. Each read of the property
                    // makes another copy; a loop should store it once.
                    py::array_t<double> c(static_cast<py::ssize_t>(a.curva.size()));
                    std::copy(a.curva.begin(), a.curva.end(), c.mutable_data());
                    return py::object(std::move(c));
                });
            },
            "El modelo en cada instante de los datos, para dibujarlo (None si no se ajustó).")
        .def_property_readonly(
            "arranque",
            [](const M& x) {
                // The starting estimate is wrapped as a Modelo without a fit, so valor works on it
                // while its own r2 and arranque are None.
                return Del_ajuste(x, [](auto& a) { return py::cast(Modelo_py{a.arranque, {}}); });
            },
            "La estimación por áreas de la que partió el ajuste (None si no se ajustó).")
        .def_property_readonly(
            "indice_escalon",
            [](const M& x) {
                return Del_ajuste(x, [](auto& a) { return py::int_(a.escalon.indice); });
            },
            "La primera muestra con la salida nueva (None si no se ajustó).")
        .def("valor",
             [](const M& x, const Objeto_py<Tipo_instantes>& t) {
                 return Objeto_py<Tipo_valor_modelo>{Valor_modelo(x, t.valor)};
             },
             py::arg("t"),
             "La medición que predice el modelo en t (un número o un array de instantes, s).")
        .def("__repr__", &Repr_modelo);

    m.def(
        "identificar",
        [](const Objeto_py<Tipo_serie>& t, const Objeto_py<Tipo_serie>& pv,
           const Objeto_py<Tipo_serie_o_nada>& op, const Objeto_py<Tipo_par_o_nada>& escalon,
           const Objeto_py<Tipo_umbrales>& umbrales) {
            return Identificar(t.valor, pv.valor, op.valor, escalon.valor, umbrales.valor);
        },
        py::arg("t"), py::arg("pv"), py::arg("op") = py::none(), py::kw_only(),
        py::arg("escalon") = py::none(), py::arg("umbrales") = py::none(),
        "Ajusta un modelo de primer orden con tiempo muerto a una prueba escalón en lazo abierto "
        "(" SIMULADOR_DOCUMENTOS "/sintonia.md). t en s, creciente; pv la medición en % de su rango; op la salida "
        "del controlador en %, donde se busca el escalón. escalon=(instante, tamaño) lo marca "
        "a mano y op no se mira. umbrales: diccionario con los que se quieran cambiar de "
        "simulador.UMBRALES. Devuelve un Modelo con su calidad; si los datos no sirven "
        "levanta simulador.Rechazo con el motivo.");

    using S = Sintonia_py;
    // No constructor is bound, so Python obtains a Sintonia only through functions that return
    // one, and its properties have no setters.
    py::class_<Sintonia_py>(
        m, "Sintonia",
        "Una sintonía ya convertida a los campos del controlador: Kc, TI y TD exactos (Kc "
        "positiva en % / %, TI y TD en min) y los textos a teclear, con tres cifras.")
        .def_property_readonly("regla", [](const S& s) { return std::string(sintonia::Nombre(s.sintonia.regla)); })
        .def_property_readonly("forma", [](const S& s) {
            return s.sintonia.forma == sintonia::Forma::pi ? "pi" : "pid";
        })
        .def_property_readonly(
            "lambda_",
            [](const S& s) { return s.sintonia.lambda ? py::object(py::float_(*s.sintonia.lambda)) : py::none(); },
            "La λ usada (s), si la regla la usa: la dada o la de omisión.")
        .def_property_readonly(
            "lam",
            [](const S& s) {
                // The warning comes first: where warnings are turned into errors, Avisar_obsoleto
                // throws and the value is not returned.
                Avisar_obsoleto("Sintonia.lam se llama ahora Sintonia.lambda_");
                return s.sintonia.lambda ? py::object(py::float_(*s.sintonia.lambda)) : py::none();
            },
            "Obsoleto: el nombre de antes de lambda_.")
        .def_property_readonly("accion", [](const S& s) { return Nombre_accion(s.accion); })
        .def_property_readonly("Kc", [](const S& s) { return s.campos.ganancia.exacto; },
                               "Ganancia del campo, % / %, exacta.")
        .def_property_readonly("TI", [](const S& s) { return s.campos.tiempo_integral.exacto; },
                               "Tiempo integral del campo, min, exacto.")
        .def_property_readonly("TD", [](const S& s) { return s.campos.tiempo_derivativo.exacto; },
                               "Tiempo derivativo del campo, min, exacto (0 en un PI).")
        .def_property_readonly("Kc_texto", [](const S& s) { return s.campos.ganancia.texto; },
                               "El texto a teclear en la ganancia.")
        .def_property_readonly("TI_texto", [](const S& s) { return s.campos.tiempo_integral.texto; })
        .def_property_readonly("TD_texto", [](const S& s) { return s.campos.tiempo_derivativo.texto; })
        .def_property_readonly("Kc_ideal", [](const S& s) { return s.sintonia.pid.Kc; },
                               "Kc de la regla en la forma ideal, con el signo de K.")
        .def_property_readonly("TI_s", [](const S& s) { return s.sintonia.pid.TI; },
                               "TI de la regla, s.")
        .def_property_readonly("TD_s", [](const S& s) { return s.sintonia.pid.TD; },
                               "TD de la regla, s.")
        .def_property_readonly(
            "campos",
            [](const S& s) -> py::object {
                // The keys are the control names that the loop declares for its three parameters,
                // so they exist only if sintonizar received a loop. A new dict is built on each
                // read, and changing it does not alter the Sintonia.
                if (!s.lazo) return py::none();
                py::dict d;
                d[Str_de(s.lazo->lazo->kc)] = s.campos.ganancia.texto;
                d[Str_de(s.lazo->lazo->ti)] = s.campos.tiempo_integral.texto;
                d[Str_de(s.lazo->lazo->td)] = s.campos.tiempo_derivativo.texto;
                return d;
            },
            "Con el lazo: campo → texto a teclear (for c, t in s.campos.items(): "
            "v.escribir(c, t)); None sin lazo.")
        .def("__repr__", &Repr_sintonia);

    m.def(
        "sintonizar",
        [](const Modelo_py& modelo, const std::string& regla, const std::string& forma,
           const Objeto_py<Tipo_real_o_nada>& lambda_, const Objeto_py<Tipo_texto_o_nada>& accion,
           const Objeto_py<Tipo_ventana>& ventana, const Objeto_py<Tipo_lazo>& lazo,
           const Objeto_py<Tipo_real_o_nada>& lam) {
            // Merges the current name and the old one into a single value. Giving both is an error
            // even if the numbers are equal, and that is checked before the warning; lam alone
            // warns and takes the place of lambda_.
            py::object lambda = lambda_.valor;
            if (!lam.valor.is_none()) {
                if (!lambda.is_none()) throw py::type_error("sintonizar: lambda_ y lam son la misma opción: dé solo lambda_");
                Avisar_obsoleto("sintonizar(lam=...) se llama ahora sintonizar(lambda_=...), como Ventana.sintonizar");
                lambda = lam.valor;
            }
            return Sintonizar(modelo, regla, forma, lambda, accion.valor, ventana.valor, lazo.valor);
        },
        py::arg("modelo"), py::arg("regla"), py::arg("forma") = "pi", py::arg("lambda_") = py::none(),
        py::arg("accion") = py::none(), py::kw_only(), py::arg("ventana") = py::none(),
        py::arg("lazo") = py::none(), py::arg("lam") = py::none(),
        "Aplica una regla (simulador.REGLAS: imc, simc, zn, cohen_coon, amigo) en forma \"pi\" o "
        "\"pid\" al modelo y convierte el PID a los campos de un controlador de acción "
        "\"inversa\" (nivel) o \"directa\" (pH). lam es la λ de IMC y SIMC, s (None: la de "
        "omisión; lam=, el nombre de antes, vale todavía pero está obsoleto). La acción se da con accion= o se toma del lazo: ventana=v, lazo=\"nivel\" "
        "(o lazo=v.lazos[\"nivel\"]). Si la regla o el signo no valen, simulador.Rechazo.");
}

}  // namespace modulo
