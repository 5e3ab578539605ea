// Las órdenes del asistente de sintonía en el guion:
//   identificar [LAZO] DESDE HASTA
//   sintonizar REGLA [LAMBDA] [aplicar]
//   sintonizar verificada [consigna=N] [carga=N] [duracion=N] [aplicar]
// Ninguna cambia la corrida: leen la tendencia, y la verificación simula
// sobre copias del programa. Solo "aplicar" teclea en los campos del lazo.
#include <charconv>
#include <cmath>

#include "app/nucleo/asistente_candidatos.h"
#include "app/nucleo/asistente_verificacion.h"
#include "app/nucleo/copia_programa.h"
#include "app/nucleo/guion_asistente.h"
#include "app/nucleo/guion_ejecutor.h"
#include "app/nucleo/programa.h"
#include "app/sintonia/cifras.h"

namespace app {
namespace {

// Cuatro cifras significativas: lo que sostiene un ajuste sobre datos con ruido.
std::string Cifras(double x) { return sintonia::Texto_cifras(x, 4); }

// Los índices de respuesta de un candidato que la ventana declara: el
// sobreimpulso en % del cambio de consigna y el asentamiento en s
// ("sin_asentar" si la medición no quedó en la banda).
std::string Texto_respuesta(const Indices_candidato& r) {
    // Indices that are absent add nothing, and each one present brings its own leading space, so
    // the result can be appended directly to a line.
    std::string texto;
    if (r.sobreimpulso) texto += " sobreimpulso=" + Cifras(*r.sobreimpulso);
    if (r.asentamiento)
        texto += " asentamiento=" + (std::isfinite(*r.asentamiento) ? Cifras(*r.asentamiento)
                                                                    : std::string("sin_asentar"));
    return texto;
}

// r² con cuatro decimales, truncado: un ajuste que no es exacto nunca dice 1.
std::string Texto_r2(double r2) {
    // Rounding to four figures would turn 0.99996 into 1. Here 9999.6 is cut to 9999, which gives
    // 0.9999.
    const double truncado = std::floor(r2 * 1e4) / 1e4;
    return sintonia::Texto_cifras(truncado, 4);
}

// Un número decimal sin signo, con punto y sin exponente: "300", "12.5".
bool Leer_decimal(std::string_view palabra, double& x) {
    if (palabra.empty() || palabra.front() == '+' || palabra.front() == '-') return false;
    // from_chars accepts exponents, "inf" and "nan" in its default format, so those spellings have
    // to be filtered out before calling it.
    for (char c : palabra)
        if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
    const auto r = std::from_chars(palabra.data(), palabra.data() + palabra.size(), x);
    // For "1.2.3" from_chars succeeds but stops at the second point, so the end pointer must be
    // compared too. A lone "." and a value out of range are caught by the error code.
    return r.ec == std::errc() && r.ptr == palabra.data() + palabra.size() && std::isfinite(x);
}

// Joins the loop names with commas for the error message, so that whoever wrote the script can see
// which names are accepted.
std::string Lazos_de(const comun::Descriptor_ventana& d) {
    std::string lista;
    for (const comun::Lazo_control& l : d.lazos) {
        if (!lista.empty()) lista += ", ";
        lista += l.nombre;
    }
    return lista;
}

}  // namespace

// The memory is created the first time something is stored in it. Until then asistente_ stays
// null, a state that orden_sintonizar tests for.
Asistente_guion& Ejecutor_guion::asistente() {
    if (asistente_ == nullptr) asistente_ = std::make_unique<Asistente_guion>();
    return *asistente_;
}

// Gathers up to three words, resolves the loop and the interval, fits a model and remembers it for
// sintonizar. As LAZO is optional and comes first, the two times are counted from the end: indices
// 0 and 1 with two words, 1 and 2 with three.
bool Ejecutor_guion::orden_identificar(Palabras_guion& palabras) {
    std::string_view palabras_leidas[3];
    std::size_t cuantas = 0;
    for (;;) {
        switch (palabras.siguiente(palabra_)) {
            case Lectura::Fin: break;
            case Lectura::Error: return fallar(palabras.error());
            case Lectura::Palabra:
                if (palabra_.entre_comillas)
                    return fallar("identificar: se esperaba un lazo o un tiempo, no un texto entre comillas");
                // Tested before storing, so that a fourth word does not write beyond the array.
                if (cuantas == 3) return fallar("sobra un argumento: " + Palabra_para_mensaje(palabra_.suelta));
                palabras_leidas[cuantas++] = palabra_.suelta;
                continue;
        }
        // Reached only from the Fin case, whose break leaves just the switch; an accepted word has
        // already gone back to the top with continue.
        break;
    }
    if (cuantas < 2) return fallar("identificar: faltan DESDE y HASTA (segundos de la corrida)");
    Programa* programa = anfitrion_.programa();
    const comun::Descriptor_ventana* d =
        programa != nullptr ? programa->descriptor_activa() : nullptr;
    // Covers both a missing program and one without an active descriptor, so programa can be
    // dereferenced after this point.
    if (d == nullptr) return fallar("identificar: este guion no corre sobre el programa");
    if (d->lazos.empty()) return fallar("identificar: " + std::string(d->nombre) + " no tiene lazos");
    // Without LAZO the first declared loop is used. The check for an empty list just above is what
    // makes front() valid.
    const comun::Lazo_control* lazo = &d->lazos.front();
    if (cuantas == 3) {
        lazo = comun::Buscar_lazo(*d, palabras_leidas[0]);
        if (lazo == nullptr)
            return fallar("identificar: " + std::string(d->nombre) + " no tiene el lazo " +
                          Palabra_para_mensaje(palabras_leidas[0]) + " (sus lazos: " + Lazos_de(*d) +
                          ")");
    }
    double desde = 0.0, hasta = 0.0;
    const std::string_view texto_desde = palabras_leidas[cuantas - 2];
    const std::string_view texto_hasta = palabras_leidas[cuantas - 1];
    if (!Leer_decimal(texto_desde, desde))
        return fallar("identificar: DESDE no es un número de segundos: " + Palabra_para_mensaje(texto_desde));
    if (!Leer_decimal(texto_hasta, hasta))
        return fallar("identificar: HASTA no es un número de segundos: " + Palabra_para_mensaje(texto_hasta));
    // An empty interval is refused as well: with 100 and 100 the comparison is false and the order
    // fails. This runs even when only checking.
    if (!(hasta > desde)) return fallar("identificar: HASTA debe ser mayor que DESDE");
    if (solo_comprobar()) return true;

    Pedido_identificacion pedido{d, lazo, desde, hasta, std::nullopt};
    auto r = Identificar_lazo(*programa, anfitrion_.anotador(), pedido);
    // A failed fit leaves before the memory is touched, so the model from an earlier identificar
    // remains available.
    if (!r) return fallar("identificar: " + r.mensaje);
    const sintonia::Modelo_fopdt& m = r.valor->ajuste.modelo;
    std::string linea = "modelo " + std::string(lazo->nombre) + " K=" + Cifras(m.K) +
                        " tau=" + Cifras(m.tau) + " theta=" + Cifras(m.theta) +
                        " r2=" + Texto_r2(r.valor->ajuste.r2) + "\n";
    salida_.agregar(linea);
    if (!r.valor->advertencia.empty()) salida_.agregar("# " + r.valor->advertencia + "\n");
    // The result is moved out last, because m refers inside it and the warning is read from it;
    // moving it earlier would leave the lines above reading an emptied object.
    asistente().ultimo = std::move(*r.valor);
    return true;
}

// Reads the whole line first and then follows one of two paths: a rule computes one candidate from
// the remembered model, while "verificada" simulates several on copies and reports each. Both need
// a model from an earlier identificar, and neither types into the window unless "aplicar" was
// given.
bool Ejecutor_guion::orden_sintonizar(Palabras_guion& palabras) {
    std::string_view regla_texto;
    if (!leer_palabra(palabras, "la regla (imc, simc, zn, cohen_coon, amigo, verificada)", regla_texto))
        return false;
    // "verificada" is not a tuning rule, so it must be recognised before Leer_regla, which would
    // otherwise be asked to read it.
    const bool verificada = regla_texto == "verificada";
    Regla_y_forma regla;
    if (!verificada && !Leer_regla(regla_texto, regla))
        return fallar("sintonizar: regla desconocida: " + Palabra_para_mensaje(regla_texto) +
                      " (son imc, simc, zn, cohen_coon, amigo y verificada; _pid al final para el PID: imc_pid)");
    std::optional<double> lambda;
    bool aplicar = false;
    Prueba_estandar prueba;
    for (;;) {
        switch (palabras.siguiente(palabra_)) {
            case Lectura::Fin: break;
            case Lectura::Error: return fallar(palabras.error());
            case Lectura::Palabra: {
                if (palabra_.entre_comillas) return fallar("sobra un texto entre comillas");
                const std::string_view p = palabra_.suelta;
                // "aplicar" closes the line: any word after it is an error.
                if (aplicar) return fallar("sobra un argumento: " + Palabra_para_mensaje(p));
                if (p == "aplicar") {
                    aplicar = true;
                    continue;
                }
                double x = 0.0;
                if (verificada) {
                    const std::size_t igual = p.find('=');
                    const std::string_view clave = p.substr(0, igual);
                    // The npos test comes first so that substr is not called with a meaningless
                    // position. With "duracion=600", clave is "duracion" and x becomes 600; an
                    // unknown key or an unreadable value gives the same message.
                    if (igual == std::string_view::npos || !Leer_decimal(p.substr(igual + 1), x) ||
                        (clave != "consigna" && clave != "carga" && clave != "duracion"))
                        return fallar("sintonizar verificada: se esperaba consigna=N, carga=N, "
                                      "duracion=N o aplicar, no " + Palabra_para_mensaje(p));
                    if (clave == "consigna") prueba.escalon_consigna = x;
                    if (clave == "carga") prueba.escalon_carga = x;
                    if (clave == "duracion") prueba.duracion = x;
                    continue;
                }
                // A second LAMBDA, a word that is not a number and a zero all end here, because
                // the value must be positive and given once.
                if (lambda || !Leer_decimal(p, x) || !(x > 0.0))
                    return fallar("sintonizar: se esperaba LAMBDA (segundos, mayor que 0) o aplicar, no " +
                                  Palabra_para_mensaje(p));
                lambda = x;
                continue;
            }
        }
        break;
    }
    if (solo_comprobar()) return true;
    Programa* programa = anfitrion_.programa();
    if (programa == nullptr) return fallar("sintonizar: este guion no corre sobre el programa");
    // The pointer is tested directly instead of calling asistente(), which would create an empty
    // memory just to find no model in it.
    if (asistente_ == nullptr || !asistente_->ultimo)
        return fallar("sintonizar: no hay modelo: identifique antes el lazo con identificar");
    const Identificacion_lazo& id = *asistente_->ultimo;
    // The window is looked up again from the stored descriptor, because it may have been unloaded
    // since the model was identified.
    comun::Ventana* ventana = programa->ventana(*id.ventana);
    if (ventana == nullptr)
        return fallar("sintonizar: la ventana " + std::string(id.ventana->nombre) + " ya no está cargada");
    const comun::Lazo_control& lazo = *id.lazo;
    const sintonia::Modelo_fopdt& modelo = id.ajuste.modelo;

    // A plain rule needs no simulation: the candidate is computed from the model, printed, typed
    // if requested, and the order ends here.
    if (!verificada) {
        auto c = Candidato_de_regla(modelo, lazo, regla, lambda);
        if (!c) return fallar("sintonizar: " + c.mensaje);
        salida_.agregar("sintonia " + c.valor->nombre + " " + Texto_sintonia(*c.valor) + "\n");
        if (aplicar) Teclear(*ventana, Tecleo_de(*c.valor, lazo));
        return true;
    }

    // La partida: una copia del programa en este instante, que nadie toca
    // mientras las variantes copian de ella.
    std::string error;
    const std::unique_ptr<Programa> partida = Copiar_programa(*programa, {.tendencias = false}, error);
    if (partida == nullptr) return fallar("sintonizar verificada: " + error);
    Plan_prueba plan;
    // The plan is made on the copy, the same starting state that the candidates are simulated
    // from, and must succeed before Verificar can use it.
    if (!Planear_prueba(*partida, *id.ventana, lazo, modelo, prueba, plan, error))
        return fallar("sintonizar verificada: " + error);
    Opciones_barrido opciones;
    opciones.avance = nullptr;
    const Verificacion v = Verificar(*partida, *id.ventana, lazo, modelo, {id.ajuste.ruido},
                                     Candidatos(modelo, *ventana, lazo), plan, opciones);
    for (std::size_t i = 0; i < v.candidatos.size(); ++i) {
        const Candidato& c = v.candidatos[i];
        // indices runs parallel to candidatos: position i in both describes the same candidate,
        // and v.actual and v.elegido are positions in them too.
        const Indices_candidato& r = v.indices[i];
        std::string linea = "candidato " + c.nombre + " " + Texto_sintonia(c);
        if (r.corrio) {
            linea += " IAE=" + Cifras(r.iae);
            // The travel is left out when it is not finite, while IAE is printed for each
            // candidate that ran.
            if (std::isfinite(r.recorrido)) linea += " recorrido=" + Cifras(r.recorrido);
            linea += Texto_respuesta(r);
            linea += r.estable ? " estable=si" : " estable=no";
        } else {
            linea += " sin_correr";
        }
        salida_.agregar(linea + "\n");
    }
    // This check comes after the loop so that the candidates' lines are already in the output when
    // the order fails because v.actual did not run.
    if (!v.indices[v.actual].corrio)
        return fallar("sintonizar verificada: " + v.indices[v.actual].problema);
    // With no chosen candidate, the summary line describes v.actual instead.
    const std::size_t e = v.elegido.value_or(v.actual);
    const Indices_candidato& r = v.indices[e];
    std::string linea = "sintonia verificada regla=" + v.candidatos[e].nombre + " " +
                        Texto_sintonia(v.candidatos[e]) + " IAE=" + Cifras(r.iae);
    if (std::isfinite(r.recorrido)) linea += " recorrido=" + Cifras(r.recorrido);
    linea += Texto_respuesta(r);
    salida_.agregar(linea + "\n");
    salida_.agregar("# " + v.conclusion + "\n");
    // Testing v.elegido matters because e may be the fallback: when nothing was chosen, "aplicar"
    // leaves the fields as they are.
    if (aplicar && v.elegido) Teclear(*ventana, Tecleo_de(v.candidatos[e], lazo));
    return true;
}

}  // namespace app
