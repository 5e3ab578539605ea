// Indicadores del lazo de nivel: el error es Setpoint − PV_controlador (% de
// la altura del tanque) y la válvula, Posicion_real_valvula (%).
#pragma once

#include <vector>

#include "app/nucleo/indicadores_lazo.h"
#include "app/nucleo/integral_error.h"
#include "app/nucleo/recorrido_valvula.h"
#include "comun/controles.h"
#include "nivel/ventana_nivel.h"

namespace app {

class Indicadores_nivel : public Indicadores_lazo {
public:
    explicit Indicadores_nivel(nivel::Ventana_nivel& ventana);

private:
    void reiniciar(bool desde_ahora) override;
    void muestrear() override;
    std::vector<Valor_indicador> listar() const override;

    const comun::Campo& setpoint_;
    const comun::Campo& pv_controlador_;
    const comun::Campo& posicion_valvula_;
    Integral_error error_;
    Recorrido_valvula valvula_;
};

}  // namespace app
