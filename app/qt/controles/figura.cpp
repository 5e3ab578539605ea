#include "app/qt/controles/figura.h"

#include <QPainter>
#include <algorithm>

#include "app/qt/controles/color.h"
#include "app/qt/controles/escala.h"

namespace app::qt {

Figura::Figura(comun::Figura& figura, QWidget* padre)
    : QWidget(padre),
      figura_(figura),
      version_mostrada_(figura.version()),
      twips_por_pixel_(Twips_por_pixel) {
    // Una figura es dibujo: los clics pasan a lo que tenga debajo.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    colocar();
}

void Figura::colocar() {
    const comun::Declaracion& d = figura_.declaracion();
    setGeometry(Rectangulo_pixeles(d.x, d.y, d.ancho, figura_.alto(), twips_por_pixel_));
}

void Figura::fijar_escala(double escala) {
    twips_por_pixel_ = Twips_por_pixel / escala;
    colocar();
    update();
}

void Figura::poner_al_dia() {
    if (figura_.version() == version_mostrada_) return;
    version_mostrada_ = figura_.version();
    colocar();
}

void Figura::paintEvent(QPaintEvent*) {
    const comun::Declaracion& d = figura_.declaracion();
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing, d.forma != comun::Forma::Rectangulo);
    // El borde, de un píxel a escala 1, va por dentro del rectángulo del control.
    const int grosor = Grosor_trazo(twips_por_pixel_);
    pintor.setPen(QPen(Color_qt(d.color_borde), grosor));
    if (d.color == comun::Transparente) pintor.setBrush(Qt::NoBrush);
    else pintor.setBrush(Color_qt(d.color));
    const double medio = grosor / 2.0;
    QRectF caja = QRectF(rect()).adjusted(medio, medio, -medio, -medio);
    if (caja.width() < 0 || caja.height() < 0) return;
    switch (d.forma) {
        case comun::Forma::Rectangulo: pintor.drawRect(caja); break;
        case comun::Forma::Ovalo: pintor.drawEllipse(caja); break;
        case comun::Forma::Circulo: {
            // El círculo toma el lado menor y se centra en el control.
            const double lado = std::min(caja.width(), caja.height());
            QRectF circulo(0, 0, lado, lado);
            circulo.moveCenter(caja.center());
            pintor.drawEllipse(circulo);
            break;
        }
    }
}

}  // namespace app::qt
