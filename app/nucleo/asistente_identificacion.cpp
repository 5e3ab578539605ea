/*
 * Turns a stretch of recorded loop data into a fitted process model, or into a refusal carrying
 * its reason. The samples are read first, then handed to the identifier as a series, and the
 * fitted model, expressed in percent, is translated back into PV units and output levels before
 * and after the step.
 */
#include "app/nucleo/asistente_identificacion.h"

#include <algorithm>
#include <utility>

namespace app {

Identificacion_lazo_o_motivo Identificar_lazo(const Programa& programa,
                                              const Anotador_lazos* anotador,
                                              const Pedido_identificacion& pedido,
                                              sintonia::Motivo_rechazo* rechazo) {
    using R = Identificacion_lazo_o_motivo;
    Identificacion_lazo r;
    r.ventana = pedido.ventana;
    r.lazo = pedido.lazo;
    std::string motivo;
    if (!(pedido.hasta > pedido.desde))
        return R::Negado(Motivo_identificacion::sin_datos,
                         "el tramo está vacío: HASTA debe ser mayor que DESDE");
    if (!Leer_datos_lazo(programa, *pedido.ventana, *pedido.lazo, anotador, pedido.desde,
                         pedido.hasta, r.datos, motivo))
        return R::Negado(Motivo_identificacion::sin_datos, motivo);

    sintonia::Serie_escalon serie{r.datos.t, r.datos.pv, r.datos.op};
    sintonia::Opciones_identificacion opciones;
    opciones.marcado = pedido.marcado;
    // With a marked step the identifier gets no output series, but r.datos.op keeps its samples,
    // which are still read below.
    if (pedido.marcado) serie.op.clear();
    auto id = sintonia::Identificar(serie, opciones);
    if (!id) {
        if (rechazo != nullptr) *rechazo = id.motivo;
        return R::Negado(Motivo_identificacion::rechazo, id.mensaje);
    }
    r.ajuste = std::move(*id.valor);
    const sintonia::Modelo_fopdt& m = r.ajuste.modelo;
    // The model works in percent, so both ends are converted to PV units. Base 40, K 2 and a step
    // of -5 end at 30, which is why min and max put them in order.
    const double a = r.datos.escala.de_porcentaje(m.base);
    const double b = r.datos.escala.de_porcentaje(m.base + m.K * m.tamano_escalon);
    r.pv_desde = std::min(a, b);
    r.pv_hasta = std::max(a, b);
    const std::size_t k = r.ajuste.escalon.indice;
    // Index k - 1 needs k > 0. Otherwise the earlier level is deduced: 55 after a step of 5 gives
    // 50.
    if (!pedido.marcado && k > 0 && k < r.datos.op.size()) {
        r.op_antes = r.datos.op[k - 1];
        r.op_despues = r.datos.op[k];
    } else {
        r.op_despues = k < r.datos.op.size() ? r.datos.op[k] : 0.0;
        r.op_antes = r.op_despues - m.tamano_escalon;
    }
    return R::Bien(std::move(r));
}

}  // namespace app
