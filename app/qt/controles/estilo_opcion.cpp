/*
 * Answers the radio circle's size and the gap to its title from two stored numbers, and leaves
 * other metrics to QProxyStyle.
 */
#include "app/qt/controles/estilo_opcion.h"

namespace app::qt {

Estilo_opcion::Estilo_opcion(int lado, int separacion) : lado_(lado), separacion_(separacion) {}

int Estilo_opcion::pixelMetric(PixelMetric medida, const QStyleOption* opcion,
                               const QWidget* widget) const {
    switch (medida) {
        case PM_ExclusiveIndicatorWidth:
        // One value for both sides keeps the indicator square.
        case PM_ExclusiveIndicatorHeight: return lado_;
        case PM_RadioButtonLabelSpacing: return separacion_;
        default: return QProxyStyle::pixelMetric(medida, opcion, widget);
    }
}

}  // namespace app::qt
