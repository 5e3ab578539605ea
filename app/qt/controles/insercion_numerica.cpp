#include "app/qt/controles/insercion_numerica.h"

#include <QByteArray>
#include <string_view>

#include "comun/coma_decimal.h"

namespace app::qt {

QString Insercion_numerica(const QString& actual, int desde, int largo, const QString& insertado) {
    if (!insertado.contains(QLatin1Char(','))) return insertado;
    QString futuro = actual;
    futuro.replace(desde, largo, insertado);
    const QByteArray bytes = futuro.toUtf8();
    const std::size_t coma =
        comun::Coma_decimal(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Si la coma es decimal el texto entero es de cifras, signos, blancos y
    // letras de exponente: un byte por carácter, así que la posición en bytes
    // es también la del QString.
    if (coma == std::string_view::npos) return insertado;
    const qsizetype dentro = qsizetype(coma) - desde;
    if (dentro < 0 || dentro >= insertado.size()) return insertado;  // una coma que ya estaba
    QString cambiado = insertado;
    cambiado[dentro] = QLatin1Char('.');
    return cambiado;
}

}  // namespace app::qt
