#include "app/qt/campo_texto.h"

#include <QByteArray>
#include <algorithm>
#include <string_view>

namespace app::interfaz {

Campo_texto::Campo_texto(comun::Campo& campo, QWidget* padre)
    : QLineEdit(padre), campo_(campo), version_mostrada_(campo.version()) {
    mostrar(QString::fromUtf8(campo_.texto().data(), qsizetype(campo_.texto().size())));
    // textEdited llega solo por el usuario, no por setText: el modelo recibe
    // cada pulsación y el widget ya muestra lo mismo que el modelo.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QByteArray bytes = texto.toUtf8();
        campo_.fijar_texto(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        version_mostrada_ = campo_.version();
    });
}

void Campo_texto::poner_al_dia() {
    if (campo_.version() == version_mostrada_) return;
    version_mostrada_ = campo_.version();
    const QString nuevo = QString::fromUtf8(campo_.texto().data(), qsizetype(campo_.texto().size()));
    if (nuevo == text()) return;  // nada que reescribir: el cursor del usuario se queda donde está
    mostrar(nuevo);
}

void Campo_texto::mostrar(const QString& texto) {
    if (hasFocus()) {
        // El modelo cambió el campo mientras el usuario está en él: el texto es
        // el del modelo, el cursor sigue en su columna.
        const int columna = cursorPosition();
        setText(texto);
        setCursorPosition(std::min(columna, int(texto.size())));
    } else {
        // Sin foco se ve el principio del texto, no el final: los números
        // largos en campos angostos muestran sus cifras principales.
        setText(texto);
        setCursorPosition(0);
    }
}

}  // namespace app::interfaz
