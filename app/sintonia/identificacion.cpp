#include "app/sintonia/identificacion.h"

#include <gsl/gsl_fit.h>
#include <gsl/gsl_statistics_double.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "app/sintonia/ajuste_fopdt.h"
#include "app/sintonia/arranque.h"
#include "app/sintonia/cifras.h"
#include "app/sintonia/escalon.h"

namespace sintonia {
namespace {

using R = Identificacion_o_motivo;

// Texto de un número en los mensajes: tres cifras, o seis para instantes.
std::string C(double x) { return Texto_cifras(x); }
std::string Instante(double t) { return Texto_cifras(t, 6); }

// Qué tiene de malo la serie en sí, antes de mirar el escalón; vacío si nada.
std::string Problema_de_datos(const Serie_escalon& s, bool hace_falta_op) {
    const std::size_t n = s.t.size();
    if (s.pv.size() != n)
        return "datos inválidos: hay " + std::to_string(n) + " tiempos y " +
               std::to_string(s.pv.size()) + " mediciones";
    if (s.op.size() != n && (hace_falta_op || !s.op.empty()))
        return "datos inválidos: hay " + std::to_string(n) + " tiempos y " +
               std::to_string(s.op.size()) + " salidas";
    for (std::size_t k = 0; k < n; ++k) {
        const bool con_valor = std::isfinite(s.t[k]) && std::isfinite(s.pv[k]) &&
                               (s.op.empty() || std::isfinite(s.op[k]));
        if (!con_valor) return "datos inválidos: la muestra " + std::to_string(k + 1) + " no tiene valor";
        if (k > 0 && !(s.t[k] > s.t[k - 1]))
            return "datos inválidos: el tiempo no crece en la muestra " + std::to_string(k + 1) +
                   " (t = " + Instante(s.t[k]) + " s)";
    }
    return {};
}

// La recta de mínimos cuadrados por las últimas muestras: cuánto cambia la
// medición a lo largo de ellas y si esa pendiente se distingue de cero (más
// de tres desviaciones estándar de su estimación). El ruido de una planta no
// es independiente de una muestra a la siguiente (el caudal sorteado pasa
// por el tanque y dura unos segundos en el nivel), y la desviación que da
// la recta lo supone independiente: se agranda por √((1 + ρ) / (1 − ρ)), con
// ρ la autocorrelación de un paso de los residuos de la recta, que es tomar
// N·(1 − ρ)/(1 + ρ) muestras independientes en lugar de N.
struct Deriva_final {
    double duracion = 0.0;  // s
    double cambio = 0.0;    // %, con signo
    bool significativa = false;
};

Deriva_final Medir_deriva_final(const Serie_escalon& s, std::size_t muestras) {
    const std::size_t desde = s.t.size() - muestras;
    const double* t = s.t.data() + desde;
    const double* y = s.pv.data() + desde;
    double c0 = 0.0, c1 = 0.0, cov00 = 0.0, cov01 = 0.0, cov11 = 0.0, suma = 0.0;
    gsl_fit_linear(t, 1, y, 1, muestras, &c0, &c1, &cov00, &cov01, &cov11, &suma);
    std::vector<double> residuos(muestras);
    for (std::size_t k = 0; k < muestras; ++k) residuos[k] = y[k] - (c0 + c1 * t[k]);
    const double rho =
        std::clamp(gsl_stats_lag1_autocorrelation(residuos.data(), 1, muestras), 0.0, 0.99);
    const double desviacion = std::sqrt(cov11 * (1.0 + rho) / (1.0 - rho));

    Deriva_final d;
    d.duracion = s.t.back() - t[0];
    d.cambio = c1 * d.duracion;
    d.significativa = std::fabs(c1) > 4.0 * desviacion;
    return d;
}

}  // namespace

Identificacion_o_motivo Identificar(const Serie_escalon& serie,
                                    const Opciones_identificacion& opciones) {
    const Umbrales& u = opciones.umbrales;
    const std::size_t n = serie.t.size();
    if (n == 0) return R::Negado(Motivo_rechazo::corto, "demasiado corto: no hay muestras");
    if (const std::string problema = Problema_de_datos(serie, !opciones.marcado); !problema.empty())
        return R::Negado(Motivo_rechazo::datos_invalidos, problema);

    const auto buscado = opciones.marcado ? Ubicar_escalon(serie, *opciones.marcado, u.escalon_minimo)
                                          : Buscar_escalon(serie, u.escalon_minimo);
    if (!buscado) return R::Negado(buscado.motivo, buscado.mensaje);
    const Escalon escalon = *buscado.valor;

    // Con umbrales más chicos que estos no hay base, ni periodo, ni más
    // muestras que los cuatro parámetros.
    const std::size_t minimo_antes = std::max<std::size_t>(u.muestras_antes, 1);
    const std::size_t minimo_despues = std::max<std::size_t>(u.muestras_despues, 4);
    const std::size_t antes = escalon.indice;
    const std::size_t despues = n - escalon.indice;
    if (antes < minimo_antes || despues < minimo_despues)
        return R::Negado(Motivo_rechazo::corto,
                         "demasiado corto: hay " + std::to_string(antes) + " muestras antes del escalón y " +
                             std::to_string(despues) + " desde el escalón; hacen falta al menos " +
                             std::to_string(minimo_antes) + " antes (la línea base) y " +
                             std::to_string(minimo_despues) + " después (la respuesta)");

    Identificacion id;
    id.escalon = escalon;
    id.arranque = Estimar_por_areas(serie, escalon);

    // θ se busca hasta el doble del tiempo de residencia que dieron las
    // áreas (θ + τ), sin pasar de tres cuartos de lo que duran los datos
    // tras el escalón: más tarde no quedaría respuesta que ajustar.
    const double duracion = serie.t.back() - escalon.instante;
    const double periodo = duracion / double(despues - 1);
    double theta_maximo = 0.75 * duracion;
    const double residencia = id.arranque.theta + id.arranque.tau;
    if (residencia > 0.0) theta_maximo = std::min(theta_maximo, std::max(2.0 * residencia, 10.0 * periodo));

    const Ajuste_fopdt ajuste = Ajustar_fopdt(serie, id.arranque, theta_maximo);
    if (!std::isfinite(ajuste.suma_cuadrados))
        return R::Negado(Motivo_rechazo::ruidoso,
                         "demasiado ruidoso: el ajuste no encontró un modelo que siga la medición");
    id.modelo = ajuste.modelo;
    id.periodo = periodo;
    const Modelo_fopdt& m = id.modelo;

    id.curva.resize(n);
    for (std::size_t k = 0; k < n; ++k) id.curva[k] = m.Valor(serie.t[k]);
    const double promedio = std::accumulate(serie.pv.begin(), serie.pv.end(), 0.0) / double(n);
    double total = 0.0;
    for (double y : serie.pv) total += (y - promedio) * (y - promedio);
    id.r2 = total > 0.0 ? 1.0 - ajuste.suma_cuadrados / total : 0.0;
    id.ruido = std::sqrt(ajuste.suma_cuadrados / double(n - 4));
    const double cambio = std::fabs(m.K * m.tamano_escalon);
    id.incertidumbre = Incertidumbre_del_ajuste(serie, m, ajuste.suma_cuadrados);
    id.aviso_muestreo = Aviso_muestreo(m, periodo);
    id.senal_ruido = id.ruido > 0.0 ? cambio / id.ruido : (cambio > 0.0 ? std::numeric_limits<double>::infinity() : 0.0);

    // Sin asentar, visto en los datos: la recta de la cola todavía sube o baja.
    const std::size_t cola = std::min(
        despues, std::max(u.muestras_cola, std::size_t(u.fraccion_cola * double(despues))));
    const Deriva_final deriva = Medir_deriva_final(serie, cola);
    if (deriva.significativa && std::fabs(deriva.cambio) > u.deriva_cola * cambio)
        return R::Negado(Motivo_rechazo::sin_asentar,
                         "sin asentar: en los últimos " + C(deriva.duracion) +
                             " s la medición todavía cambia " + C(deriva.cambio) + " %" +
                             (cambio > 0.0 ? " (" + C(100.0 * std::fabs(deriva.cambio) / cambio) +
                                                 " % del cambio del escalón)"
                                           : std::string()) +
                             "; siga la prueba hasta que se quede quieta");

    if (id.senal_ruido < u.senal_ruido_minima)
        return R::Negado(Motivo_rechazo::ruidoso,
                         "demasiado ruidoso: el cambio de la medición (" + C(cambio) + " %) es " +
                             C(id.senal_ruido) + " veces su ruido (desviación " + C(id.ruido) +
                             " %) y hacen falta " + C(u.senal_ruido_minima) +
                             "; pruebe un escalón mayor");
    if (id.r2 < u.r2_minimo)
        return R::Negado(Motivo_rechazo::ruidoso,
                         "demasiado ruidoso: r² = " + C(id.r2) + ", menor que " + C(u.r2_minimo) +
                             ": el modelo explica poco de la medición; pruebe un escalón mayor");

    // Sin asentar, visto en el modelo: no llegó al 95 % de su cambio.
    const double necesaria = m.theta + u.constantes_de_tiempo * m.tau;
    if (duracion < necesaria)
        return R::Negado(Motivo_rechazo::sin_asentar,
                         "sin asentar: la prueba termina " + C(duracion) +
                             " s después del escalón y el modelo ajustado (θ = " + C(m.theta) +
                             " s, τ = " + C(m.tau) + " s) necesita θ + " +
                             C(u.constantes_de_tiempo) + "τ = " + C(necesaria) +
                             " s para acercarse a su valor final; alargue la prueba");
    return R::Bien(std::move(id));
}

}  // namespace sintonia
