#include "app/qt/marco.h"

#include <QFontMetrics>
#include <QPainter>

namespace app::interfaz {

Marco::Marco(const QString& titulo, QWidget* padre) : QGroupBox(titulo, padre) {
    // Opaco: lo que quede detrás de un marco no se ve a través de él.
    setAutoFillBackground(true);
}

void Marco::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QFontMetrics medidas(font());
    const int linea = medidas.height() / 2;
    // Recuadro grabado: una línea oscura y, un píxel por dentro, una clara.
    const QRect caja = rect().adjusted(0, linea, -1, -1);
    pintor.setPen(palette().color(QPalette::Mid));
    pintor.drawRect(caja.adjusted(0, 0, -1, -1));
    pintor.setPen(palette().color(QPalette::Light));
    pintor.drawRect(caja.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect texto(6, 0, medidas.horizontalAdvance(title()) + 4, medidas.height());
    pintor.fillRect(texto, palette().color(QPalette::Window));
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawText(texto, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace app::interfaz
