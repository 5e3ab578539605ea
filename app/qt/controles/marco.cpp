#include "app/qt/controles/marco.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/qt/controles/escala.h"

namespace app::qt {

Marco::Marco(const QString& titulo, QWidget* padre) : QGroupBox(titulo, padre) {
    // Opaco: lo que quede detrás de un marco no se ve a través de él.
    setAutoFillBackground(true);
}

void Marco::fijar_escala(double escala) {
    escala_ = escala;
    update();
}

void Marco::fijar_bajada(int px) {
    if (px == bajada_) return;
    bajada_ = px;
    update();
}

int Marco::grosor() const { return Grosor_trazo(Twips_por_pixel / escala_); }

// El recuadro empieza a media altura de la letra, donde va el título.
QRect Marco::recuadro() const {
    return rect().adjusted(0, bajada_ + QFontMetrics(font()).height() / 2, 0, 0);
}

QRect Marco::interior() const {
    const int g = grosor();
    return recuadro().adjusted(2 * g, 2 * g, -2 * g, -2 * g);
}

QRect Marco::rect_titulo() const {
    if (title().isEmpty()) return {};
    const QFontMetrics medidas(font());
    const int margen = int(std::lround(6 * escala_)), relleno = int(std::lround(4 * escala_));
    const int ancho = medidas.horizontalAdvance(title()) + relleno;
    // La letra va centrada en una línea de texto que empieza arriba del marco.
    const QRect tinta =
        medidas.tightBoundingRect(title()).translated(0, bajada_ + medidas.ascent());
    const int linea = recuadro().top();
    const int arriba = std::max(bajada_, std::min(tinta.top(), linea));
    const int abajo = std::max(tinta.bottom(), linea + 2 * grosor() - 1);
    return QRect(margen, arriba, ancho, abajo - arriba + 1);
}

void Marco::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const int g = grosor();
    // Recuadro grabado: una línea oscura y, por dentro, una clara, de un
    // píxel cada una a escala 1.
    const QRect caja = recuadro();
    const QColor oscura = palette().color(QPalette::Mid), clara = palette().color(QPalette::Light);
    const auto dibujar = [&](QRect r, const QColor& color) {
        pintor.fillRect(r.x(), r.y(), r.width(), g, color);
        pintor.fillRect(r.x(), r.bottom() - g + 1, r.width(), g, color);
        pintor.fillRect(r.x(), r.y(), g, r.height(), color);
        pintor.fillRect(r.right() - g + 1, r.y(), g, r.height(), color);
    };
    dibujar(caja.adjusted(0, 0, -g, -g), oscura);
    dibujar(caja.adjusted(g, g, 0, 0), clara);
    if (title().isEmpty()) return;
    const QRect fondo = rect_titulo();
    pintor.fillRect(fondo, palette().color(QPalette::Window));
    pintor.setPen(palette().color(QPalette::WindowText));
    const QRect texto(fondo.x(), bajada_, fondo.width(), QFontMetrics(font()).height());
    pintor.drawText(texto, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace app::qt
