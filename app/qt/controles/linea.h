// Línea fija del esquema de proceso (tuberías, paredes, señales).
#pragma once

#include <QWidget>

#include "comun/declaracion.h"

namespace app::qt {

class Linea : public QWidget {
    Q_OBJECT

public:
    // La fila guarda los extremos: (x, y)-(ancho, alto) en twips.
    Linea(const comun::Declaracion& declaracion, QWidget* padre);
    // Lugar y grosor a esta escala (píxeles por cada píxel de 15 twips).
    void fijar_escala(double escala);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const comun::Declaracion& declaracion_;
    QPoint desde_, hasta_;  // extremos en píxeles, relativos al widget
    int grosor_ = 1;        // píxeles
    QColor color_;
};

}  // namespace app::qt
