/*
 * Keeps a loop's indicators tied to the run on its chart: after each process tic it compares the
 * chart's count of erasures with the last one seen and, if they differ, restarts before sampling.
 */
#include "app/nucleo/indicadores_lazo.h"

#include "app/nucleo/indicadores_nivel.h"
#include "app/nucleo/indicadores_ph.h"

namespace app {

Indicadores_lazo::Indicadores_lazo(const comun::Superficie& grafico)
    : grafico_(grafico), borrados_vistos_(grafico.borrados()) {}

void Indicadores_lazo::tras_tic_proceso() {
    if (grafico_.borrados() != borrados_vistos_) {
        borrados_vistos_ = grafico_.borrados();
        reiniciar(false);
    }
    muestrear();
}

void Indicadores_lazo::tras_activar() {
    borrados_vistos_ = grafico_.borrados();
    reiniciar(true);
}

std::vector<Valor_indicador> Indicadores_lazo::valores() const {
    std::vector<Valor_indicador> lista = listar();
    // An erasure that no tic has handled yet leaves the accumulated values belonging to the old
    // run, so they are shown as zero meanwhile.
    if (grafico_.borrados() != borrados_vistos_)
        for (Valor_indicador& v : lista) v.valor = 0.0;
    return lista;
}

std::unique_ptr<Indicadores_lazo> Crear_indicadores(comun::Ventana& ventana) {
    if (auto* v = dynamic_cast<nivel::Ventana_nivel*>(&ventana))
        return std::make_unique<Indicadores_nivel>(*v);
    if (auto* v = dynamic_cast<ph::Ventana_pH*>(&ventana))
        return std::make_unique<Indicadores_pH>(*v);
    return nullptr;
}

}  // namespace app
