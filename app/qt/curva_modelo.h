// La curva del modelo sobre los datos de la prueba escalón: la medición
// tal como la anotó la tendencia (gris) y la respuesta que predice el modelo
// ajustado (roja), en % del rango de la medición contra el tiempo de la
// corrida, con una marca en el escalón y otra donde termina el tiempo muerto.
#pragma once

#include <QWidget>
#include <vector>

namespace app::interfaz {

class Curva_modelo : public QWidget {
    Q_OBJECT

public:
    explicit Curva_modelo(QWidget* padre = nullptr);

    // Sin datos (t vacío) no dibuja nada más que el marco.
    void fijar(std::vector<double> t, std::vector<double> medicion, std::vector<double> modelo,
               double escalon, double fin_tiempo_muerto);

    QSize sizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::vector<double> t_, medicion_, modelo_;
    double escalon_ = 0.0, fin_tiempo_muerto_ = 0.0;
};

}  // namespace app::interfaz
