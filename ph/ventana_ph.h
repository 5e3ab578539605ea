// Ventana_pH: pileta de neutralización con el analizador de pH, la
// cascada pH-caudal y la válvula de neutralizante.
#pragma once

#include <vector>

#include "comun/aleatorio.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace ph {

class Ventana_pH : public comun::Ventana {
public:
    Ventana_pH(comun::Reloj& reloj, comun::Generador& generador,
                  const comun::Registro_dibujos* registro);

    void Activar() override;
    std::vector<comun::Valor_estado> valores_estado() const override;

private:
    comun::Generador& generador_;
};

}  // namespace ph
