// Lo que entra en un campo de texto cuando el usuario teclea o pega: la coma
// decimal se vuelve punto con la regla del modelo (comun/coma_decimal.h),
// solo en lo que se inserta, nunca en lo que ya estaba escrito.
#pragma once

#include <QString>

namespace app::qt {

// El texto a insertar en lugar de insertado: igual, o con su coma decimal
// hecha punto. El campo tiene el texto actual y la inserción reemplaza
// largo caracteres desde la posición desde (la selección, o nada).
QString Insercion_numerica(const QString& actual, int desde, int largo, const QString& insertado);

}  // namespace app::qt
