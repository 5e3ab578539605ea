// Lienzo de una ventana del simulador: lleva el área cliente y la escala para
// que llene el espacio que le deja la ventana con sus proporciones (la misma
// escala a lo ancho y a lo alto, centrada), o la deja en su tamaño original,
// 15 twips por píxel. Nunca la achica por debajo del tamaño original.
#pragma once

#include <QSize>
#include <QWidget>

#include "app/qt/controles/area_cliente.h"

namespace app::qt {

class Lienzo : public QWidget {
    Q_OBJECT

public:
    // El área pasa a ser hija del lienzo.
    explicit Lienzo(Area_cliente& area, QWidget* padre = nullptr);

    // true: 15 twips por píxel aunque sobre espacio; false: llena el lienzo.
    void fijar_tamano_original(bool original);
    bool tamano_original() const { return original_; }

    // Escala con la que un área de tamaño natural llena el espacio disponible
    // sin salirse de él, nunca menor que 1.
    static double Escala_para(QSizeF natural, QSize disponible);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void acomodar();

    Area_cliente& area_;
    bool original_ = false;
};

}  // namespace app::qt
