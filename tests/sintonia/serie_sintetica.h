// Pruebas escalón sintéticas: la respuesta de un primer orden con tiempo
// muerto, escrita aquí aparte del modelo de la biblioteca, más ruido
// gaussiano de GSL con semilla fija (la misma serie en cada corrida y en
// cada máquina). Una muestra por segundo desde t = 0.
#pragma once

#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>

#include <cmath>

#include "app/sintonia/datos_escalon.h"

namespace prueba {

struct Planta_sintetica {
    double K;       // % / %
    double tau;     // s
    double theta;   // s
    double base;    // %
    double op_antes;
    double op_despues;
    double t0;      // s: primera muestra con la salida nueva
    double fin;     // s: última muestra
    double sigma;   // desviación del ruido, %

    // La medición sin ruido.
    double Verdad(double t) const {
        const double desde = t - t0 - theta;
        if (desde <= 0.0) return base;
        return base + K * (op_despues - op_antes) * (1.0 - std::exp(-desde / tau));
    }
};

inline sintonia::Serie_escalon Serie(const Planta_sintetica& p, unsigned long semilla = 1) {
    gsl_rng* azar = gsl_rng_alloc(gsl_rng_mt19937);
    gsl_rng_set(azar, semilla);
    sintonia::Serie_escalon s;
    for (double t = 0.0; t <= p.fin; t += 1.0) {
        s.t.push_back(t);
        s.op.push_back(t >= p.t0 ? p.op_despues : p.op_antes);
        s.pv.push_back(p.Verdad(t) + (p.sigma > 0.0 ? gsl_ran_gaussian(azar, p.sigma) : 0.0));
    }
    gsl_rng_free(azar);
    return s;
}

}  // namespace prueba
