#include "app/qt/menus/carpetas_recordadas.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace app::qt {
namespace {

QString Ajuste(const QString& clave) { return QStringLiteral("carpetas/") + clave; }

// La última carpeta que usó cualquier diálogo: la de un diálogo que todavía
// no eligió nada. Ninguna clave de título empieza con "_".
const QString Cualquiera = QStringLiteral("_cualquiera");

bool Es_carpeta(const QString& carpeta) { return !carpeta.isEmpty() && QFileInfo(carpeta).isDir(); }

}  // namespace

QString Clave_de_dialogo(const QString& titulo) {
    // La descomposición canónica separa cada letra de su tilde, que se deja.
    const QString separado = titulo.normalized(QString::NormalizationForm_D).toLower();
    QString clave;
    for (const QChar c : separado) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c.isLetterOrNumber() && c.unicode() < 0x80) clave += c;
        else if (!clave.isEmpty() && !clave.endsWith(QLatin1Char('_'))) clave += QLatin1Char('_');
    }
    while (clave.endsWith(QLatin1Char('_'))) clave.chop(1);
    return clave;
}

QString Carpeta_recordada(const QString& clave) {
    const QSettings ajustes;
    for (const QString& de : {clave, Cualquiera}) {
        const QString carpeta = ajustes.value(Ajuste(de)).toString();
        if (Es_carpeta(carpeta)) return carpeta;
    }
    return QDir::currentPath();
}

void Recordar_carpeta(const QString& clave, const QString& archivo_elegido) {
    if (archivo_elegido.isEmpty()) return;
    const QString carpeta = QFileInfo(archivo_elegido).absolutePath();
    QSettings ajustes;
    ajustes.setValue(Ajuste(clave), carpeta);
    ajustes.setValue(Ajuste(Cualquiera), carpeta);
}

}  // namespace app::qt
