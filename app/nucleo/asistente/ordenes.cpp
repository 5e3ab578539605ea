/*
 * Carries out the tuning commands once their words are parsed, giving back printed text or an
 * error message. Identificar_orden leaves a model in Asistente_guion, Editar_modelo_orden can
 * overwrite its parameters, and Sintonizar_orden starts from whatever model is there, so
 * identification has to come first. Tuning has two paths: a single rule is computed straight from
 * the model, while the verified one tries the candidates from a copy of the program and reports
 * them through Imprimir_verificacion. The live window is typed into only after the chosen path has
 * succeeded, and only if the request asks for it.
 */
#include "app/nucleo/asistente/ordenes.h"

#include <cmath>
#include <memory>

#include "app/nucleo/asistente/identificacion.h"
#include "app/nucleo/asistente/robustez.h"
#include "app/nucleo/asistente/tecleo.h"
#include "app/nucleo/programa/copia.h"
#include "app/nucleo/textos/citas.h"
#include "app/sintonia/cifras.h"

namespace app {
namespace {

// Cuatro cifras significativas: lo que sostiene un ajuste sobre datos con ruido.
std::string Cifras(double x) { return sintonia::Texto_cifras(x, 4); }

// Los índices de respuesta de un candidato que la ventana declara: el
// sobreimpulso en % del cambio de consigna y el asentamiento en s
// ("sin_asentar" si la medición no quedó en la banda).
std::string Texto_respuesta(const Indices_candidato& r) {
    // Each field brings its own leading space, so the result can be appended to a line even when
    // it is empty. An absent settling time prints nothing, while one that is present but not
    // finite prints "sin_asentar".
    std::string texto;
    if (r.sobreimpulso) texto += " sobreimpulso=" + Cifras(*r.sobreimpulso);
    if (r.asentamiento)
        texto += " asentamiento=" + (std::isfinite(*r.asentamiento) ? Cifras(*r.asentamiento)
                                                                    : std::string("sin_asentar"));
    return texto;
}

// r² con cuatro decimales, truncado: un ajuste que no es exacto nunca dice 1.
std::string Texto_r2(double r2) {
    // For 0.99996 the floor of 9999.6 gives 0.9999, where rounding to four figures would print 1.
    const double truncado = std::floor(r2 * 1e4) / 1e4;
    return sintonia::Texto_cifras(truncado, 4);
}

std::string Lazos_de(const comun::Descriptor_ventana& d) {
    std::string lista;
    for (const comun::Lazo_control& l : d.lazos) {
        if (!lista.empty()) lista += ", ";
        lista += l.nombre;
    }
    return lista;
}

// Always returns false, so a caller can set the message and leave in one statement. The message is
// taken by value, which lets callers build it from the current text of error and then overwrite
// that same string.
bool Fallar(std::string mensaje, std::string& error) {
    error = std::move(mensaje);
    return false;
}

}  // namespace

const comun::Lazo_control* Lazo_a_identificar(const comun::Descriptor_ventana& d,
                                              std::optional<std::string_view> nombre,
                                              std::string& error) {
    if (d.lazos.empty()) {
        error = "identificar: " + std::string(d.nombre) + " no tiene lazos";
        return nullptr;
    }
    // Without a name the result points into d.lazos, so it is valid only as long as the descriptor
    // is.
    if (!nombre) return &d.lazos.front();
    const comun::Lazo_control* lazo = comun::Buscar_lazo(d, *nombre);
    if (lazo == nullptr)
        error = "identificar: " + std::string(d.nombre) + " no tiene el lazo " +
                Palabra_para_mensaje(*nombre) + " (sus lazos: " + Lazos_de(d) + ")";
    return lazo;
}

bool Tramo_valido(double desde, double hasta, std::string& error) {
    if (hasta > desde) return true;
    return Fallar("identificar: HASTA debe ser mayor que DESDE", error);
}

bool Identificar_orden(const Programa& programa, const Anotador_lazos* anotador,
                       const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
                       double desde, double hasta, Asistente_guion& memoria,
                       std::string& impreso, std::string& error) {
    // The request holds pointers to d and lazo, and Identificar_lazo passes them on in its result,
    // so both must outlive memoria.ultimo.
    Pedido_identificacion pedido{&d, &lazo, desde, hasta, std::nullopt};
    auto r = Identificar_lazo(programa, anotador, pedido);
    // Leaving here keeps impreso and the previously remembered model as they were: a failed
    // identification does not erase the last good one.
    if (!r) return Fallar("identificar: " + r.mensaje, error);
    const sintonia::Modelo_fopdt& m = r.valor->ajuste.modelo;
    impreso = "modelo " + std::string(lazo.nombre) + " K=" + Cifras(m.K) + " tau=" + Cifras(m.tau) +
              " theta=" + Cifras(m.theta) + " r2=" + Texto_r2(r.valor->ajuste.r2);
    // La desviación estándar de cada parámetro, con dos cifras: lo que se sabe de ella.
    if (const auto& d = r.valor->ajuste.incertidumbre)
        impreso += " dK=" + sintonia::Texto_cifras(d->K, 2) + " dtau=" +
                   sintonia::Texto_cifras(d->tau, 2) + " dtheta=" + sintonia::Texto_cifras(d->theta, 2);
    impreso += "\n";
    // Notices go on lines of their own starting with "#", apart from the "modelo" line with its
    // key=value fields.
    if (!r.valor->advertencia.empty()) impreso += "# " + r.valor->advertencia + "\n";
    if (!r.valor->ajuste.aviso_muestreo.empty())
        impreso += "# " + r.valor->ajuste.aviso_muestreo + "\n";
    // The move has to come last, since m and the notices above are read from *r.valor.
    memoria.ultimo = std::move(*r.valor);
    return true;
}

bool Editar_modelo_orden(Asistente_guion& memoria, double K, double tau, double theta,
                         std::string& impreso, std::string& error) {
    if (!memoria.ultimo)
        return Fallar("modelo: no hay modelo que corregir: identifique antes el lazo con identificar",
                      error);
    // All three values are checked before any is stored, so a refused edit leaves the model whole.
    // The isfinite tests stop NaN and infinity; θ = 0 is accepted, τ = 0 is not.
    if (!(std::isfinite(K) && K != 0.0 && std::isfinite(tau) && tau > 0.0 &&
          std::isfinite(theta) && theta >= 0.0))
        return Fallar("modelo: hace falta K distinta de 0, τ > 0 y θ ≥ 0, en s", error);
    sintonia::Identificacion& a = memoria.ultimo->ajuste;
    a.modelo.K = K;
    a.modelo.tau = tau;
    a.modelo.theta = theta;
    // The stored curve is evaluated again at the sample times, otherwise it would still show the
    // fitted parameters and not the typed ones.
    for (std::size_t k = 0; k < a.curva.size() && k < memoria.ultimo->datos.t.size(); ++k)
        a.curva[k] = a.modelo.Valor(memoria.ultimo->datos.t[k]);
    a.incertidumbre.reset();
    // The notice depends on τ and θ, so the one from the fit no longer applies; the sampling
    // period is still that of the data.
    a.aviso_muestreo = sintonia::Aviso_muestreo(a.modelo, a.periodo);
    impreso = "modelo " + std::string(memoria.ultimo->lazo->nombre) + " K=" + Cifras(K) +
              " tau=" + Cifras(tau) + " theta=" + Cifras(theta) + " a_mano\n";
    if (!a.aviso_muestreo.empty()) impreso += "# " + a.aviso_muestreo + "\n";
    return true;
}

bool Leer_regla_sintonia(std::string_view palabra, Pedido_sintonia& pedido, std::string& error) {
    // Assigned on every call, so a request that is reused does not keep an earlier "verificada".
    // When the word is "verificada", Leer_regla is not called and pedido.regla keeps its value.
    pedido.verificada = palabra == "verificada";
    if (pedido.verificada || Leer_regla(palabra, pedido.regla)) return true;
    return Fallar("sintonizar: regla desconocida: " + Palabra_para_mensaje(palabra) +
                      " (son imc, simc, zn, cohen_coon, amigo y verificada; _pid al final para "
                      "el PID: imc_pid)",
                  error);
}

bool Imprimir_verificacion(const Verificacion& v, const comun::Lazo_control& lazo,
                           const sintonia::Modelo_fopdt& modelo, double periodo,
                           std::vector<std::optional<sintonia::Robustez>>& robustez, std::string& impreso) {
    // Filled before anything can return false, so the caller gets the robustness of every
    // candidate even when the current tuning did not run. The values are appended but read back
    // below as robustez[i], so the vector must arrive empty.
    for (const Candidato& c : v.candidatos)
        robustez.push_back(Robustez_de(c, lazo, modelo, periodo));
    for (std::size_t i = 0; i < v.candidatos.size(); ++i) {
        const Candidato& c = v.candidatos[i];
        // indices runs parallel to candidatos: the same i must name the same candidate in both,
        // and in robustez too.
        const Indices_candidato& r = v.indices[i];
        impreso += "candidato " + c.nombre + " " + Texto_sintonia(c);
        if (r.corrio) {
            impreso += " IAE=" + Cifras(r.iae);
            // A travel that is not finite is left out of the line instead of being printed as a
            // number.
            if (std::isfinite(r.recorrido)) impreso += " recorrido=" + Cifras(r.recorrido);
            impreso += Texto_respuesta(r);
            impreso += r.estable ? " estable=si" : " estable=no";
            impreso += Texto_robustez(robustez[i]);
        } else {
            impreso += " sin_correr";
        }
        impreso += "\n";
    }
    if (!v.indices[v.actual].corrio) return false;
    // With no winner the report falls back to the current tuning, so the lines below describe the
    // one that stays in the loop.
    const std::size_t e = v.elegido.value_or(v.actual);
    const Indices_candidato& r = v.indices[e];
    // La verificada (o la actual) escenario por escenario, junto al IAE de
    // la actual en el mismo.
    for (std::size_t s = 0; s < r.escenarios.size() && s < v.plan.escenarios.size(); ++s) {
        const Indices_escenario& x = r.escenarios[s];
        impreso += "escenario " + std::to_string(s + 1) + " IAE=" + Cifras(x.iae);
        if (std::isfinite(x.recorrido)) impreso += " recorrido=" + Cifras(x.recorrido);
        if (x.sobreimpulso) impreso += " sobreimpulso=" + Cifras(*x.sobreimpulso);
        impreso += " asentamiento=" + (std::isfinite(x.asentamiento) ? Cifras(x.asentamiento)
                                                                    : std::string("sin_asentar"));
        impreso += x.oscilacion ? " oscila=si" : " oscila=no";
        impreso += x.estable ? " estable=si" : " estable=no";
        // The current tuning has its own list of scenarios, so its length is checked separately
        // before indexing it. The loop condition covers only the chosen candidate and the plan.
        if (s < v.indices[v.actual].escenarios.size())
            impreso += " actual_IAE=" + Cifras(v.indices[v.actual].escenarios[s].iae);
        impreso += " # " + v.plan.escenarios[s].nombre + "\n";
    }
    impreso += "# prueba: " + v.plan.protocolo + "\n";
    impreso += "sintonia verificada regla=" + v.candidatos[e].nombre + " " +
               Texto_sintonia(v.candidatos[e]) + " IAE=" + Cifras(r.iae);
    if (std::isfinite(r.recorrido)) impreso += " recorrido=" + Cifras(r.recorrido);
    impreso += Texto_respuesta(r);
    impreso += Texto_robustez(robustez[e]);
    impreso += "\n";
    impreso += "# " + v.conclusion + "\n";
    return true;
}

bool Sintonizar_orden(Programa& programa, const Asistente_guion& memoria,
                      const Pedido_sintonia& pedido, Resultado_sintonia& resultado,
                      std::string& error, const Opciones_barrido& opciones) {
    if (!memoria.ultimo)
        return Fallar("sintonizar: no hay modelo: identifique antes el lazo con identificar", error);
    const Identificacion_lazo& id = *memoria.ultimo;
    // The remembered model can outlast its window, so the window is looked up in the program on
    // each call.
    comun::Ventana* ventana = programa.ventana(*id.ventana);
    if (ventana == nullptr)
        return Fallar("sintonizar: la ventana " + std::string(id.ventana->nombre) +
                          " ya no está cargada",
                      error);
    const comun::Lazo_control& lazo = *id.lazo;
    const sintonia::Modelo_fopdt& modelo = id.ajuste.modelo;

    // The rule path runs no simulation: the candidate and its robustness follow from the model
    // alone, and the function returns before any copy of the program is made.
    if (!pedido.verificada) {
        auto c = Candidato_de_regla(modelo, lazo, pedido.regla, pedido.lambda);
        if (!c) return Fallar("sintonizar: " + c.mensaje, error);
        resultado.robustez = {Robustez_de(*c.valor, lazo, modelo, id.ajuste.periodo)};
        resultado.impreso = "sintonia " + c.valor->nombre + " " + Texto_sintonia(*c.valor) +
                            Texto_robustez(resultado.robustez.front()) + "\n";
        if (pedido.aplicar) Teclear(*ventana, Tecleo_de(*c.valor, lazo));
        resultado.aplicada = pedido.aplicar;
        // Moved last, because the printed text and the typing above still read the candidate.
        resultado.candidato = std::move(*c.valor);
        return true;
    }

    // La partida: una copia del programa en este instante, que nadie toca
    // mientras las variantes copian de ella.
    const std::unique_ptr<Programa> partida =
        Copiar_programa(programa, {.tendencias = false}, error);
    if (partida == nullptr) return Fallar("sintonizar verificada: " + error, error);
    Plan_prueba plan;
    // Planning and verification both start from the copy, so they share one starting state and the
    // live program is not advanced. Only the candidate list is built from the live window.
    if (!Planear_prueba(*partida, *id.ventana, lazo, modelo, pedido.prueba, plan, error))
        return Fallar("sintonizar verificada: " + error, error);
    Verificacion v = Verificar(*partida, *id.ventana, lazo, modelo, {id.ajuste.ruido},
                               Candidatos(modelo, *ventana, lazo), plan, opciones);
    // Checked before printing and typing, so a cancelled verification neither reports its results
    // nor changes the loop.
    if (opciones.avance != nullptr && opciones.avance->cancelar.load())
        return Fallar("sintonizar verificada: cancelada", error);
    // On this failure resultado already holds the candidate lines and their robustness, and the
    // message carries the reason the current tuning did not run.
    if (!Imprimir_verificacion(v, lazo, modelo, id.ajuste.periodo, resultado.robustez, resultado.impreso))
        return Fallar("sintonizar verificada: " + v.indices[v.actual].problema, error);
    const std::size_t e = v.elegido.value_or(v.actual);
    // Typing needs a winner as well as the request. With aplicar set and no winner, nothing is
    // typed, aplicada is false and elegido is the index of the current tuning.
    if (pedido.aplicar && v.elegido) Teclear(*ventana, Tecleo_de(v.candidatos[e], lazo));
    resultado.aplicada = pedido.aplicar && v.elegido.has_value();
    resultado.elegido = e;
    resultado.verificacion = std::move(v);
    return true;
}

}  // namespace app
