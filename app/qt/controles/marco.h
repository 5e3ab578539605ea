// Marco con título que agrupa controles. El título va sobre la línea de
// arriba, a media altura de la letra, para que los controles colocados a
// 200 twips del borde superior (13 px) queden dentro del recuadro.
#pragma once

#include <QGroupBox>

namespace app::qt {

class Marco : public QGroupBox {
    Q_OBJECT

public:
    Marco(const QString& titulo, QWidget* padre);
    // Grosor del recuadro y márgenes del título a esta escala (píxeles por
    // cada píxel de 15 twips); el lugar lo pone el área.
    void fijar_escala(double escala);
    // Rectángulo del título con el fondo que recorta la línea de arriba, en
    // coordenadas del marco; vacío si no tiene título. A lo alto abarca solo
    // la tinta de la letra y la línea, para no tapar lo que quede encima del
    // marco (la línea de abajo de un marco vecino).
    QRect rect_titulo() const;
    // Lo de dentro de las dos líneas del recuadro, donde va lo que contiene.
    QRect interior() const;
    // Baja el título y la línea de arriba px píxeles: lo que el marco tiene
    // de vecino encima (en la tabla de pH hay marcos que empiezan 15 twips
    // antes de que termine el de arriba).
    void fijar_bajada(int px);
    int bajada() const { return bajada_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int grosor() const;
    QRect recuadro() const;

    double escala_ = 1.0;
    int bajada_ = 0;
};

}  // namespace app::qt
