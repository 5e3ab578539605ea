// Figura del esquema (rectángulo, óvalo o círculo) unida a una comun::Figura:
// el programa solo le cambia la altura, con el borde de arriba fijo.
#pragma once

#include <QWidget>
#include <cstdint>

#include "app/qt/actualizable.h"
#include "comun/controles.h"

namespace app::interfaz {

class Figura : public QWidget, public Actualizable {
    Q_OBJECT

public:
    Figura(comun::Figura& figura, QWidget* padre);
    void poner_al_dia() override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void colocar();

    comun::Figura& figura_;
    std::uint64_t version_mostrada_;
};

}  // namespace app::interfaz
