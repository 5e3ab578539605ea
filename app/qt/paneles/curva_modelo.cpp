/*
 * Draws measured samples against time, with an optional model curve over them and vertical marks
 * for two instants, and turns a left click inside the plot into a time. New data replaces the
 * stored series and requests a repaint; painting and click handling both read that stored state.
 * The plot rectangle, time labels and legend are all derived from the current font and widget
 * size, so drawing and clicking share the same geometry.
 */
#include "app/qt/paneles/curva_modelo.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace app::qt {

Curva_modelo::Curva_modelo(QWidget* padre) : QWidget(padre) {
    setMinimumHeight(180);
    setObjectName(QStringLiteral("Curva_modelo"));
}

// Vector lengths are not checked here; paintEvent compares them with the times before drawing each
// curve.
void Curva_modelo::fijar(std::vector<double> t, std::vector<double> medicion,
                         std::vector<double> modelo, double escalon, double fin_tiempo_muerto) {
    t_ = std::move(t);
    medicion_ = std::move(medicion);
    modelo_ = std::move(modelo);
    escalon_ = escalon;
    fin_tiempo_muerto_ = fin_tiempo_muerto;
    update();
}

double Curva_modelo::ancho_rotulos() const {
    return QFontMetricsF(font()).horizontalAdvance(QStringLiteral("−100.0 %")) + 6;
}

// The three line spacings reserved below hold one row of times and up to two of legend, with the
// 10 extra pixels covering the gaps between them. Changing either box means revisiting this
// margin.
QRectF Curva_modelo::marco() const {
    const double renglon = QFontMetricsF(font()).lineSpacing();
    return QRectF(rect()).adjusted(ancho_rotulos(), renglon / 2 + 2, -8, -(3 * renglon + 10));
}

QRectF Curva_modelo::caja_tiempos() const {
    const QRectF m = marco();
    return QRectF(m.left(), m.bottom() + 2, m.width(), QFontMetricsF(font()).height());
}

QRectF Curva_modelo::caja_leyenda() const {
    const QRectF t = caja_tiempos();
    return QRectF(4, t.bottom() + 2, width() - 8, 2 * QFontMetricsF(font()).lineSpacing() + 1);
}

QString Curva_modelo::leyenda() const {
    return modelo_.empty() ? QStringLiteral("gris: medición · clic: marcar el escalón")
                           : QStringLiteral("gris: medición · rojo: modelo · clic: marcar el escalón");
}

// Linear and unclamped, so a time outside the samples lands outside the frame; with fewer than two
// samples there is no scale and it returns 0.
double Curva_modelo::x_de(double t) const {
    if (t_.size() < 2) return 0.0;
    const QRectF m = marco();
    return m.left() + (t - t_.front()) / (t_.back() - t_.front()) * m.width();
}

double Curva_modelo::segundos_por_pixel() const {
    if (t_.size() < 2) return 0.0;
    return (t_.back() - t_.front()) / marco().width();
}

void Curva_modelo::mousePressEvent(QMouseEvent* evento) {
    const QRectF m = marco();
    if (evento->button() != Qt::LeftButton || t_.size() < 2 || !m.contains(evento->position())) {
        QWidget::mousePressEvent(evento);
        return;
    }
    // With samples from 100 to 300 s and a frame 400 px wide, each pixel is 0.5 s, so a click 100
    // px from the left edge emits 150.
    emit clic_en(t_.front() + (evento->position().x() - m.left()) * segundos_por_pixel());
}

void Curva_modelo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF marco = this->marco();
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(marco);
    // La leyenda también sin datos: dice qué hacer con el gráfico.
    p.drawText(caja_leyenda(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, leyenda());
    // Past this point there are at least two measurements, so the dereferenced minimum and maximum
    // exist.
    if (t_.size() < 2 || medicion_.size() != t_.size()) return;

    double y_min = *std::min_element(medicion_.begin(), medicion_.end());
    double y_max = *std::max_element(medicion_.begin(), medicion_.end());
    for (double y : modelo_) y_min = std::min(y_min, y), y_max = std::max(y_max, y);
    // A flat series would make Y divide by zero. At a constant 50 the range becomes 50 to 51, then
    // 49.95 to 51.05 with the margin.
    if (!(y_max > y_min)) y_max = y_min + 1.0;
    const double margen = 0.05 * (y_max - y_min);
    y_min -= margen;
    y_max += margen;
    const double t0 = t_.front(), t1 = t_.back();
    const auto X = [&](double t) { return marco.left() + (t - t0) / (t1 - t0) * marco.width(); };
    // Pixel rows grow downwards, hence the subtraction from the bottom edge.
    const auto Y = [&](double y) {
        return marco.bottom() - (y - y_min) / (y_max - y_min) * marco.height();
    };

    // Los instantes del escalón y del fin del tiempo muerto.
    if (std::isfinite(escalon_)) {
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        p.drawLine(QPointF(X(escalon_), marco.top()), QPointF(X(escalon_), marco.bottom()));
    }
    // A non-finite instant means no mark is drawn.
    if (std::isfinite(fin_tiempo_muerto_)) {
        p.setPen(QPen(QColor(200, 120, 0), 1, Qt::DotLine));
        p.drawLine(QPointF(X(fin_tiempo_muerto_), marco.top()),
                   QPointF(X(fin_tiempo_muerto_), marco.bottom()));
    }

    const auto Trazar = [&](const std::vector<double>& y, const QPen& lapiz) {
        QPainterPath camino;
        camino.moveTo(X(t_[0]), Y(y[0]));
        for (std::size_t i = 1; i < y.size() && i < t_.size(); ++i) camino.lineTo(X(t_[i]), Y(y[i]));
        p.setPen(lapiz);
        p.drawPath(camino);
    };
    Trazar(medicion_, QPen(QColor(140, 140, 140), 1));
    // The length check also keeps an empty model out of Trazar, which reads y[0] unconditionally.
    if (modelo_.size() == t_.size()) Trazar(modelo_, QPen(QColor(200, 0, 0), 2));

    p.setPen(Qt::black);
    const double renglon = QFontMetricsF(font()).height();
    // Two pixels wider than the sample label, leaving a 4 px gap before the frame.
    const double ancho = ancho_rotulos() - 4;
    const QString arriba = QString::number(y_max, 'f', 1) + QStringLiteral(" %");
    const QString abajo = QString::number(y_min, 'f', 1) + QStringLiteral(" %");
    p.drawText(QRectF(0, marco.top() - renglon / 2, ancho, renglon), Qt::AlignRight, arriba);
    p.drawText(QRectF(0, marco.bottom() - renglon / 2, ancho, renglon), Qt::AlignRight, abajo);
    const QRectF tiempos = caja_tiempos();
    p.drawText(tiempos, Qt::AlignLeft, QString::number(t0, 'f', 0) + QStringLiteral(" s"));
    p.drawText(tiempos, Qt::AlignRight, QString::number(t1, 'f', 0) + QStringLiteral(" s"));
}

}  // namespace app::qt
