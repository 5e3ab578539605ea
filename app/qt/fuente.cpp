/*
 * Builds the font anew on each call, sized in pixels rather than points and narrowed to 78
 * percent.
 */
#include "app/qt/fuente.h"

#include <QStringList>

namespace app::interfaz {

QFont Fuente_controles() {
    QFont fuente;
    fuente.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    fuente.setStyleHint(QFont::SansSerif);
    fuente.setPixelSize(11);
    fuente.setStretch(78);
    return fuente;
}

}  // namespace app::interfaz
