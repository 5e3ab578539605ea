// "Probar esta sintonía": la prueba del asistente con una sola sintonía, cada
// escenario de su plan (el mismo guion que la verificación) en un programa
// propio, con su propio generador, y archivado como una corrida más de la
// ventana, etiquetada con la regla, la sintonía y el escenario, para verla y
// superponerla en "Análisis de corridas". La corrida viva no cambia: solo el
// número que llevará al archivarse, que pasa después de las pruebas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/nucleo/asistente/candidatos.h"
#include "app/nucleo/asistente/verificacion.h"
#include "app/nucleo/corridas/corrida.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/modelo_fopdt.h"
#include "comun/descriptor_ventana.h"

namespace app {

// "IMC (PI), λ = 5.36 s · Kc 0.195 · TI 0.0893 · TD 0": la etiqueta de la
// corrida archivada; la actual, "Sintonía actual · Kc … ".
std::string Etiqueta_prueba(const Candidato& c);

// Los números de las archivadas, una por escenario en el orden del plan; vacío
// con el motivo si la prueba no se puede planear o un escenario no corre.
std::vector<std::uint64_t> Probar_sintonia(Programa& vivo, const comun::Descriptor_ventana& d,
                               const comun::Lazo_control& lazo,
                               const sintonia::Modelo_fopdt& modelo, const Prueba_estandar& prueba,
                               const Candidato& candidato, std::string& error);

}  // namespace app
