#include "app/qt/controles/campo_multilinea.h"

#include <QByteArray>
#include <QTextDocument>

namespace app::qt {

QString Campo_multilinea::A_widget(const std::string& texto_modelo) {
    QString texto = QString::fromUtf8(texto_modelo.data(), qsizetype(texto_modelo.size()));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

std::string Campo_multilinea::A_modelo(const QString& texto_widget) {
    QString texto = texto_widget;
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = texto.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

Campo_multilinea::Campo_multilinea(comun::Campo& campo, QWidget* padre)
    : QPlainTextEdit(padre), campo_(campo), version_mostrada_(campo.version()) {
    // Márgenes mínimos: dos líneas caben en una caja de 495 twips (33 px).
    document()->setDocumentMargin(1);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Sin barras, como una caja de texto de varias líneas sin desplazamiento:
    // una barra vertical le quitaría el ancho que necesitan las líneas.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mostrar(A_widget(campo_.texto()));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (escribiendo_) return;
        campo_.fijar_texto(A_modelo(toPlainText()));
        version_mostrada_ = campo_.version();
    });
}

void Campo_multilinea::poner_al_dia() {
    if (campo_.version() == version_mostrada_) return;
    version_mostrada_ = campo_.version();
    const QString nuevo = A_widget(campo_.texto());
    if (nuevo == toPlainText()) return;
    mostrar(nuevo);
}

void Campo_multilinea::mostrar(const QString& texto) {
    escribiendo_ = true;
    setPlainText(texto);
    escribiendo_ = false;
}

}  // namespace app::qt
