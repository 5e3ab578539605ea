// Área cliente de una ventana del simulador: los widgets de todos los
// controles de la tabla de una comun::Ventana, colocados en sus lugares, y
// su puesta al día con el modelo. Se construye a escala 1 (15 twips por
// píxel) y puede volver a colocarse a cualquier otra escala.
#pragma once

#include <QSize>
#include <QSizeF>
#include <QWidget>
#include <utility>
#include <vector>

#include "app/qt/controles/actualizable.h"
#include "comun/ventana.h"

namespace app::qt {

class Area_cliente : public QWidget {
    Q_OBJECT

public:
    // Construye los widgets a partir de la tabla de la ventana.
    explicit Area_cliente(comun::Ventana& ventana, QWidget* padre = nullptr);

    comun::Ventana& modelo() { return modelo_; }
    // Pone al día todos los widgets que muestran un estado del modelo.
    void poner_al_dia();

    // Vuelve a colocar todo a esta escala (píxeles por cada píxel de 15
    // twips): lugares, letra, grosores y la trama del gráfico. Los lugares
    // siguen saliendo de los twips de la tabla, nunca de la escala anterior.
    void fijar_escala(double escala);
    double escala() const { return escala_; }
    // Tamaño del área a escala 1, que abarca el tamaño de diseño y todo control.
    QSize tamano_natural() const { return natural_; }
    // El mismo en píxeles sin redondear (twips ÷ 15), para escalarlo.
    QSizeF tamano_natural_exacto() const { return natural_exacto_; }

    // Para el constructor de widgets.
    void agregar(Actualizable* widget) { actualizables_.push_back(widget); }
    // El widget de una fila de la tabla, para colocarlo a otra escala.
    void colocado(QWidget* widget, const comun::Declaracion& fila) {
        lugares_.emplace_back(widget, &fila);
    }

private:
    comun::Ventana& modelo_;
    std::vector<Actualizable*> actualizables_;  // hijos de este widget
    std::vector<std::pair<QWidget*, const comun::Declaracion*>> lugares_;
    QSize natural_;
    QSizeF natural_exacto_;
    double escala_ = 1.0;
};

}  // namespace app::qt
