/*
 * Turns plain-text instructions into HTML paragraphs and shows them in a dock panel. Each new text
 * replaces the previous one, and the panel is shown or hidden depending on whether the text holds
 * anything but whitespace.
 */
#include "app/qt/paneles/practica.h"

#include <QRegularExpression>
#include <QStringList>

namespace app::qt {

Panel_practica::Panel_practica(QWidget* padre)
    : QDockWidget(QStringLiteral("Práctica"), padre), texto_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Panel_practica"));
    // Solo tiene sentido con una práctica abierta: no se recuerda mostrado.
    setProperty("sin_recordar", true);
    texto_->setObjectName(QStringLiteral("Instrucciones"));
    texto_->setOpenLinks(false);
    texto_->setMinimumWidth(300);
    setWidget(texto_);
}

void Panel_practica::mostrar(const QString& instrucciones) {
    texto_->setHtml(Html_de(instrucciones));
    setVisible(!instrucciones.trimmed().isEmpty());
    if (isVisible()) raise();
}

QString Panel_practica::Html_de(const QString& instrucciones) {
    // Whitespace is required after the mark, so "2) Abra" starts a step but a line beginning "3.5
    // bar" does not.
    static const QRegularExpression paso(QStringLiteral("^\\s*\\d+[.)]\\s"));
    const QStringList lineas = instrucciones.split(QLatin1Char('\n'));
    QStringList renglones;  // cada uno, un <p>
    QString actual;
    bool corta = true;  // la anterior terminó un renglón (título, ':' o blanco)
    const auto cerrar = [&] {
        if (!actual.isEmpty()) renglones << actual;
        actual.clear();
    };
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString linea = lineas[i].trimmed();
        if (linea.isEmpty()) {
            cerrar();
            corta = true;
            continue;
        }
        // Only the very first line can be the title; if it is blank, no line gets one.
        if (i == 0) {
            renglones << QStringLiteral("<b>") + linea.toHtmlEscaped() + QStringLiteral("</b>");
            corta = true;
            continue;
        }
        // After the title, the lines "Mire:", "la curva" and "roja" give two paragraphs, "Mire:"
        // and "la curva roja".
        if (corta || paso.match(lineas[i]).hasMatch()) cerrar();
        if (!actual.isEmpty()) actual += QLatin1Char(' ');
        actual += linea.toHtmlEscaped();
        corta = linea.endsWith(QLatin1Char(':'));
    }
    // The last paragraph has no following line to close it.
    cerrar();
    QString html;
    for (const QString& r : renglones) html += QStringLiteral("<p>") + r + QStringLiteral("</p>");
    return html;
}

}  // namespace app::qt
