/*
 * Decides which CSV dialect to offer and keeps the user's choice in QSettings. A proposal comes
 * from the stored value or else from the locale, the dialog starts with it, and an accepted choice
 * is stored for the next time.
 */
#include "app/qt/menus/dialecto_csv.h"

#include <QSettings>

namespace app::qt {
namespace {

const QString Clave = QStringLiteral("csv/dialecto");
// These words are what is stored between sessions; changing one makes earlier choices unreadable,
// and the proposal falls back to the locale.
const QString Valor_coma = QStringLiteral("coma");
const QString Valor_punto_y_coma = QStringLiteral("punto_y_coma");

}  // namespace

Dialecto_csv Dialecto_del_idioma(const QLocale& idioma) {
    return idioma.decimalPoint() == QStringLiteral(",") ? Dialecto_csv::Punto_y_coma : Dialecto_csv::Coma;
}

std::optional<Dialecto_csv> Dialecto_recordado() {
    const QString valor = QSettings().value(Clave).toString();
    if (valor == Valor_coma) return Dialecto_csv::Coma;
    if (valor == Valor_punto_y_coma) return Dialecto_csv::Punto_y_coma;
    // A missing key reads as an empty string and ends here too, like an unknown word.
    return std::nullopt;
}

void Recordar_dialecto(Dialecto_csv dialecto) {
    QSettings().setValue(Clave, dialecto == Dialecto_csv::Coma ? Valor_coma : Valor_punto_y_coma);
}

Dialecto_csv Dialecto_propuesto() { return Dialecto_recordado().value_or(Dialecto_del_idioma(QLocale())); }

QString Filtro_dialecto(Dialecto_csv dialecto) {
    return dialecto == Dialecto_csv::Coma
               ? QStringLiteral("CSV con comas y punto decimal (*.csv)")
               : QStringLiteral("CSV para planilla en español: punto y coma y coma decimal (*.csv)");
}

Eleccion_csv Preguntar_csv(const Dialogos_archivo& dialogos, QWidget* padre, const QString& titulo,
                           const QString& sugerido) {
    Eleccion_csv e;
    // On this route the dialect keeps its default, Coma, which matches the filter shown, and
    // nothing is remembered.
    if (!dialogos.guardar_csv) {
        e.ruta = dialogos.guardar(padre, titulo, Filtro_dialecto(Dialecto_csv::Coma), sugerido,
                                  QStringLiteral("csv"));
        return e;
    }
    e = dialogos.guardar_csv(padre, titulo, sugerido, Dialecto_propuesto());
    // A cancelled dialog must not replace the remembered dialect.
    if (!e.ruta.isEmpty()) Recordar_dialecto(e.dialecto);
    return e;
}

}  // namespace app::qt
