// Estilo de una opción de un diagrama escalado: el círculo de la opción y el
// espacio hasta su título crecen con la escala, como el título y el lugar.
// Cada opción lleva el suyo, hijo de ella, para que viva tanto como ella.
#pragma once

#include <QProxyStyle>

namespace app::interfaz {

class Estilo_opcion : public QProxyStyle {
    Q_OBJECT

public:
    explicit Estilo_opcion(double escala);
    void fijar_escala(double escala) { escala_ = escala; }

    int pixelMetric(PixelMetric medida, const QStyleOption* opcion = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double escala_;
};

}  // namespace app::interfaz
