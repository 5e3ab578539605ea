#include "app/qt/marco.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "app/qt/escala.h"

namespace app::interfaz {

Marco::Marco(const QString& titulo, QWidget* padre) : QGroupBox(titulo, padre) {
    // Opaco: lo que quede detrás de un marco no se ve a través de él.
    setAutoFillBackground(true);
}

void Marco::fijar_escala(double escala) {
    escala_ = escala;
    update();
}

void Marco::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QFontMetrics medidas(font());
    const int linea = medidas.height() / 2;
    const int g = Grosor_trazo(Twips_por_pixel / escala_);
    // Recuadro grabado: una línea oscura y, por dentro, una clara, de un
    // píxel cada una a escala 1.
    const QRect caja = rect().adjusted(0, linea, 0, 0);
    const QColor oscura = palette().color(QPalette::Mid), clara = palette().color(QPalette::Light);
    const auto recuadro = [&](QRect r, const QColor& color) {
        pintor.fillRect(r.x(), r.y(), r.width(), g, color);
        pintor.fillRect(r.x(), r.bottom() - g + 1, r.width(), g, color);
        pintor.fillRect(r.x(), r.y(), g, r.height(), color);
        pintor.fillRect(r.right() - g + 1, r.y(), g, r.height(), color);
    };
    recuadro(caja.adjusted(0, 0, -g, -g), oscura);
    recuadro(caja.adjusted(g, g, 0, 0), clara);
    if (title().isEmpty()) return;
    const int margen = int(std::lround(6 * escala_)), relleno = int(std::lround(4 * escala_));
    const QRect texto(margen, 0, medidas.horizontalAdvance(title()) + relleno, medidas.height());
    pintor.fillRect(texto, palette().color(QPalette::Window));
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawText(texto, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace app::interfaz
