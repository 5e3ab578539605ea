/*
 * Sizes the circle of each radio button from the application style's metrics times the scale, then
 * shrinks it where options sit too close. It walks the area and the frames nested in it; the
 * options directly inside one container share the smallest circle that fits them all. Positions
 * are read from the widgets, so they must already be placed at the target scale.
 */
#include "app/qt/controles/ajuste_circulos.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/qt/controles/escala.h"
#include "app/qt/controles/estilo_opcion.h"
#include "app/qt/controles/marco.h"

namespace app::qt {
namespace {

int Crecido(QStyle::PixelMetric medida, double escala) {
    return int(std::lround(QApplication::style()->pixelMetric(medida) * escala));
}

// El mayor círculo que cabe en la opción: su alto y, con cada opción cuya
// columna de círculos coincide, lo que separa sus centros menos un trazo.
int Lado_que_cabe(const QRadioButton& opcion, const std::vector<QRadioButton*>& hermanas, int lado,
                  int trazo) {
    int cabe = std::min(lado, opcion.height());
    // QRect::right() is x + width - 1, hence the + 1 below: options side by side, whose circle
    // columns don't overlap, set no limit on each other.
    const QRect columna(opcion.x(), 0, lado, 1);
    for (const QRadioButton* otra : hermanas) {
        if (otra == &opcion || otra->x() >= columna.right() + 1 ||
            otra->x() + lado <= columna.left())
            continue;
        // Los centros, en medios píxeles, como los coloca el estilo.
        const int distancia =
            std::abs((2 * opcion.y() + opcion.height()) - (2 * otra->y() + otra->height())) / 2;
        // With two options 17 px high at y = 0 and y = 12, the doubled centres are 17 and 41, so
        // they are 12 px apart; a 1 px stroke leaves 11.
        cabe = std::min(cabe, distancia - trazo);
    }
    // Options whose centres coincide would give a negative size.
    return std::max(cabe, 1);
}

void Ajustar_contenedor(QWidget& contenedor, int lado, int separacion, int trazo) {
    std::vector<QRadioButton*> opciones;
    for (QObject* o : contenedor.children()) {
        if (auto* marco = qobject_cast<Marco*>(o))
            Ajustar_contenedor(*marco, lado, separacion, trazo);
        else if (auto* opcion = qobject_cast<QRadioButton*>(o))
            opciones.push_back(opcion);
    }
    int comun = lado;
    for (const QRadioButton* opcion : opciones)
        comun = std::min(comun, Lado_que_cabe(*opcion, opciones, lado, trazo));
    for (QRadioButton* opcion : opciones) {
        // On a later scale the style already installed is updated, not replaced.
        if (auto* estilo = qobject_cast<Estilo_opcion*>(opcion->style())) {
            estilo->fijar(comun, separacion);
        } else {
            auto* nuevo = new Estilo_opcion(comun, separacion);
            // QWidget::setStyle doesn't take ownership, so the option is made the parent that
            // deletes the style.
            nuevo->setParent(opcion);
            opcion->setStyle(nuevo);
        }
        opcion->updateGeometry();
        opcion->update();
    }
}

}  // namespace

void Ajustar_circulos(QWidget& area, double escala) {
    Ajustar_contenedor(area, Crecido(QStyle::PM_ExclusiveIndicatorWidth, escala),
                       Crecido(QStyle::PM_RadioButtonLabelSpacing, escala),
                       Grosor_trazo(Twips_por_pixel / escala));
}

}  // namespace app::qt
