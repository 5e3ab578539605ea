// Ventana_nivel: tanque vertical con su caudal de entrada aleatorio, el
// transmisor de nivel, el controlador y la válvula de salida.
#pragma once

#include <vector>

#include "comun/aleatorio.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace nivel {

class Ventana_nivel : public comun::Ventana {
public:
    Ventana_nivel(comun::Reloj& reloj, comun::Generador& generador,
                  const comun::Registro_dibujos* registro);

    void Activar() override;
    std::vector<comun::Valor_estado> valores_estado() const override;

private:
    comun::Generador& generador_;
};

}  // namespace nivel
