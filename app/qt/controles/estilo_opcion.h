// Estilo de una opción de un diagrama escalado: el círculo de la opción y el
// espacio hasta su título, en píxeles, los fija quien coloca la opción
// (controles/ajuste_circulos.h). Cada opción lleva el suyo, hijo de ella, para que viva
// tanto como ella.
#pragma once

#include <QProxyStyle>

namespace app::qt {

class Estilo_opcion : public QProxyStyle {
    Q_OBJECT

public:
    Estilo_opcion(int lado, int separacion);
    void fijar(int lado, int separacion) {
        lado_ = lado;
        separacion_ = separacion;
    }

    int pixelMetric(PixelMetric medida, const QStyleOption* opcion = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int lado_;        // del círculo
    int separacion_;  // del círculo al título
};

}  // namespace app::qt
