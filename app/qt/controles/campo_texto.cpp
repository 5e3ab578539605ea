#include "app/qt/controles/campo_texto.h"

#include <QAction>
#include <QByteArray>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>
#include <algorithm>
#include <string_view>

#include "app/qt/controles/insercion_numerica.h"
#include "comun/lectura_campo.h"

namespace app::qt {
namespace {

// Color de la marca: visible sobre el fondo blanco del campo sin gritar.
constexpr QRgb Color_marca = 0xD9480F;

std::string_view Bytes(const QByteArray& b) { return {b.constData(), std::size_t(b.size())}; }

}  // namespace

Campo_texto::Campo_texto(comun::Campo& campo, QWidget* padre)
    : QLineEdit(padre), campo_(campo), version_mostrada_(campo.version()) {
    // textChanged llega por el usuario y por setText: la marca sigue al texto
    // que se ve, venga de donde venga.
    connect(this, &QLineEdit::textChanged, this, [this] { actualizar_lectura(); });
    mostrar(QString::fromUtf8(campo_.texto().data(), qsizetype(campo_.texto().size())));
    // textEdited llega solo por el usuario, no por setText: el modelo recibe
    // cada pulsación y el widget ya muestra lo mismo que el modelo.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QByteArray bytes = texto.toUtf8();
        campo_.fijar_texto(Bytes(bytes));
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

// --- Lo que entra: la coma decimal --------------------------------------------
// insert() reemplaza la selección, deja el cursor tras lo insertado, guarda un
// paso de deshacer y avisa con textEdited, como una pulsación.

void Campo_texto::insertar_como_usuario(const QString& texto) {
    const int desde = hasSelectedText() ? selectionStart() : cursorPosition();
    const int largo = hasSelectedText() ? int(selectedText().size()) : 0;
    insert(Insercion_numerica(text(), desde, largo, texto));
}

void Campo_texto::pegar(const QString& texto) {
    if (isReadOnly() || texto.isEmpty()) return;
    insertar_como_usuario(texto);
}

void Campo_texto::keyPressEvent(QKeyEvent* evento) {
    // Solo las teclas que escriben texto: con Ctrl o Alt la tecla es una orden.
    const bool escribe = !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!isReadOnly() && escribe && evento->text().contains(QLatin1Char(','))) {
        insertar_como_usuario(evento->text());
        evento->accept();
        return;
    }
    if (evento->matches(QKeySequence::Paste)) {
        pegar(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void Campo_texto::mouseReleaseEvent(QMouseEvent* evento) {
    // El botón del medio pega la selección del sistema, donde la hay (X11).
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (evento->button() == Qt::MiddleButton && portapapeles->supportsSelection() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(evento->position().toPoint()));
        pegar(portapapeles->text(QClipboard::Selection));
        evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

QAction* Campo_texto::Accion_pegar(QMenu& menu) {
    // Qt no le da nombre a la entrada: se la reconoce por su texto, el mismo
    // que le pone Qt en el idioma del programa, con o sin el atajo detrás.
    const QString pegar = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* accion : menu.actions())
        if (accion->text() == pegar || accion->text().startsWith(pegar + QLatin1Char('\t'))) return accion;
    return nullptr;
}

void Campo_texto::contextMenuEvent(QContextMenuEvent* evento) {
    // El menú de siempre, con su "Pegar" pasando por la misma regla.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* pegar_accion = Accion_pegar(*menu)) {
        disconnect(pegar_accion, &QAction::triggered, nullptr, nullptr);
        connect(pegar_accion, &QAction::triggered, this,
                [this] { pegar(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
    }
    menu->popup(evento->globalPos());
}

// --- Cómo se lee: la marca y el globo ------------------------------------------

void Campo_texto::actualizar_lectura() {
    const QByteArray bytes = text().toUtf8();
    const std::string explicacion = comun::Explicar_lectura(Bytes(bytes));
    const QString nueva = QString::fromUtf8(explicacion.data(), qsizetype(explicacion.size()));
    if (nueva == lectura_) return;
    lectura_ = nueva;
    update();
}

QString Campo_texto::globo() const {
    if (lectura_.isEmpty()) return toolTip();
    const QString lectura =
        QStringLiteral("<p><i>") + lectura_.toHtmlEscaped() + QStringLiteral("</i></p>");
    return toolTip() + lectura;
}

bool Campo_texto::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip && !lectura_.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), globo(), this);
        return true;
    }
    return QLineEdit::event(evento);
}

void Campo_texto::paintEvent(QPaintEvent* evento) {
    QLineEdit::paintEvent(evento);
    if (lectura_.isEmpty()) return;
    // Un triángulo en la esquina de arriba a la derecha, de un tercio del
    // alto: se ve sin tapar las cifras, que empiezan a la izquierda.
    const int lado = std::max(4, height() / 3);
    QPainter pintor(this);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor::fromRgb(Color_marca));
    pintor.drawPolygon(QPolygon({QPoint(width() - lado, 0), QPoint(width(), 0), QPoint(width(), lado)}));
}

}  // namespace app::qt
