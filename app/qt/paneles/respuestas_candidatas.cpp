/*
 * Draws several response curves in one frame with shared axes, and a legend to its right. fijar
 * stores the data and requests a repaint; paintEvent then works everything out again from the
 * stored data. The legend width comes first because it fixes the frame, then the ranges, which the
 * mapping to pixels needs. The dashed reference line uses the times of the first response and has
 * no say in the ranges.
 */
#include "app/qt/paneles/respuestas_candidatas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace app::qt {

Respuestas_candidatas::Respuestas_candidatas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Respuestas_candidatas"));
    setMinimumHeight(220);
}

void Respuestas_candidatas::fijar(std::vector<Respuesta> respuestas, std::vector<double> sp) {
    respuestas_ = std::move(respuestas);
    sp_ = std::move(sp);
    update();
}

// The hue must stay between 0 and 1, so fmod drops the whole part: index 2 gives 1.236 and becomes
// 0.236.
QColor Respuestas_candidatas::Color(std::size_t i) {
    // Tonos separados de a 360°·0,618 (la razón áurea): vecinos bien distintos.
    return QColor::fromHsvF(std::fmod(0.61803398875 * double(i), 1.0), 0.85, 0.8);
}

void Respuestas_candidatas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int renglon = fontMetrics().height();
    // La leyenda a la derecha, una línea por candidata.
    int ancho_leyenda = 0;
    for (const Respuesta& r : respuestas_)
        ancho_leyenda = std::max(ancho_leyenda, fontMetrics().horizontalAdvance(r.titulo) + 22);
    // Long titles may take at most half the widget; they are elided when drawn.
    ancho_leyenda = std::min(ancho_leyenda, width() / 2);
    const QRectF marco(4, 4, width() - ancho_leyenda - 12, height() - 8);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(marco);
    if (respuestas_.empty()) return;

    // Starting from infinities, the first finite sample sets all four limits.
    double t0 = INFINITY, t1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    const auto abarcar = [&](const std::vector<double>& t, const std::vector<double>& y) {
        for (std::size_t k = 0; k < t.size() && k < y.size(); ++k) {
            if (!std::isfinite(t[k]) || !std::isfinite(y[k])) continue;
            t0 = std::min(t0, t[k]);
            t1 = std::max(t1, t[k]);
            y0 = std::min(y0, y[k]);
            y1 = std::max(y1, y[k]);
        }
    };
    for (const Respuesta& r : respuestas_) abarcar(r.t, r.pv);
    // Without two distinct finite times the mapping would divide by zero, so only the frame is
    // left.
    if (!(t1 > t0)) return;
    // A flat response at 5 gets the range 5 to 6 and runs along the bottom edge.
    if (!(y1 > y0)) y1 = y0 + 1.0;
    const auto punto = [&](double t, double y) {
        return QPointF(marco.left() + (t - t0) / (t1 - t0) * marco.width(),
                       marco.bottom() - (y - y0) / (y1 - y0) * marco.height());
    };
    const auto trazar = [&](const std::vector<double>& t, const std::vector<double>& y, const QPen& pluma) {
        QPainterPath camino;
        bool dentro = false;
        for (std::size_t k = 0; k < t.size() && k < y.size(); ++k) {
            // A value that is not finite breaks the line; the next finite one starts a new stretch
            // instead of bridging the gap.
            if (!std::isfinite(y[k])) {
                dentro = false;
                continue;
            }
            // A reference outside the range of the responses is drawn on the frame's edge: with a
            // range of 40 to 60, 75 is drawn at 60.
            const double yy = std::clamp(y[k], y0, y1);
            if (dentro) camino.lineTo(punto(t[k], yy));
            else camino.moveTo(punto(t[k], yy));
            dentro = true;
        }
        p.setPen(pluma);
        p.drawPath(camino);
    };
    // Drawn first so that the response curves lie on top of it.
    if (!sp_.empty()) trazar(respuestas_.front().t, sp_, QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    for (std::size_t i = 0; i < respuestas_.size(); ++i)
        trazar(respuestas_[i].t, respuestas_[i].pv, QPen(Color(i), 1.3));
    for (std::size_t i = 0; i < respuestas_.size(); ++i) {
        const double y = 6 + double(i) * renglon;
        // Legend rows that would not fit whole are left out, though their curves are still drawn.
        if (y + renglon > height()) break;
        const double x = marco.right() + 8;
        p.setPen(QPen(Color(i), 2));
        p.drawLine(QPointF(x, y + renglon / 2.0), QPointF(x + 14, y + renglon / 2.0));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(x + 18, y, ancho_leyenda, renglon), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(respuestas_[i].titulo, Qt::ElideRight, ancho_leyenda - 20));
    }
}

}  // namespace app::qt
