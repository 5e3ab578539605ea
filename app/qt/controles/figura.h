// Figura del esquema (rectángulo, óvalo o círculo) unida a una comun::Figura:
// el programa solo le cambia la altura, con el borde de arriba fijo.
#pragma once

#include <QWidget>
#include <cstdint>

#include "app/qt/controles/actualizable.h"
#include "comun/controles.h"

namespace app::qt {

class Figura : public QWidget, public Actualizable {
    Q_OBJECT

public:
    Figura(comun::Figura& figura, QWidget* padre);
    void poner_al_dia() override;
    // Lugar y borde a esta escala (píxeles por cada píxel de 15 twips).
    void fijar_escala(double escala);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void colocar();

    comun::Figura& figura_;
    std::uint64_t version_mostrada_;
    double twips_por_pixel_;
};

}  // namespace app::qt
