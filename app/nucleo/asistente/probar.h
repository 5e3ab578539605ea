// "Probar esta sintonía": la prueba estándar del asistente con una sola
// sintonía, corrida en una copia del programa tomada ahora (con su propio
// generador, en el estado del vivo), con tendencia, y archivada como una
// corrida más de la ventana, etiquetada con la regla y la sintonía, para
// verla y superponerla en "Análisis de corridas". La corrida viva no cambia:
// solo el número que llevará al archivarse, que pasa al siguiente.
#pragma once

#include <string>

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

// La archivada, o nullptr con el motivo (la ventana en pausa, una copia que
// no se pudo hacer, una prueba que la corrida no deja terminar).
const Corrida* Probar_sintonia(Programa& vivo, const comun::Descriptor_ventana& d,
                               const comun::Lazo_control& lazo,
                               const sintonia::Modelo_fopdt& modelo, const Prueba_estandar& prueba,
                               const Candidato& candidato, std::string& error);

}  // namespace app
