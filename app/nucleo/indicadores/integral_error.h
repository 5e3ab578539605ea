// Integrales del error de un lazo a lo largo de una corrida, por rectángulos:
// cada tic de proceso aporta su error por el tiempo simulado del tic. Miden
// cuánto y cuán lejos se apartó la variable de su consigna.
#pragma once

#include "comun/numero.h"

namespace app {

class Integral_error {
public:
    // Suma la muestra de un tic: error en unidades de la variable, paso en s.
    // Una suma que no queda finita no cambia nada (como el registro de estado).
    void agregar(double error, double paso_s);
    // Vuelve a 0 las dos integrales.
    void reiniciar();

    // Integral del error absoluto: unidad · s.
    double absoluta() const { return absoluta_; }
    // Integral del error al cuadrado: unidad² · s.
    double cuadratica() const { return cuadratica_; }

private:
    comun::Numero absoluta_;
    comun::Numero cuadratica_;
};

}  // namespace app
