// Indicadores de la cascada de pH: el error del maestro es SP_pH_efluente −
// pH_efluente (el pH verdadero de la pileta, no el analizado), el del esclavo
// SP_flujo_en_esclavo − PV_flujo_neutralizante (l/s), y la válvula es la de
// neutralizante, Posicion_real_valvula (%). La válvula se mueve en el tic de
// válvula y caudales; aquí se muestrea tras cada tic de proceso.
#pragma once

#include <vector>

#include "app/nucleo/indicadores_lazo.h"
#include "app/nucleo/integral_error.h"
#include "app/nucleo/recorrido_valvula.h"
#include "comun/controles.h"
#include "ph/ventana_ph.h"

namespace app {

class Indicadores_pH : public Indicadores_lazo {
public:
    explicit Indicadores_pH(ph::Ventana_pH& ventana);

private:
    void reiniciar(bool desde_ahora) override;
    void muestrear() override;
    std::vector<Valor_indicador> listar() const override;

    const ph::Ventana_pH& ventana_;
    const comun::Campo& sp_ph_;
    const comun::Campo& sp_flujo_;
    const comun::Campo& pv_flujo_;
    const comun::Campo& posicion_valvula_;
    Integral_error error_ph_;
    Integral_error error_flujo_;
    Recorrido_valvula valvula_;
};

}  // namespace app
