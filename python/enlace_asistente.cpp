// Las órdenes del asistente de sintonía sobre una ventana del programa:
// Ventana.identificar(desde, hasta, lazo=None) es "identificar [LAZO] DESDE
// HASTA" y Ventana.sintonizar(regla, ...) es "sintonizar REGLA [LAMBDA]
// [aplicar]" o "sintonizar verificada ...", con las mismas cuentas, los
// mismos textos y los mismos mensajes (app/nucleo/asistente/ordenes.h). El
// último modelo identificado es del Programa: lo recuerdan tanto estas
// llamadas como las líneas de Programa.correr(). Las cuentas corren sin el
// GIL (la verificación simula cada candidata en su copia del programa).
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/nucleo/asistente/ordenes.h"
#include "comun/numeros.h"
#include "python/conversiones.h"
#include "python/enlaces.h"
#include "python/errores.h"
#include "python/objetos.h"
#include "python/resultados.h"
#include "python/textos.h"
#include "python/vigia_teclado.h"

namespace py = pybind11;

namespace modulo {
namespace {

// Tests presence and not value, so a stored 0.0 comes out as 0.0 and only an empty optional
// becomes None.
py::object Opcional(const std::optional<double>& x) {
    return x ? py::object(py::float_(*x)) : py::none();
}

// Copies the values into a new numpy array that owns its memory, so the result stays valid after
// the C++ vector is gone. It creates a Python object and therefore needs the GIL.
py::array_t<double> Arreglo(const std::vector<double>& v) {
    py::array_t<double> a(static_cast<py::ssize_t>(v.size()));
    std::copy(v.begin(), v.end(), a.mutable_data());
    return a;
}

// Un número de segundos de Python como los que acepta la orden (decimal, sin
// signo): finito y no negativo; si no, el mensaje de la orden con que.
double Segundos(py::handle objeto, const std::string& que, bool positivo = false) {
    const double x = Real_de(objeto, "el número de segundos");
    // signbit also catches -0.0, which a comparison with zero would let through. Plain 0.0 is
    // accepted unless positivo is set, and NaN and infinities fail the first test.
    if (!std::isfinite(x) || std::signbit(x) || (positivo && !(x > 0.0)))
        throw Error_valor(que + ": " + std::string(py::str(objeto)));
    return x;
}

// Flattens the fit and its data into one dict, whose keys are the same for every identification
// because absent values are stored as None. The loop pointer in id must be valid, as its name is
// read without a test.
py::object Identificacion_de(const app::Identificacion_lazo& id, const std::string& impreso) {
    const sintonia::Identificacion& a = id.ajuste;
    py::dict d;
    d["lazo"] = Str_de(id.lazo->nombre);
    d["K"] = a.modelo.K;
    d["tau"] = a.modelo.tau;
    d["theta"] = a.modelo.theta;
    d["r2"] = a.r2;
    d["ruido"] = a.ruido;
    d["periodo"] = a.periodo;
    // The uncertainties come as a group: either all three are given in a nested dict or the key
    // holds None.
    if (a.incertidumbre) {
        py::dict u;
        u["K"] = a.incertidumbre->K;
        u["tau"] = a.incertidumbre->tau;
        u["theta"] = a.incertidumbre->theta;
        d["incertidumbre"] = u;
    } else {
        d["incertidumbre"] = py::none();
    }
    // An empty text means there is no warning, and Python gets None for it. Both branches are
    // wrapped in py::object because the conditional needs a single type.
    d["aviso_muestreo"] = a.aviso_muestreo.empty() ? py::object(py::none()) : py::object(Str_de(a.aviso_muestreo));
    d["modelo"] = Modelo_py{a.modelo, a};
    d["advertencia"] = id.advertencia.empty() ? py::object(py::none()) : py::object(Str_de(id.advertencia));
    d["ganancia_inicio"] = Opcional(id.ganancia_inicio);
    d["ganancia_final"] = Opcional(id.ganancia_final);
    d["pv_desde"] = id.pv_desde;
    d["pv_hasta"] = id.pv_hasta;
    d["op_antes"] = id.op_antes;
    d["op_despues"] = id.op_despues;
    d["origen"] = Str_de(id.datos.origen);
    d["t"] = Arreglo(id.datos.t);
    d["pv"] = Arreglo(id.datos.pv);
    d["op"] = Arreglo(id.datos.op);
    d["salida"] = Str_de(impreso);
    return Resultado("Identificacion", d);
}

// Un candidato: su regla, λ y los textos que se teclean en Kc, TI y TD, y
// campo → texto en el lazo.
py::dict Candidato_de(const app::Candidato& c, const comun::Lazo_control& lazo) {
    py::dict d;
    d["regla"] = Str_de(c.nombre);
    d["titulo"] = Str_de(c.titulo);
    // Two things can be absent here, the tuning itself and the lambda inside it, and both give
    // None. The key ends in an underscore because lambda is a reserved word in Python.
    d["lambda_"] = c.sintonia ? Opcional(c.sintonia->lambda) : py::none();
    d["Kc"] = Str_de(c.kc);
    d["TI"] = Str_de(c.ti);
    d["TD"] = Str_de(c.td);
    py::dict campos;
    // Only the steps that write a text into a control are kept; other kinds of step are skipped.
    // Since the control name is the key, a second text for the same control would replace the
    // first.
    for (const app::Tecleo& t : app::Tecleo_de(c, lazo))
        if (t.tipo == app::Tecleo::Tipo::Escribir) campos[Str_de(t.control)] = Str_de(t.texto);
    d["campos"] = campos;
    return d;
}

// Los índices de una candidata en su copia; None los que no hay (todos si
// no corrió).
void Agregar_indices(py::dict& d, const app::Indices_candidato& r) {
    d["corrio"] = r.corrio;
    d["problema"] = r.corrio ? py::object(py::none()) : py::object(Str_de(r.problema));
    // The seven keys are filled with None before the early return, so a candidate that did not run
    // has the same keys as one that did.
    for (const char* k : {"IAE", "recorrido", "sobreimpulso", "asentamiento", "estable", "inestable",
                          "respuesta"})
        d[k] = py::none();
    if (!r.corrio) return;
    d["IAE"] = r.iae;
    // A travel that is not finite becomes None, unlike the settling time below, where infinity is
    // kept because it carries a meaning.
    d["recorrido"] = std::isfinite(r.recorrido) ? py::object(py::float_(r.recorrido)) : py::none();
    d["sobreimpulso"] = Opcional(r.sobreimpulso);
    d["asentamiento"] = Opcional(r.asentamiento);  // inf: no se asentó
    d["estable"] = r.estable;
    d["inestable"] = Str_de(r.inestable);
    py::dict respuesta;
    respuesta["t"] = Arreglo(r.t);
    respuesta["pv"] = Arreglo(r.pv);
    respuesta["sp"] = Arreglo(r.sp);
    respuesta["op"] = Arreglo(r.op);
    d["respuesta"] = respuesta;
}

// La robustez sobre el modelo: márgenes, Ms y si el lazo del modelo es
// estable; None si no se calcula (los infinitos quedan como float inf).
py::object Robustez_de(const std::optional<sintonia::Robustez>& r) {
    if (!r) return py::none();
    py::dict d;
    d["MG"] = r->margen_ganancia;
    d["MF"] = r->margen_fase;
    d["Ms"] = r->Ms;
    // There are three outcomes: True, False, and None when stability was not determined.
    d["estable"] = r->estable ? py::object(py::bool_(*r->estable)) : py::object(py::none());
    d["poco_robusta"] = sintonia::Poco_robusta(*r);
    return d;
}

// The robustness list may be shorter than the list of candidates, so an index past its end gives
// None instead of reading out of bounds.
py::object Robustez_en(const app::Resultado_sintonia& r, std::size_t i) {
    return i < r.robustez.size() ? Robustez_de(r.robustez[i]) : py::object(py::none());
}

// Builds the same Python class from two kinds of result. With a single rule, r.candidato is set
// and its robustness is at index 0. Otherwise r.verificacion must be set, and the fields of the
// candidate at r.elegido go at the top level, with the whole list under candidatos.
py::object Sintonia_de(const app::Resultado_sintonia& r, const comun::Lazo_control& lazo) {
    if (r.candidato) {
        py::dict d = Candidato_de(*r.candidato, lazo);
        d["robustez"] = Robustez_en(r, 0);
        d["aplicada"] = r.aplicada;
        d["salida"] = Str_de(r.impreso);
        return Resultado("ResultadoSintonia", d);
    }
    const app::Verificacion& v = *r.verificacion;
    py::dict d = Candidato_de(v.candidatos[r.elegido], lazo);
    // indices runs parallel to candidatos, so one position serves both, here and in the loop
    // below; r.elegido must be a valid position in the two.
    Agregar_indices(d, v.indices[r.elegido]);
    d["robustez"] = Robustez_en(r, r.elegido);
    // r.elegido selects the candidate described at the top level in any case; this flag tells
    // whether the verification itself made a choice.
    d["elegida"] = v.elegido.has_value();
    d["conclusion"] = Str_de(v.conclusion);
    py::list candidatos;
    // The candidate shown at the top level is not left out, so it appears again here in its own
    // position.
    for (std::size_t i = 0; i < v.candidatos.size(); ++i) {
        py::dict c = Candidato_de(v.candidatos[i], lazo);
        Agregar_indices(c, v.indices[i]);
        c["robustez"] = Robustez_en(r, i);
        candidatos.append(Resultado("Candidata", c));
    }
    d["candidatos"] = candidatos;
    d["aplicada"] = r.aplicada;
    d["salida"] = Str_de(r.impreso);
    return Resultado("ResultadoSintonia", d);
}

// Checks the arguments in full before the session is touched, so a bad combination changes
// nothing. It reads Python objects and must run with the GIL held.
app::Pedido_sintonia Pedido_de(const std::string& regla, py::handle lambda, bool aplicar,
                               py::handle consigna, py::handle carga, py::handle duracion) {
    app::Pedido_sintonia pedido;
    std::string error;
    // This goes first because it sets pedido.verificada, which decides below which of the optional
    // arguments are allowed.
    if (!app::Leer_regla_sintonia(regla, pedido, error)) throw Error_valor(error);
    pedido.aplicar = aplicar;
    const bool con_prueba = !consigna.is_none() || !carga.is_none() || !duracion.is_none();
    if (pedido.verificada) {
        if (!lambda.is_none())
            throw Error_valor("sintonizar verificada: no lleva LAMBDA (prueba cada regla con la "
                              "suya): consigna=, carga= o duracion=");
        // An argument left as None keeps the value pedido already has. One that is given goes
        // through Segundos, so 0 is accepted and a negative step is refused.
        if (!consigna.is_none())
            pedido.prueba.escalon_consigna = Segundos(consigna, "sintonizar verificada: consigna no es un número");
        if (!carga.is_none())
            pedido.prueba.escalon_carga = Segundos(carga, "sintonizar verificada: carga no es un número");
        if (!duracion.is_none())
            pedido.prueba.duracion = Segundos(duracion, "sintonizar verificada: duracion no es un número de segundos");
    } else {
        // The test arguments are refused rather than ignored, so a caller who forgot to ask for
        // "verificada" finds out at once.
        if (con_prueba)
            throw Error_valor("sintonizar: consigna=, carga= y duracion= son de la prueba de "
                              "sintonizar verificada");
        if (!lambda.is_none())
            pedido.lambda = Segundos(lambda, "sintonizar: LAMBDA no es un número de segundos mayor que 0",
                                     /*positivo=*/true);
    }
    return pedido;
}

}  // namespace

void Enlazar_asistente(py::module_& m) {
    // Reopens the class already registered in the module to add two methods to it. Ventana must
    // therefore be bound before this function is called, or the attribute lookup throws.
    auto ventana = py::reinterpret_borrow<py::class_<Ventana_py>>(m.attr("Ventana"));
    using V = Ventana_py;
    ventana
        .def(
            "identificar",
            [](const V& v, const Objeto_py<Tipo_real>& desde, const Objeto_py<Tipo_real>& hasta,
               const Objeto_py<Tipo_texto_o_nada>& lazo) {
                // The arguments are converted while the GIL is held and before c is created, so a
                // bad one is reported without waiting for the session.
                const double d = Segundos(desde.valor, "identificar: DESDE no es un número de segundos");
                const double h = Segundos(hasta.valor, "identificar: HASTA no es un número de segundos");
                std::optional<std::string> nombre;
                // With None, nombre stays empty and the order picks the window's first loop.
                if (!lazo.valor.is_none()) nombre = Texto_de(lazo.valor, "el lazo");
                // c is declared outside the inner block so that it outlives the computation: id is
                // a pointer, and what it points to is still being read while the Python result is
                // built.
                Cerrojo c(*v.sesion);
                std::string impreso;
                const app::Identificacion_lazo* id = nullptr;
                {
                    // No Python object may be touched inside this block. The GIL comes back at its
                    // closing brace, also when an exception leaves it, in time for
                    // Identificacion_de to create its objects.
                    py::gil_scoped_release sin_gil;  // el ajuste puede tardar milisegundos
                    id = &v.sesion->identificar(*v.descriptor, nombre, d, h, impreso);
                }
                return Objeto_py<Tipo_identificacion>{Identificacion_de(*id, impreso)};
            },
            py::arg("desde"), py::arg("hasta"), py::arg("lazo") = py::none(),
            "Como identificar [LAZO] DESDE HASTA: ajusta un primer orden con tiempo muerto a la "
            "prueba escalón de la corrida en curso entre desde y hasta (s de la tendencia), en "
            "el lazo dado o en el primero de la ventana. Devuelve una simulador.Identificacion: K (% / %), tau y "
            "theta (s) y r2 exactos, el modelo (simulador.Modelo), advertencia (la de un pH o "
            "un proceso no lineal en el tramo, o None), las ganancias locales, los datos "
            "ajustados (t, pv, op) y salida (lo que imprime la orden). El modelo queda como el "
            "último del programa, del que parte sintonizar. ValueError con el mensaje de la "
            "orden si no se puede.")
        .def(
            "sintonizar",
            [](const V& v, const std::string& regla, const Objeto_py<Tipo_real_o_nada>& lambda,
               bool aplicar, const Objeto_py<Tipo_real_o_nada>& consigna,
               const Objeto_py<Tipo_real_o_nada>& carga, const Objeto_py<Tipo_real_o_nada>& duracion) {
                const app::Pedido_sintonia pedido = Pedido_de(regla, lambda.valor, aplicar, consigna.valor,
                                                              carga.valor, duracion.valor);
                Cerrojo c(*v.sesion);
                app::Resultado_sintonia r;
                // Created while the GIL is still held, and outside the try so that the handler can
                // ask it whether the keyboard interrupted the run.
                Vigia_teclado vigia;
                try {
                    py::gil_scoped_release sin_gil;  // la verificación simula cada candidata
                    r = v.sesion->sintonizar(*v.descriptor, pedido, vigia.opciones_barrido());
                } catch (const Error_valor&) {
                    // By now sin_gil has been destroyed and the GIL is held again, as raising a
                    // Python exception requires. If there was no interruption, the original error
                    // goes on to the caller unchanged.
                    vigia.levantar_si_hubo();  // cancelada por Ctrl+C: KeyboardInterrupt
                    throw;
                }
                // sintonizar parte siempre del último modelo identificado: si
                // volvió sin error, lo hay.
                const app::Identificacion_lazo* modelo = v.sesion->ultimo_modelo();
                if (modelo == nullptr) throw std::logic_error("sintonizar volvió sin un modelo identificado");
                // The loop comes from the identified model, because the names of the controls in
                // campos depend on it. The result is built before c is released.
                return Objeto_py<Tipo_resultado_sintonia>{Sintonia_de(r, *modelo->lazo)};
            },
            py::arg("regla"), py::arg("lambda_") = py::none(), py::arg("aplicar") = false,
            py::kw_only(), py::arg("consigna") = py::none(), py::arg("carga") = py::none(),
            py::arg("duracion") = py::none(),
            "Como sintonizar REGLA [LAMBDA] [aplicar] sobre el último modelo que identificó "
            "esta ventana: regla imc, simc, zn, cohen_coon o amigo (_pid al final para el PID) "
            "o \"verificada\" (con consigna=, carga= y duracion= de la prueba). Devuelve un "
            "simulador.ResultadoSintonia con regla, lambda_, Kc, TI y TD (los textos que se teclean), campos (campo → "
            "texto) y salida (lo que imprime la orden); la verificada, además, los índices de "
            "la elegida (IAE, recorrido, sobreimpulso, asentamiento, estable), elegida, "
            "conclusion y candidatos. aplicar=True los teclea en el lazo. ValueError con el "
            "mensaje de la orden (sin modelo, regla desconocida...).");
}

}  // namespace modulo
