#include "app/qt/paneles/curva_modelo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace app::qt {

Curva_modelo::Curva_modelo(QWidget* padre) : QWidget(padre) {
    setMinimumHeight(160);
    setObjectName(QStringLiteral("Curva_modelo"));
}

void Curva_modelo::fijar(std::vector<double> t, std::vector<double> medicion,
                         std::vector<double> modelo, double escalon, double fin_tiempo_muerto) {
    t_ = std::move(t);
    medicion_ = std::move(medicion);
    modelo_ = std::move(modelo);
    escalon_ = escalon;
    fin_tiempo_muerto_ = fin_tiempo_muerto;
    update();
}

QRectF Curva_modelo::marco() const { return QRectF(rect()).adjusted(52, 8, -8, -24); }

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
    emit clic_en(t_.front() + (evento->position().x() - m.left()) * segundos_por_pixel());
}

void Curva_modelo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRectF marco = this->marco();
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(marco);
    if (t_.size() < 2 || medicion_.size() != t_.size()) return;

    double y_min = *std::min_element(medicion_.begin(), medicion_.end());
    double y_max = *std::max_element(medicion_.begin(), medicion_.end());
    for (double y : modelo_) y_min = std::min(y_min, y), y_max = std::max(y_max, y);
    if (!(y_max > y_min)) y_max = y_min + 1.0;
    const double margen = 0.05 * (y_max - y_min);
    y_min -= margen;
    y_max += margen;
    const double t0 = t_.front(), t1 = t_.back();
    const auto X = [&](double t) { return marco.left() + (t - t0) / (t1 - t0) * marco.width(); };
    const auto Y = [&](double y) {
        return marco.bottom() - (y - y_min) / (y_max - y_min) * marco.height();
    };

    // Los instantes del escalón y del fin del tiempo muerto.
    if (std::isfinite(escalon_)) {
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
        p.drawLine(QPointF(X(escalon_), marco.top()), QPointF(X(escalon_), marco.bottom()));
    }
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
    if (modelo_.size() == t_.size()) Trazar(modelo_, QPen(QColor(200, 0, 0), 2));

    p.setPen(Qt::black);
    const QString arriba = QString::number(y_max, 'f', 1) + QStringLiteral(" %");
    const QString abajo = QString::number(y_min, 'f', 1) + QStringLiteral(" %");
    p.drawText(QRectF(0, marco.top() - 6, 50, 14), Qt::AlignRight, arriba);
    p.drawText(QRectF(0, marco.bottom() - 8, 50, 14), Qt::AlignRight, abajo);
    p.drawText(QRectF(marco.left(), marco.bottom() + 4, marco.width(), 16), Qt::AlignLeft,
               QString::number(t0, 'f', 0) + QStringLiteral(" s"));
    p.drawText(QRectF(marco.left(), marco.bottom() + 4, marco.width(), 16), Qt::AlignRight,
               QString::number(t1, 'f', 0) + QStringLiteral(" s"));
    p.drawText(QRectF(marco.left(), marco.bottom() + 4, marco.width(), 16), Qt::AlignHCenter,
               modelo_.empty() ? QStringLiteral("gris: medición · clic: marcar el escalón")
                               : QStringLiteral("gris: medición · rojo: modelo · clic: marcar el escalón"));
}

}  // namespace app::qt
