#include "ph/ventana_ph.h"

namespace ph {
namespace {
constexpr comun::Declaracion controles[] = {
    comun::temporizador("Timer1", 240),
    comun::temporizador("Timer2", 720),
};
}

Ventana_pH::Ventana_pH(comun::Reloj& reloj, comun::Generador& generador,
                             const comun::Registro_dibujos* registro)
    : comun::Ventana("Ventana_pH", "Simulacion control de pH", 9195, 5460, controles,
                     reloj, registro),
      generador_(generador) {}

void Ventana_pH::Activar() {}

std::vector<comun::Valor_estado> Ventana_pH::valores_estado() const { return {}; }

}  // namespace ph
