/*
 * Keeps the client area fitted to the canvas: each resize and each real change of mode ends in
 * acomodar, which sets the scale first and then places the area by the size it has at that moment.
 */
#include "app/qt/escritorio/lienzo.h"

#include <QResizeEvent>
#include <algorithm>

namespace app::qt {

Lienzo::Lienzo(Area_cliente& area, QWidget* padre) : QWidget(padre), area_(area) {
    area_.setParent(this);
    setMinimumSize(area_.tamano_natural());
    acomodar();
}

double Lienzo::Escala_para(QSizeF natural, QSize disponible) {
    if (natural.isEmpty()) return 1.0;
    const double a_lo_ancho = double(disponible.width()) / natural.width();
    const double a_lo_alto = double(disponible.height()) / natural.height();
    // The smaller ratio wins so that neither side overflows: a natural 400 x 300 in 1000 x 600
    // gives 2.5 and 2.0, hence 2.0. In 300 x 300 the 0.75 is raised to 1.
    return std::max(1.0, std::min(a_lo_ancho, a_lo_alto));
}

void Lienzo::fijar_tamano_original(bool original) {
    if (original == original_) return;
    original_ = original;
    acomodar();
}

void Lienzo::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    acomodar();
}

void Lienzo::acomodar() {
    area_.fijar_escala(original_ ? 1.0 : Escala_para(area_.tamano_natural_exacto(), size()));
    // Centrada en lo que sobre; a escala 1, arriba a la izquierda, como se diseñó.
    const int x = original_ ? 0 : std::max(0, (width() - area_.width()) / 2);
    const int y = original_ ? 0 : std::max(0, (height() - area_.height()) / 2);
    area_.move(x, y);
}

}  // namespace app::qt
