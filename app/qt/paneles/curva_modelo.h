// La curva del modelo sobre los datos de la prueba escalón: la medición
// tal como la anotó la tendencia (gris) y la respuesta que predice el modelo
// ajustado (roja), en % del rango de la medición contra el tiempo de la
// corrida, con una marca en el escalón y otra donde termina el tiempo muerto.
// Un clic en el marco avisa el tiempo bajo el puntero: así se marca a mano
// el instante de un escalón.
#pragma once

#include <QWidget>
#include <vector>

namespace app::qt {

class Curva_modelo : public QWidget {
    Q_OBJECT

public:
    explicit Curva_modelo(QWidget* padre = nullptr);

    // Sin datos (t vacío) no dibuja nada más que el marco; sin modelo (vacío),
    // solo la medición; un instante que no es finito no se marca.
    void fijar(std::vector<double> t, std::vector<double> medicion, std::vector<double> modelo,
               double escalon, double fin_tiempo_muerto);

    // La coordenada x del tiempo t de la corrida (para las pruebas y el clic)
    // y los segundos que abarca un píxel; sin datos, 0.
    double x_de(double t) const;
    double segundos_por_pixel() const;

    // Dónde van los rótulos, medidos con la letra del widget: los tiempos de
    // los extremos, bajo el marco; la leyenda, en su propio renglón debajo
    // (en dos si no cabe en uno), para que a ningún ancho se encimen.
    QRectF caja_tiempos() const;
    QRectF caja_leyenda() const;
    QString leyenda() const;

signals:
    // Clic en el marco, con datos: el tiempo de la corrida bajo el puntero.
    void clic_en(double t);

public:
    QSize sizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QRectF marco() const;
    // El ancho de los rótulos del eje vertical ("−100.0 %").
    double ancho_rotulos() const;

    std::vector<double> t_, medicion_, modelo_;
    double escalon_ = 0.0, fin_tiempo_muerto_ = 0.0;
};

}  // namespace app::qt
