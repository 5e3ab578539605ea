// La robustez de un candidato del asistente sobre el modelo identificado:
// márgenes de ganancia y de fase y Ms (sintonia/robustez.h) con la ley que
// correría el lazo, es decir los textos que se teclearían en Kc, TI y TD
// (min), con la acción del controlador, y un paso por tic de proceso.
#pragma once

#include <optional>
#include <string>

#include "app/nucleo/asistente/candidatos.h"
#include "app/sintonia/modelo_fopdt.h"
#include "app/sintonia/robustez.h"
#include "comun/descriptor_ventana.h"

namespace app {

// La ley de los textos del candidato en la forma de las reglas: Kc con el
// signo del proceso que el lazo corrige (la acción inversa lo cambia), TI y
// TD de min a s; TI = 0 no integra (el controlador no suma nada con TI = 0).
// Sin valor si algún texto no es un número.
std::optional<sintonia::Ley_discreta> Ley_de(const Candidato& c, const comun::Lazo_control& lazo,
                                             double periodo);

// Sin valor si la ley no se lee o el cálculo se niega (un signo que
// realimenta a favor, un tiempo negativo).
std::optional<sintonia::Robustez> Robustez_de(const Candidato& c, const comun::Lazo_control& lazo,
                                              const sintonia::Modelo_fopdt& modelo,
                                              double periodo);

// " MG=3.2 MF=61 Ms=1.45" con tres cifras (MG y MF "inf" sin cruce) y
// " poco_robusta" si Ms pasa de 2; con el lazo del modelo inestable,
// " MG=0.6 MF=- Ms=- inestable_en_el_modelo"; sin robustez, " sin_margenes".
std::string Texto_robustez(const std::optional<sintonia::Robustez>& r);

}  // namespace app
