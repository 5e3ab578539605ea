// Línea fija del esquema de proceso (tuberías, paredes, señales).
#pragma once

#include <QWidget>

#include "comun/declaracion.h"

namespace app::interfaz {

class Linea : public QWidget {
    Q_OBJECT

public:
    // La fila guarda los extremos: (x, y)-(ancho, alto) en twips.
    Linea(const comun::Declaracion& declaracion, QWidget* padre);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QPoint desde_, hasta_;  // extremos en píxeles, relativos al widget
    QColor color_;
};

}  // namespace app::interfaz
