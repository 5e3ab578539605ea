// Área cliente de una ventana del simulador: los widgets de todos los
// controles de la tabla de una comun::Ventana, colocados en sus lugares, y
// su puesta al día con el modelo.
#pragma once

#include <QWidget>
#include <vector>

#include "app/qt/actualizable.h"
#include "comun/ventana.h"

namespace app::interfaz {

class Area_cliente : public QWidget {
    Q_OBJECT

public:
    // Construye los widgets a partir de la tabla de la ventana.
    explicit Area_cliente(comun::Ventana& ventana, QWidget* padre = nullptr);

    comun::Ventana& modelo() { return modelo_; }
    // Pone al día todos los widgets que muestran un estado del modelo.
    void poner_al_dia();

    // Para el constructor de widgets.
    void agregar(Actualizable* widget) { actualizables_.push_back(widget); }

private:
    comun::Ventana& modelo_;
    std::vector<Actualizable*> actualizables_;  // hijos de este widget
};

}  // namespace app::interfaz
