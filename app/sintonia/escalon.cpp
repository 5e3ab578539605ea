/*
 * Finds the step by scanning the output for one jump between neighbouring samples, or takes it
 * from a user mark without looking at the output. Both routes yield the index of the first sample
 * at the new level, its time and the signed size, or a refusal with its reason. Callers split the
 * series at that index: samples before it form the base line, and the rest are the response.
 */
#include "app/sintonia/escalon.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "app/sintonia/cifras.h"

namespace sintonia {
namespace {

// The range must not be empty, since its length is the divisor.
double Promedio(const double* desde, const double* hasta) {
    return std::accumulate(desde, hasta, 0.0) / double(hasta - desde);
}

double Amplitud(const double* desde, const double* hasta) {
    const auto [menor, mayor] = std::minmax_element(desde, hasta);
    return *mayor - *menor;
}

}  // namespace

Escalon_o_motivo Buscar_escalon(const Serie_escalon& serie, double minimo) {
    const std::vector<double>& op = serie.op;
    const std::string umbral = Texto_cifras(minimo) + " %";
    if (op.empty())
        return Escalon_o_motivo::Negado(Motivo_rechazo::sin_escalon,
                                        "sin escalón: no hay datos de la salida OP");

    std::vector<std::size_t> saltos;
    // Each entry is the index of the sample after the jump. A change spread over two intervals
    // counts twice: 40, 43, 45 with a minimum of 0.5 gives two jumps and is refused further down.
    for (std::size_t i = 1; i < op.size(); ++i)
        if (std::fabs(op[i] - op[i - 1]) >= minimo) saltos.push_back(i);

    const double* inicio = op.data();
    const double* fin = op.data() + op.size();
    if (saltos.empty()) {
        // No single jump was large enough, so the total range tells a still output from a slow
        // ramp; both are refused, with different messages.
        const double amplitud = Amplitud(inicio, fin);
        if (amplitud < minimo)
            return Escalon_o_motivo::Negado(
                Motivo_rechazo::sin_escalon,
                "sin escalón: la salida OP no cambia (varía " + Texto_cifras(amplitud) +
                    " %, menos que " + umbral + ")");
        return Escalon_o_motivo::Negado(
            Motivo_rechazo::sin_escalon,
            "sin escalón: la salida OP cambia " + Texto_cifras(amplitud) +
                " % pero sin un salto de " + umbral +
                " o más entre dos muestras; una rampa o un cambio lento no es un escalón");
    }
    if (saltos.size() > 1) {
        std::string instantes;
        // The message lists at most four instants, though the count it gives covers all the jumps.
        const std::size_t mostrados = std::min<std::size_t>(saltos.size(), 4);
        for (std::size_t k = 0; k < mostrados; ++k)
            instantes += (k == 0 ? "" : ", ") + Texto_cifras(serie.t[saltos[k]], 6);
        if (mostrados < saltos.size()) instantes += "...";
        return Escalon_o_motivo::Negado(
            Motivo_rechazo::varios_escalones,
            "más de un escalón: la salida OP salta " + std::to_string(saltos.size()) +
                " veces (t = " + instantes +
                " s); elija un tramo de datos con un solo escalón");
    }

    const std::size_t i = saltos.front();
    const double* salto = op.data() + i;
    // Both stretches hold at least one sample, because a jump index starts at 1 and lies inside
    // the series. This catches slow drift that the jump scan misses: 40, 40.3, 40.6 before the
    // step has no jump of 0.5, yet its amplitude is 0.6.
    const double movimiento = std::max(Amplitud(inicio, salto), Amplitud(salto, fin));
    if (movimiento >= minimo)
        return Escalon_o_motivo::Negado(
            Motivo_rechazo::varios_escalones,
            "más de un escalón: además del salto en t = " + Texto_cifras(serie.t[i], 6) +
                " s la salida OP se mueve " + Texto_cifras(movimiento) +
                " %; en la prueba debe quedarse quieta antes y después del escalón");
    // The size is the difference of the averages on each side, so small wobble in the output does
    // not set it as two single samples would.
    return Escalon_o_motivo::Bien(
        Escalon{i, serie.t[i], Promedio(salto, fin) - Promedio(inicio, salto)});
}

Escalon_o_motivo Ubicar_escalon(const Serie_escalon& serie, const Escalon_marcado& marca,
                                double minimo) {
    if (!std::isfinite(marca.instante) || !std::isfinite(marca.tamano))
        return Escalon_o_motivo::Negado(Motivo_rechazo::datos_invalidos,
                                        "datos inválidos: el escalón marcado no tiene valor");
    if (std::fabs(marca.tamano) < minimo)
        return Escalon_o_motivo::Negado(
            Motivo_rechazo::sin_escalon,
            "sin escalón: el escalón marcado mide " + Texto_cifras(marca.tamano) +
                " %, menos que " + Texto_cifras(minimo) + " %");
    // The binary search relies on increasing times. With samples at 0, 10 and 20 s, a mark at 12 s
    // gives index 2 and the instant moves to 20 s. A mark past the last sample gives the series
    // length and keeps its own instant; `Identificar` then counts zero samples after the step.
    const auto primera = std::lower_bound(serie.t.begin(), serie.t.end(), marca.instante);
    const std::size_t i = std::size_t(primera - serie.t.begin());
    const double instante = i < serie.t.size() ? serie.t[i] : marca.instante;
    return Escalon_o_motivo::Bien(Escalon{i, instante, marca.tamano});
}

}  // namespace sintonia
