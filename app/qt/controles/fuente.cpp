/*
 * Builds the sans-serif font of the controls for a scale.
 */
#include "app/qt/controles/fuente.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace app::qt {

QFont Fuente_controles() { return Fuente_controles(1.0); }

QFont Fuente_controles(double escala) {
    QFont fuente;
    fuente.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    fuente.setStyleHint(QFont::SansSerif);
    // Qt needs a pixel size above 0; scale 1.5 gives 16.5, rounded to 17.
    fuente.setPixelSize(std::max(1, int(std::lround(11 * escala))));
    fuente.setStretch(78);
    return fuente;
}

}  // namespace app::qt
