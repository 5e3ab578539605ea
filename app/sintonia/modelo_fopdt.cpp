/*
 * Evaluates the step response, using expm1 to keep precision just after the dead time ends.
 */
#include "app/sintonia/modelo_fopdt.h"

#include <cmath>

namespace sintonia {

double Modelo_fopdt::Valor(double t) const {
    const double desde = t - instante_escalon - theta;
    if (!(desde > 0.0)) return base;
    return base + K * tamano_escalon * -std::expm1(-desde / tau);
}

}  // namespace sintonia
