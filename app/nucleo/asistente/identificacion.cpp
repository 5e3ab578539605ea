/*
 * Turns a stretch of one loop's trend into an identified model, together with the range and the
 * warnings that limit its use. Identificar_lazo reads the samples, hands them to
 * sintonia::Identificar, converts the start and end of the fitted response to PV units and then
 * calls Ganancias_locales, which sets the measured PV against the fitted curve. That order
 * matters, because the local gains and the warning are computed from fields filled in the earlier
 * steps. A failure comes back as a reason with a message, not as a partial result.
 */
#include "app/nucleo/asistente/identificacion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/sintonia/cifras.h"

namespace app {
namespace {

// Pendiente de y contra x por mínimos cuadrados, si x se reparte lo bastante.
std::optional<double> Pendiente(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() < 5) return std::nullopt;
    double mx = 0.0, my = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
    mx /= double(x.size());
    my /= double(x.size());
    // The spread test works on the variance of x: sxx / n must exceed 0.0001, that is, a standard
    // deviation above 0.01. Being a negated comparison, it also turns away NaN, and it keeps the
    // division below from meeting sxx = 0.
    double sxx = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    // Menos de una décima de recorrido de x en la mitad: no hay pendiente que leer.
    if (!(sxx > 0.01 * 0.01 * double(x.size()))) return std::nullopt;
    return sxy / sxx;
}

// Una ganancia local se aparta de la otra más de la mitad: el proceso no es
// lineal en el tramo (con ruido, en un tanque las dos quedan a un 10 o 20 %).
constexpr double Cociente_no_lineal = 1.5;

std::string C(double x) { return sintonia::Texto_cifras(x, 3); }

}  // namespace

void Ganancias_locales(Identificacion_lazo& id) {
    const sintonia::Modelo_fopdt& m = id.ajuste.modelo;
    const double cambio = m.K * m.tamano_escalon;
    // x divides by the total change and the gains by the step, so with either at zero the gains
    // and the warning stay as they were.
    if (cambio == 0.0 || m.tamano_escalon == 0.0) return;
    std::vector<double> x1, y1, x2, y2;
    for (std::size_t k = 0; k < id.datos.t.size() && k < id.ajuste.curva.size(); ++k) {
        if (id.datos.t[k] < m.instante_escalon + m.theta) continue;
        // x comes from the fitted curve and y from the measurement. With K = 2, a step of 5 % and
        // base 50, the change is 10; a curve value of 53 gives x = 0.3 and falls in the first
        // half.
        const double x = (id.ajuste.curva[k] - m.base) / cambio;
        (x < 0.5 ? x1 : x2).push_back(x);
        (x < 0.5 ? y1 : y2).push_back(id.datos.pv[k]);
    }
    // The slope is PV % per whole change, so dividing by the step gives % per %. In the linear
    // case above the slope is 10, and 10 / 5 gives back K = 2.
    if (auto s = Pendiente(x1, y1)) id.ganancia_inicio = *s / m.tamano_escalon;
    if (auto s = Pendiente(x2, y2)) id.ganancia_final = *s / m.tamano_escalon;

    const std::string unidad(id.lazo->unidad_pv);
    // La medición por lo que es, no por el nombre corto del lazo ("ph").
    const std::string tramo = " modelo vale mientras la medición esté entre " + C(id.pv_desde) +
                              " y " + C(id.pv_hasta) + " " + unidad;
    bool no_lineal = false;
    if (id.ganancia_inicio && id.ganancia_final) {
        // Gains of 2.0 and 1.2 count as non-linear (2.0 > 1.8); 2.0 and 1.5 do not (2.0 < 2.25).
        // Opposite signs count whatever the sizes.
        const double a = std::fabs(*id.ganancia_inicio), b = std::fabs(*id.ganancia_final);
        no_lineal = (*id.ganancia_inicio > 0) != (*id.ganancia_final > 0) ||
                    std::max(a, b) > Cociente_no_lineal * std::min(a, b);
    }
    const bool es_ph = unidad == "pH";
    if (!no_lineal && !es_ph) return;
    std::string texto;
    if (es_ph)
        texto = "la curva de titulación hace que la ganancia del pH dependa del punto de "
                "operación: cerca de la neutralización un poco de neutralizante mueve mucho el "
                "pH, lejos de ella casi nada. ";
    if (id.ganancia_inicio && id.ganancia_final)
        texto += "Ganancia local: " + C(*id.ganancia_inicio) + " %/% al comienzo del cambio y " +
                 C(*id.ganancia_final) + " %/% al final (el modelo promedia K = " + C(m.K) +
                 "). ";
    texto += (texto.empty() ? "el" : "El") + tramo + ", cerca del punto de operación de la prueba; lejos de él la sintonía puede "
                     "quedar lenta o inestable: pruebe el escalón donde va a operar el lazo";
    id.advertencia = texto;
}

Identificacion_lazo_o_motivo Identificar_lazo(const Programa& programa,
                                              const Anotador_lazos* anotador,
                                              const Pedido_identificacion& pedido,
                                              sintonia::Motivo_rechazo* rechazo) {
    using R = Identificacion_lazo_o_motivo;
    Identificacion_lazo r;
    r.ventana = pedido.ventana;
    r.lazo = pedido.lazo;
    std::string motivo;
    // Written as a negation so that a NaN limit is refused as well.
    if (!(pedido.hasta > pedido.desde))
        return R::Negado(Motivo_identificacion::sin_datos,
                         "el tramo está vacío: HASTA debe ser mayor que DESDE");
    if (!Leer_datos_lazo(programa, *pedido.ventana, *pedido.lazo, anotador, pedido.desde,
                         pedido.hasta, r.datos, motivo))
        return R::Negado(Motivo_identificacion::sin_datos, motivo);

    sintonia::Serie_escalon serie{r.datos.t, r.datos.pv, r.datos.op};
    sintonia::Opciones_identificacion opciones;
    opciones.marcado = pedido.marcado;
    // With a marked step the OP column is withheld from the fit, so the step is taken from the
    // mark and not searched for in the output.
    if (pedido.marcado) serie.op.clear();
    auto id = sintonia::Identificar(serie, opciones);
    if (!id) {
        if (rechazo != nullptr) *rechazo = id.motivo;
        return R::Negado(Motivo_identificacion::rechazo, id.mensaje);
    }
    r.ajuste = std::move(*id.valor);
    const sintonia::Modelo_fopdt& m = r.ajuste.modelo;
    // With a negative gain the PV ends below its base, hence the min and max: base 50 %, K = -2
    // and a step of 5 give 50 and 40 %, stored as 40 to 50 once converted.
    const double a = r.datos.escala.de_porcentaje(m.base);
    const double b = r.datos.escala.de_porcentaje(m.base + m.K * m.tamano_escalon);
    r.pv_desde = std::min(a, b);
    r.pv_hasta = std::max(a, b);
    const std::size_t k = r.ajuste.escalon.indice;
    // The two samples around the step are read only when the step was found in the OP and has a
    // sample before it. Otherwise the value before is worked back from the step size: 45 % after a
    // step of 5 gives 40 %.
    if (!pedido.marcado && k > 0 && k < r.datos.op.size()) {
        r.op_antes = r.datos.op[k - 1];
        r.op_despues = r.datos.op[k];
    } else {
        r.op_despues = k < r.datos.op.size() ? r.datos.op[k] : 0.0;
        r.op_antes = r.op_despues - m.tamano_escalon;
    }
    Ganancias_locales(r);
    return R::Bien(std::move(r));
}

}  // namespace app
