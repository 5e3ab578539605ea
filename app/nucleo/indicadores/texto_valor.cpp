#include "app/nucleo/indicadores/texto_valor.h"

#include <algorithm>
#include <cmath>

#include "comun/matematica.h"
#include "comun/numeros.h"

namespace app {

std::string Texto_valor_indicador(double valor) {
    // Sin valor: el sobreimpulso y el asentamiento de una corrida sin cambio
    // de consigna; infinito: un asentamiento que todavía no llegó.
    if (std::isnan(valor)) return "\u2014";
    if (std::isinf(valor)) return valor > 0 ? "\u221E" : "\u2212\u221E";
    // Seis cifras significativas: se redondea a los decimales que hagan falta
    // y se escribe como cualquier número de la simulación.
    int decimales = 0;
    if (valor != 0.0) decimales = std::clamp(5 - int(std::floor(comun::Log10(std::fabs(valor)))), 0, 12);
    return comun::Texto_numero(comun::Redondear(valor, decimales));
}

}  // namespace app
