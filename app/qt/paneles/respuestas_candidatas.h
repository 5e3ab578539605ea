// Las respuestas de las candidatas verificadas, superpuestas: la medición de
// cada una en el primer escenario de la verificación (el escalón chico de
// consigna), un color por candidata, la consigna en gris, y una leyenda con
// la regla de cada una. Solo dibuja lo que recibe.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace app::qt {

class Respuestas_candidatas : public QWidget {
    Q_OBJECT

public:
    struct Respuesta {
        QString titulo;  // la regla y su λ, para la leyenda
        std::vector<double> t, pv;
    };

    explicit Respuestas_candidatas(QWidget* padre = nullptr);

    // Sin respuestas no dibuja nada; sp, la consigna de la primera (o vacía).
    void fijar(std::vector<Respuesta> respuestas, std::vector<double> sp);
    const std::vector<Respuesta>& respuestas() const { return respuestas_; }
    // El color de la respuesta i: el mismo en la curva y en la leyenda.
    static QColor Color(std::size_t i);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::vector<Respuesta> respuestas_;
    std::vector<double> sp_;
};

}  // namespace app::qt
