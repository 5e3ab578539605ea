/*
 * Turns a stretch of samples into overshoot, settling time and a sustained-oscillation flag, with
 * free functions that keep no state between calls. Respuesta_consigna works out the band when
 * samples arrive, and on request smooths the signal and passes both to the judging function, which
 * measures distances from the setpoint against that band.
 */
#include "app/nucleo/indicadores/juicio_respuesta.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

std::vector<double> Suavizar_centrado(std::span<const double> y, std::size_t ventana) {
    const std::size_t h = ventana / 2;
    std::vector<double> s(y.size());
    for (std::size_t k = 0; k < y.size(); ++k) {
        // The comparison comes before the subtraction because the indices are unsigned. With
        // ventana 5, sample 0 averages indices 0 to 2 and divides by 3.
        const std::size_t desde = k >= h ? k - h : 0;
        const std::size_t hasta = std::min(y.size(), k + h + 1);
        // Cada promedio se suma entero, de la más vieja a la más nueva: el
        // valor de una muestra no depende de cuántas vinieron antes.
        double suma = 0.0;
        for (std::size_t j = desde; j < hasta; ++j) suma += y[j];
        s[k] = suma / double(hasta - desde);
    }
    return s;
}

double Banda_asentamiento(double banda_rango, double rango, double cambio) {
    const double del_rango = banda_rango * std::fabs(rango) / 100.0;
    if (cambio == 0.0) return del_rango;
    // With 2 % of a range of 100 and a step of 3, the choice is between 2 and 1.5, so the
    // half-width is 1.5.
    return std::min(del_rango, std::fabs(cambio) / 2.0);
}

namespace {

struct Extremos {
    double menor = std::numeric_limits<double>::infinity();
    double mayor = -std::numeric_limits<double>::infinity();
    double amplitud() const { return mayor - menor; }
};

Extremos Extremos_de(std::span<const double> y, double consigna) {
    Extremos e;
    for (double v : y) {
        e.menor = std::min(e.menor, v - consigna);
        e.mayor = std::max(e.mayor, v - consigna);
    }
    return e;
}

}  // namespace

Juicio_respuesta Juzgar_respuesta(std::span<const double> y, double consigna, double cambio,
                                  double banda, double paso_s) {
    Juicio_respuesta j{std::numeric_limits<double>::quiet_NaN(), 0.0, false};
    const std::size_t n = y.size();
    if (cambio != 0.0) {
        double mayor_pasada = 0.0;
        for (double v : y) mayor_pasada = std::max(mayor_pasada, cambio > 0 ? v - consigna : consigna - v);
        j.sobreimpulso = mayor_pasada / std::fabs(cambio) * 100.0;
    }
    // Una banda sin valor deja toda muestra fuera.
    std::size_t ultima_fuera = n;
    // Searching backwards stops at the last sample outside; the negated comparison also counts a
    // NaN sample as outside.
    for (std::size_t k = n; k-- > 0;)
        if (!(std::fabs(y[k] - consigna) <= banda)) {
            ultima_fuera = k;
            break;
        }
    // With steps of 1 s and the last outside sample at index 4 of 10, settling takes 5 s.
    if (ultima_fuera == n) j.asentamiento = 0.0;
    else if (ultima_fuera + 1 == n) j.asentamiento = std::numeric_limits<double>::infinity();
    else j.asentamiento = double(ultima_fuera + 1) * paso_s;

    // With 20 samples tercio is 6: the first half covers indices 14 to 16 and the second 17 to 19.
    // A third of one sample would leave the first half empty.
    const std::size_t tercio = n / 3;
    if (tercio >= 2) {
        const std::size_t mitad = tercio / 2;
        const Extremos a = Extremos_de(y.subspan(n - tercio, mitad), consigna);
        const Extremos b = Extremos_de(y.subspan(n - tercio + mitad), consigna);
        j.oscilacion = b.mayor > banda && b.menor < -banda && b.amplitud() > 2.0 * banda &&
                       b.amplitud() >= 0.5 * a.amplitud();
    }
    return j;
}

}  // namespace app
