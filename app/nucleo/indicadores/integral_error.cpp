/*
 * Accumulates the absolute and the squared error of a loop, each sample weighted by its time step.
 */
#include "app/nucleo/indicadores/integral_error.h"

#include <cmath>

namespace app {

void Integral_error::agregar(double error, double paso_s) {
    absoluta_ = absoluta_ + std::fabs(error) * paso_s;
    cuadratica_ = cuadratica_ + (error * error) * paso_s;
}

void Integral_error::reiniciar() {
    absoluta_ = 0.0;
    cuadratica_ = 0.0;
}

}  // namespace app
