#include "nivel/ventana_nivel.h"

namespace nivel {
namespace {
constexpr comun::Declaracion controles[] = {
    comun::temporizador("Timer1", 105),
    comun::temporizador("Timer2", 120),
};
}

Ventana_nivel::Ventana_nivel(comun::Reloj& reloj, comun::Generador& generador,
                             const comun::Registro_dibujos* registro)
    : comun::Ventana("Ventana_nivel", "Control de nivel en tanque vertical", 4680, 3195, controles,
                     reloj, registro),
      generador_(generador) {}

void Ventana_nivel::Activar() {}

std::vector<comun::Valor_estado> Ventana_nivel::valores_estado() const { return {}; }

}  // namespace nivel
