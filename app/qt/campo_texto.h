// Caja de texto de una línea unida a un comun::Campo: lo que teclea el
// usuario pasa al modelo en el acto; lo que escribe el modelo aparece en la
// siguiente puesta al día.
#pragma once

#include <QLineEdit>
#include <cstdint>

#include "app/qt/actualizable.h"
#include "comun/controles.h"

namespace app::interfaz {

class Campo_texto : public QLineEdit, public Actualizable {
    Q_OBJECT

public:
    Campo_texto(comun::Campo& campo, QWidget* padre);
    void poner_al_dia() override;

private:
    void mostrar(const QString& texto);

    comun::Campo& campo_;
    std::uint64_t version_mostrada_;
};

}  // namespace app::interfaz
