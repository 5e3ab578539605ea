// Las órdenes del asistente de sintonía en el guion:
//   identificar [LAZO] DESDE HASTA
//   sintonizar REGLA [LAMBDA] [aplicar]
//   sintonizar verificada [consigna=N] [carga=N] [duracion=N] [aplicar]
//   modelo K TAU THETA
// Ninguna cambia la corrida: leen la tendencia, y la verificación simula
// sobre copias del programa. Solo "aplicar" teclea en los campos del lazo.
#include <cmath>

#include "app/nucleo/asistente/ordenes.h"
#include "app/nucleo/asistente/memoria.h"
#include "app/nucleo/asistente/verificacion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/programa.h"
#include "comun/texto_decimal.h"

namespace app {
namespace {

// Un número decimal sin signo, con punto y sin exponente: "300", "12.5".
bool Leer_decimal(std::string_view palabra, double& x) {
    // An empty word has to be refused here, because the loop below finds no bad character in it
    // and would let it through to the conversion.
    if (palabra.empty() || palabra.front() == '+' || palabra.front() == '-') return false;
    // The filter runs before the conversion so that forms outside the language stop here: "1e5",
    // "inf" and "nan" all contain a character that is neither a digit nor a point.
    for (char c : palabra)
        if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
    const char* const fin = palabra.data() + palabra.size();
    const comun::Decimal_leido r = comun::Leer_decimal(palabra.data(), fin, x);
    // The filter lets "1.2.3" through, so the conversion must also have consumed the word up to
    // its last byte, and the result must be finite. All three conditions are needed before a
    // caller may use x.
    return r.estado == comun::Lectura_decimal::bien && r.fin == fin && std::isfinite(x);
}

// Un decimal con signo opcional: la ganancia del modelo, "-2.5".
bool Leer_decimal_con_signo(std::string_view palabra, double& x) {
    // The minus is removed, the rest goes through the unsigned reader and the result is negated:
    // "-2.5" is read as 2.5 and becomes -2.5. A lone "-" leaves an empty word and "--2" leaves a
    // second sign, and both are refused there.
    const bool negativo = !palabra.empty() && palabra.front() == '-';
    if (negativo) palabra.remove_prefix(1);
    if (!Leer_decimal(palabra, x)) return false;
    if (negativo) x = -x;
    return true;
}

}  // namespace

// Takes the three words and checks that the line ends before converting any of them, so a missing
// or extra argument is reported ahead of a badly written number. K may be negative; TAU and THETA
// go through the unsigned reader.
bool Ejecutor_guion::orden_modelo(Palabras_guion& palabras) {
    std::string_view leidas[3];
    for (std::size_t i = 0; i < 3; ++i)
        if (!leer_palabra(palabras, i == 0 ? "K" : i == 1 ? "TAU" : "THETA", leidas[i])) return false;
    if (!fin_de_linea(palabras)) return false;
    double K = 0.0, tau = 0.0, theta = 0.0;
    if (!Leer_decimal_con_signo(leidas[0], K))
        return fallar("modelo: K no es un número: " + Palabra_para_mensaje(leidas[0]));
    if (!Leer_decimal(leidas[1], tau))
        return fallar("modelo: TAU no es un número de segundos: " + Palabra_para_mensaje(leidas[1]));
    if (!Leer_decimal(leidas[2], theta))
        return fallar("modelo: THETA no es un número de segundos: " + Palabra_para_mensaje(leidas[2]));
    // When only checking, the order ends once its numbers are valid, before the assistant's memory
    // or the output is touched.
    if (solo_comprobar()) return true;
    std::string impreso;
    // The reason for a failure is written straight into error_, so false is returned without going
    // through fallar, and impreso reaches the output just on success.
    if (!Editar_modelo_orden(asistente(), K, tau, theta, impreso, error_)) return false;
    salida_.agregar(impreso);
    return true;
}

// Gives the three orders of this assistant one shared memory, so that a model left by one line can
// be used by a later one. The host's memory takes precedence; otherwise the executor creates its
// own on first use and returns that same object from then on.
Asistente_guion& Ejecutor_guion::asistente() {
    // La memoria del anfitrión, si la lleva, dura más que este ejecutor.
    if (Asistente_guion* compartida = anfitrion_.asistente()) return *compartida;
    if (asistente_ == nullptr) asistente_ = std::make_unique<Asistente_guion>();
    return *asistente_;
}

// LAZO is optional and comes first, so a word's role is known only once all have been counted. The
// words are gathered first and the times are then taken from the end: with "identificar 10 200"
// they are at indices 0 and 1, and with a loop name in front at 1 and 2.
bool Ejecutor_guion::orden_identificar(Palabras_guion& palabras) {
    std::string_view palabras_leidas[3];
    std::size_t cuantas = 0;
    for (;;) {
        switch (palabras.siguiente(palabra_)) {
            // This break leaves just the switch; the one after the switch ends the for. A word
            // that is accepted uses continue to skip that second break and read on.
            case Lectura::Fin: break;
            case Lectura::Error: return fallar(palabras.error());
            case Lectura::Palabra:
                if (palabra_.entre_comillas)
                    return fallar("identificar: se esperaba un lazo o un tiempo, no un texto entre comillas");
                // The count is tested before storing, so a fourth word ends in an error and is
                // never written past the array of three.
                if (cuantas == 3) return fallar("sobra un argumento: " + Palabra_para_mensaje(palabra_.suelta));
                palabras_leidas[cuantas++] = palabra_.suelta;
                continue;
        }
        break;
    }
    if (cuantas < 2) return fallar("identificar: faltan DESDE y HASTA (segundos de la corrida)");
    Programa* programa = anfitrion_.programa();
    const comun::Descriptor_ventana* d =
        programa != nullptr ? programa->descriptor_activa() : nullptr;
    // A missing program and a program without an active descriptor share this exit. Passing it
    // also guarantees that programa is not null when it is dereferenced further down.
    if (d == nullptr) return fallar("identificar: este guion no corre sobre el programa");
    std::optional<std::string_view> nombre_lazo;
    if (cuantas == 3) nombre_lazo = palabras_leidas[0];
    const comun::Lazo_control* lazo = Lazo_a_identificar(*d, nombre_lazo, error_);
    if (lazo == nullptr) return false;
    double desde = 0.0, hasta = 0.0;
    const std::string_view texto_desde = palabras_leidas[cuantas - 2];
    const std::string_view texto_hasta = palabras_leidas[cuantas - 1];
    if (!Leer_decimal(texto_desde, desde))
        return fallar("identificar: DESDE no es un número de segundos: " + Palabra_para_mensaje(texto_desde));
    if (!Leer_decimal(texto_hasta, hasta))
        return fallar("identificar: HASTA no es un número de segundos: " + Palabra_para_mensaje(texto_hasta));
    // The interval is validated before the check-only exit, so a wrong pair of times is also
    // reported when the script is just being checked.
    if (!Tramo_valido(desde, hasta, error_)) return false;
    if (solo_comprobar()) return true;

    std::string impreso;
    if (!Identificar_orden(*programa, anfitrion_.anotador(), *d, *lazo, desde, hasta, asistente(),
                           impreso, error_))
        return false;
    salida_.agregar(impreso);
    return true;
}

// The rule decides the grammar of the rest of the line: "verificada" takes key=value pairs, while
// the others take at most one LAMBDA. Everything read is gathered in pedido, and nothing is
// computed until the whole line has been accepted.
bool Ejecutor_guion::orden_sintonizar(Palabras_guion& palabras) {
    std::string_view regla_texto;
    if (!leer_palabra(palabras, "la regla (imc, simc, zn, cohen_coon, amigo, verificada)", regla_texto))
        return false;
    Pedido_sintonia pedido;
    if (!Leer_regla_sintonia(regla_texto, pedido, error_)) return false;
    const bool verificada = pedido.verificada;
    // A reference into pedido: the steps and the duration stored through it below travel with the
    // request to Sintonizar_orden.
    Prueba_estandar& prueba = pedido.prueba;
    for (;;) {
        switch (palabras.siguiente(palabra_)) {
            case Lectura::Fin: break;
            case Lectura::Error: return fallar(palabras.error());
            case Lectura::Palabra: {
                if (palabra_.entre_comillas) return fallar("sobra un texto entre comillas");
                const std::string_view p = palabra_.suelta;
                // Once "aplicar" has been read, it must be the last word; even a second "aplicar"
                // is refused.
                if (pedido.aplicar) return fallar("sobra un argumento: " + Palabra_para_mensaje(p));
                if (p == "aplicar") {
                    pedido.aplicar = true;
                    continue;
                }
                double x = 0.0;
                if (verificada) {
                    const std::size_t igual = p.find('=');
                    const std::string_view clave = p.substr(0, igual);
                    // The npos test goes first so that the value is not cut out when there is no
                    // equals sign. For "carga=5", igual is 5, clave is "carga" and the value is
                    // "5"; "carga=-5" fails because the reader takes no sign.
                    if (igual == std::string_view::npos || !Leer_decimal(p.substr(igual + 1), x) ||
                        (clave != "consigna" && clave != "carga" && clave != "duracion"))
                        return fallar("sintonizar verificada: se esperaba consigna=N, carga=N, "
                                      "duracion=N o aplicar, no " + Palabra_para_mensaje(p));
                    if (clave == "consigna") prueba.escalon_consigna = x;
                    if (clave == "carga") prueba.escalon_carga = x;
                    if (clave == "duracion") prueba.duracion = x;
                    // Antes de cualquier cuenta: una duración enorme no cabe
                    // en los milisegundos del reloj ni en un entero de tics.
                    std::string motivo;
                    // The whole test is checked after each pair, so the message can quote the word
                    // just read. A repeated key overwrites the earlier value.
                    if (!Prueba_en_rango(prueba, motivo))
                        return fallar("sintonizar verificada: " + Palabra_para_mensaje(p) +
                                      " fuera de rango: " + motivo);
                    continue;
                }
                // LAMBDA is accepted once and must be above zero: "0" is a valid decimal but is
                // refused by the last condition.
                if (pedido.lambda || !Leer_decimal(p, x) || !(x > 0.0))
                    return fallar("sintonizar: se esperaba LAMBDA (segundos, mayor que 0) o aplicar, no " +
                                  Palabra_para_mensaje(p));
                pedido.lambda = x;
                continue;
            }
        }
        break;
    }
    // The program is asked for after this exit, so a line can be checked without one.
    if (solo_comprobar()) return true;
    Programa* programa = anfitrion_.programa();
    if (programa == nullptr) return fallar("sintonizar: este guion no corre sobre el programa");
    Resultado_sintonia resultado;
    const bool bien = Sintonizar_orden(*programa, asistente(), pedido, resultado, error_);
    // Una verificación que no pudo correr la actual ya imprimió sus candidatos.
    salida_.agregar(resultado.impreso);
    return bien;
}

}  // namespace app
