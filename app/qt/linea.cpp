#include "app/qt/linea.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "app/qt/color.h"
#include "app/qt/escala.h"

namespace app::interfaz {

Linea::Linea(const comun::Declaracion& d, QWidget* padre)
    : QWidget(padre), color_(Color_qt(d.color)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(A_pixeles(d.x), A_pixeles(d.y));
    const QPoint b(A_pixeles(d.ancho), A_pixeles(d.alto));
    // El widget es la caja de la línea, extremos incluidos.
    const QPoint esquina(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    setGeometry(esquina.x(), esquina.y(), std::abs(a.x() - b.x()) + 1, std::abs(a.y() - b.y()) + 1);
    desde_ = a - esquina;
    hasta_ = b - esquina;
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setPen(QPen(color_, 0));  // trazo de un píxel a cualquier escala
    pintor.drawLine(desde_, hasta_);
}

}  // namespace app::interfaz
