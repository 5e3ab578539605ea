/*
 * Scales three radio button metrics of the base style and passes the rest through unchanged;
 * lround takes halves away from zero, so 13 at scale 1.5 gives 20.
 */
#include "app/qt/estilo_opcion.h"

#include <cmath>

namespace app::interfaz {

Estilo_opcion::Estilo_opcion(double escala) : escala_(escala) {}

int Estilo_opcion::pixelMetric(PixelMetric medida, const QStyleOption* opcion,
                               const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(medida, opcion, widget);
    switch (medida) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing: return int(std::lround(base * escala_));
        default: return base;
    }
}

}  // namespace app::interfaz
