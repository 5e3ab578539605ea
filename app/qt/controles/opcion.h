// Botón de opción unido a una comun::Opcion. El modelo manda: el usuario
// selecciona con comun::Opcion::seleccionar() (que apaga las demás del marco)
// y el widget muestra lo que dice el modelo en cada puesta al día.
#pragma once

#include <QRadioButton>
#include <cstdint>

#include "app/qt/controles/actualizable.h"
#include "comun/controles.h"

namespace app::qt {

class Opcion : public QRadioButton, public Actualizable {
    Q_OBJECT

public:
    Opcion(comun::Opcion& opcion, const QString& titulo, QWidget* padre);
    void poner_al_dia() override;

private:
    void mostrar(bool activa);

    comun::Opcion& opcion_;
    std::uint64_t version_mostrada_;
    bool escribiendo_ = false;  // el cambio de estado viene del modelo
};

}  // namespace app::qt
