// El texto con que se muestra el valor de un indicador del lazo (el panel
// "Indicadores del lazo", la tabla de corridas, el mapa de sintonía, la
// página): seis cifras significativas escritas como cualquier número de la
// simulación, "—" sin valor y "∞" para un asentamiento que no llegó.
#pragma once

#include <string>

namespace app {

std::string Texto_valor_indicador(double valor);

}  // namespace app
