#include "app/qt/controles/linea.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "app/qt/controles/color.h"
#include "app/qt/controles/escala.h"

namespace app::qt {

Linea::Linea(const comun::Declaracion& d, QWidget* padre)
    : QWidget(padre), declaracion_(d), color_(Color_qt(d.color)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fijar_escala(1.0);
}

void Linea::fijar_escala(double escala) {
    const comun::Declaracion& d = declaracion_;
    const double tpp = Twips_por_pixel / escala;
    const QPoint a(A_pixeles(d.x, tpp), A_pixeles(d.y, tpp));
    const QPoint b(A_pixeles(d.ancho, tpp), A_pixeles(d.alto, tpp));
    grosor_ = Grosor_trazo(tpp);
    // El widget es la caja de la línea, extremos y grosor incluidos: el trazo
    // baja y va a la derecha de la recta de los extremos, como a escala 1.
    const QPoint esquina(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    setGeometry(esquina.x(), esquina.y(), std::abs(a.x() - b.x()) + grosor_,
                std::abs(a.y() - b.y()) + grosor_);
    desde_ = a - esquina;
    hasta_ = b - esquina;
    update();
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    if (grosor_ == 1) {
        pintor.setPen(QPen(color_, 0));  // trazo de un píxel
        pintor.drawLine(desde_, hasta_);
        return;
    }
    // Pincel cuadrado de grosor_ píxeles que recorre los extremos por su
    // esquina de arriba a la izquierda.
    const QPointF medio(grosor_ / 2.0, grosor_ / 2.0);
    pintor.setPen(QPen(color_, grosor_, Qt::SolidLine, Qt::SquareCap));
    pintor.drawLine(QPointF(desde_) + medio, QPointF(hasta_) + medio);
}

}  // namespace app::qt
