/*
 * Runs an open-loop step test on a control loop: plans the keystrokes, types them, follows the
 * response and delimits the data for identification. empezar calls Planear_escalon, notes the time
 * of the last sample and only then types. From there avance can be polled: it rereads the samples
 * and applies Asentada, changing nothing in the test. pedido_identificacion uses the same stored
 * request and start time, so it makes sense only after a successful empezar.
 */
#include "app/nucleo/asistente/escalon.h"

#include <algorithm>
#include <cmath>

#include "app/sintonia/cifras.h"
#include "comun/controles.h"

namespace app {
namespace {

// El esclavo de un maestro de cascada: el lazo cuyo automático es el manual
// del maestro; nullptr si el lazo no es maestro de nadie.
const comun::Lazo_control* Esclavo_de(const comun::Descriptor_ventana& d,
                                      const comun::Lazo_control& lazo) {
    // Empty mode names are skipped, otherwise two loops without that mode would match each other.
    // The pointer returned refers to an element of d.lazos.
    for (const comun::Lazo_control& otro : d.lazos)
        if (&otro != &lazo && !otro.modos.automatico.empty() &&
            otro.modos.automatico == lazo.modos.manual)
            return &otro;
    return nullptr;
}

std::string T(double x) { return sintonia::Texto_cifras(x, 4); }

// El tiempo de la última fila de la tendencia del lazo, o 0.
double Ahora_en_tendencia(const Programa& programa, const comun::Descriptor_ventana& d,
                          const comun::Lazo_control& lazo, const Anotador_lazos* anotador) {
    // The limits of ±1e300 take in the whole run; Leer_datos_lazo returning true guarantees at
    // least one sample for back().
    Datos_lazo datos;
    std::string motivo;
    if (!Leer_datos_lazo(programa, d, lazo, anotador, -1e300, 1e300, datos, motivo)) return 0.0;
    return datos.t.back();
}

// Averages the half-open range from desde up to but not including hasta; an empty range gives 0
// instead of dividing by zero.
double Promedio(const std::vector<double>& x, std::size_t desde, std::size_t hasta) {
    double s = 0.0;
    for (std::size_t i = desde; i < hasta; ++i) s += x[i];
    return hasta > desde ? s / double(hasta - desde) : 0.0;
}

}  // namespace

// Only plans: nothing is typed here. The list is meant for use only on true, since a failure in
// the slave's range leaves the manual mode keystroke already in it.
bool Planear_escalon(const Programa& programa, const Pedido_escalon& pedido,
                     std::vector<Tecleo>& tecleos, double& op_antes, double& op_despues,
                     std::string& motivo) {
    tecleos.clear();
    const comun::Descriptor_ventana& d = *pedido.ventana;
    const comun::Lazo_control& lazo = *pedido.lazo;
    const comun::Ventana* v = programa.ventana(d);
    if (v == nullptr) {
        motivo = "la ventana " + std::string(d.titulo_menu) + " no está cargada";
        return false;
    }
    if (lazo.modos.manual.empty()) {
        motivo = "el lazo " + std::string(lazo.titulo) + " no tiene modo manual";
        return false;
    }
    const comun::Campo* op = v->campo_si_hay(lazo.op);
    if (op == nullptr || !std::isfinite(op->numero())) {
        motivo = "la salida del lazo (" + comun::Rotulo_de_campo(d, lazo.op) + ") no tiene un número";
        return false;
    }
    op_antes = op->numero();
    op_despues = op_antes + pedido.tamano;
    // A step of 10 from 40 gives 50 and passes; a step of 5 from 98 gives 103 and is refused. The
    // negated form also refuses a NaN size.
    if (!(op_despues >= 0.0 && op_despues <= 100.0)) {
        motivo = "la salida está en " + T(op_antes) + " %: un escalón de " + T(pedido.tamano) +
                 " % la saca de 0 a 100 %; elija otro tamaño o el signo contrario";
        return false;
    }
    // The mode change goes first in the list, ahead of the value that depends on it.
    tecleos.push_back(Tecleo::Elegir(std::string(lazo.modos.manual)));
    if (const comun::Lazo_control* esclavo = Esclavo_de(d, lazo)) {
        Escala_pv escala;
        // A master's output acts through the slave's set point, which is typed in the units of the
        // slave's PV. With a slave range of 0 to 20, an output of 50 % is typed as 10.
        if (!Leer_escala(*v, *esclavo, escala, motivo)) return false;
        tecleos.push_back(
            Tecleo::Escribir(std::string(esclavo->sp), T(escala.de_porcentaje(op_despues))));
    } else {
        tecleos.push_back(Tecleo::Escribir(std::string(lazo.op), T(op_despues)));
    }
    return true;
}

bool Prueba_escalon::empezar(Programa& programa, const Anotador_lazos* anotador,
                             const Pedido_escalon& pedido, std::string& motivo) {
    std::vector<Tecleo> tecleos;
    double antes = 0.0, despues = 0.0;
    if (!Planear_escalon(programa, pedido, tecleos, antes, despues, motivo)) return false;
    // Taken before typing, so it is the time of the last sample without the step; it is 0 when
    // there are no samples yet.
    instante_ = Ahora_en_tendencia(programa, *pedido.ventana, *pedido.lazo, anotador);
    Teclear(*programa.ventana(*pedido.ventana), tecleos);
    // Stored only once the step has been typed, so a failed start leaves the previous request as
    // it was. Its window and loop pointers must remain valid while the test is followed.
    pedido_ = pedido;
    return true;
}

// Decides whether the PV has settled after t0 by three tests: enough samples, a nearly flat second
// half, and a duration long enough against the speed of the response.
bool Asentada(const Datos_lazo& datos, double t0) {
    // k ends as the count of samples before t0: those below k form the baseline and the rest the
    // response.
    std::size_t k = 0;
    while (k < datos.t.size() && datos.t[k] < t0) ++k;
    const std::size_t n = datos.t.size();
    // Without a baseline there is no change to measure, and fewer than 40 response samples are too
    // few to judge.
    if (k == 0 || n - k < 40) return false;
    const double base = Promedio(datos.pv, 0, k);
    // The final level is the mean of the last quarter of the response: with 40 samples, the last
    // 10.
    const double ultimo = Promedio(datos.pv, n - (n - k) / 4, n);
    const double cambio = std::fabs(ultimo - base);
    // La pendiente de la segunda mitad de la respuesta, por mínimos cuadrados:
    // el ruido se promedia, y una respuesta que todavía sube la tiene.
    const std::size_t desde = k + (n - k) / 2;
    const double mt = Promedio(datos.t, desde, n), my = Promedio(datos.pv, desde, n);
    double stt = 0.0, sty = 0.0;
    for (std::size_t i = desde; i < n; ++i) {
        stt += (datos.t[i] - mt) * (datos.t[i] - mt);
        sty += (datos.t[i] - mt) * (datos.pv[i] - my);
    }
    // stt is 0 if all the times coincide; the slope is then taken as 0 to avoid the division.
    const double pendiente = stt > 0.0 ? sty / stt : 0.0;
    const double duracion = datos.t.back() - t0;
    // The drift that the slope would cause over the whole response must stay under a tenth of the
    // change. With a change of 5 % in 100 s, the slope must be below 0.005 % per second. A change
    // of exactly zero never counts as settled.
    if (!(cambio > 0.0) || !(std::fabs(pendiente) * duracion < 0.1 * cambio)) return false;
    // Y la prueba dura al menos cinco veces lo que la medición (promediada en
    // 9 muestras) tardó en hacer el 63 % del cambio: θ + τ, y con θ + 5τ la
    // respuesta hizo el 99 % y el ajuste tiene cola de sobra.
    const double meta = base + 0.63 * (ultimo - base);
    // The window covers i − 4 to i + 4; starting at k + 4 keeps baseline samples out of it, and
    // the upper bound keeps it inside the data.
    for (std::size_t i = k + 4; i + 4 < n; ++i) {
        const double y = Promedio(datos.pv, i - 4, i + 5);
        // The comparison follows the direction of the change, and the first crossing decides the
        // result. If it comes 20 s after t0, the test must have lasted at least 100 s.
        if ((ultimo > base) ? y >= meta : y <= meta) return duracion >= 5.0 * (datos.t[i] - t0);
    }
    return false;
}

Prueba_escalon::Avance Prueba_escalon::avance(const Programa& programa,
                                              const Anotador_lazos* anotador) const {
    Avance a;
    if (!en_curso()) return a;
    Datos_lazo datos;
    std::string motivo;
    // Reading starts antes seconds ahead of the step, because Asentada needs those samples as its
    // baseline.
    if (!Leer_datos_lazo(programa, *pedido_.ventana, *pedido_.lazo, anotador,
                         instante_ - pedido_.antes, 1e300, datos, motivo)) {
        a.texto = motivo;
        return a;
    }
    a.transcurrido = std::max(0.0, datos.t.back() - instante_);
    // Waiting past the limit is allowed, so the fraction is held at 1 while transcurrido keeps
    // growing.
    a.fraccion = std::clamp(a.transcurrido / pedido_.tope, 0.0, 1.0);
    // The extra second puts the sample at instante_ itself, taken before the step, into the
    // baseline, since Asentada counts only times strictly below t0.
    a.asentada = Asentada(datos, instante_ + 1.0);
    // Reaching the limit ends the test even if the PV has not settled; asentada tells the two
    // endings apart and is looked at first for the text.
    a.terminada = a.asentada || a.transcurrido >= pedido_.tope;
    if (a.asentada)
        a.texto = "la medición se asentó a los " + T(a.transcurrido) + " s: ya se puede identificar";
    else if (a.terminada)
        a.texto = "pasaron los " + T(pedido_.tope) +
                  " s elegidos sin que la medición se asiente del todo; se puede identificar igual "
                  "(si la respuesta no terminó, el ajuste lo rechazará) o esperar más";
    else
        a.texto = "esperando la respuesta: " + T(a.transcurrido) + " s de " + T(pedido_.tope) + " s";
    return a;
}

Pedido_identificacion Prueba_escalon::pedido_identificacion(const Programa& programa,
                                                            const Anotador_lazos* anotador) const {
    Pedido_identificacion p;
    p.ventana = pedido_.ventana;
    p.lazo = pedido_.lazo;
    // The start includes the baseline before the step but never goes below time 0.
    p.desde = std::max(0.0, instante_ - pedido_.antes);
    // The end is the latest sample at the moment of the call, so calling later gives a longer
    // interval.
    p.hasta = Ahora_en_tendencia(programa, *pedido_.ventana, *pedido_.lazo, anotador);
    return p;
}

}  // namespace app
