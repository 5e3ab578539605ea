#include "app/qt/menus/mnemonicos.h"

#include <QAction>
#include <QList>
#include <QSet>
#include <QStringList>

namespace app::qt {
namespace {

// Solo letras y cifras sin acento: Alt+á no se teclea igual en todos los teclados.
bool Sirve(QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; }

// Palabras que no dicen de qué trata la entrada: su inicial no se elige primero.
bool Es_de_enlace(const QString& palabra) {
    static const QStringList enlaces = {"a", "al", "con", "de", "del", "el", "en", "la",
                                        "las", "los", "o", "un", "una", "y"};
    return enlaces.contains(palabra.toLower());
}

// El texto con una letra elegida entre las libres: primero la inicial de cada
// palabra que no es de enlace ("de", "la"), después cualquier letra. Si no
// queda ninguna, el texto sigue sin letra (y un & suyo, doblado).
QString Con_letra_libre(const QString& texto, QSet<QChar>& usadas) {
    QString escapado = texto;
    escapado.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QList<qsizetype> candidatas;
    for (qsizetype i = 0; i < escapado.size(); ++i) {
        const bool inicio = i == 0 || escapado[i - 1].isSpace() || escapado[i - 1] == QLatin1Char('(');
        qsizetype fin = i;
        while (fin < escapado.size() && escapado[fin].isLetterOrNumber()) ++fin;
        if (inicio && fin > i && !Es_de_enlace(escapado.mid(i, fin - i))) candidatas.append(i);
    }
    for (qsizetype i = 0; i < escapado.size(); ++i) candidatas.append(i);
    for (qsizetype i : candidatas) {
        const QChar c = escapado[i].toLower();
        if (!Sirve(escapado[i]) || usadas.contains(c)) continue;
        usadas.insert(c);
        return escapado.left(i) + QLatin1Char('&') + escapado.mid(i);
    }
    return escapado;
}

void Poner_en(const QList<QAction*>& acciones) {
    QSet<QChar> usadas;
    for (QAction* a : acciones) {
        const QChar c = Letra_mnemonica(a->text());
        if (!c.isNull()) usadas.insert(c);
    }
    for (QAction* a : acciones) {
        if (a->isSeparator() || a->text().isEmpty() || !Letra_mnemonica(a->text()).isNull()) continue;
        a->setText(Con_letra_libre(a->text(), usadas));
    }
}

}  // namespace

QChar Letra_mnemonica(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&')) continue;
        if (texto[i + 1] != QLatin1Char('&')) return texto[i + 1].toLower();
        ++i;  // "&&" es un & escrito
    }
    return {};
}

void Poner_mnemonicos(QMenu& menu) {
    Poner_en(menu.actions());
    for (QAction* a : menu.actions())
        if (a->menu() != nullptr) Poner_mnemonicos(*a->menu());
}

void Poner_mnemonicos(QMenuBar& barra) {
    Poner_en(barra.actions());
    for (QAction* a : barra.actions()) {
        QMenu* menu = a->menu();
        if (menu == nullptr) continue;
        Poner_mnemonicos(*menu);
        for (QAction* b : menu->actions()) {
            QMenu* submenu = b->menu();
            if (submenu == nullptr) continue;
            // Conectada después de la que lo rellena: corre cuando ya tiene sus entradas.
            QObject::connect(submenu, &QMenu::aboutToShow, submenu,
                             [submenu] { Poner_mnemonicos(*submenu); });
        }
    }
}

}  // namespace app::qt
