// Lo que el asistente de sintonía de la página hace en la corrida viva: la
// prueba escalón guiada (teclea el modo manual y la salida, como el usuario)
// y "Probar esta sintonía" (corre la prueba en programas propios y archiva
// cada escenario en el archivo de corridas de la ventana). El trabajador de
// la página lo hace en el programa vivo y lo anota en la bitácora con estos
// mismos campos; el del asistente lo repite en su programa, con el mismo
// código: así los dos quedan iguales, también el archivo de corridas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/nucleo/asistente/candidatos.h"
#include "app/nucleo/asistente/escalon.h"
#include "app/nucleo/asistente/verificacion.h"
#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/programa/programa.h"
#include "app/sintonia/modelo_fopdt.h"
#include "web/pagina/bitacora.h"

namespace web {

// La ventana número i del registro (en su orden), o nullptr.
const comun::Descriptor_ventana* Ventana_numero(const app::Programa& programa, std::int64_t i);

// 'x': ventana, lazo (índices), tamaño (%) y tope (s) de la prueba escalón.
Entrada_bitacora Entrada_escalon(int ventana, int lazo, double tamano, double tope);
// Empieza la prueba en el programa (prueba queda en curso); false con el
// motivo, y nada tecleado.
bool Dar_escalon(app::Programa& programa, const app::Anotador_lazos* anotador,
                 const Entrada_bitacora& e, app::Prueba_escalon& prueba, std::string& motivo);

// 'r': ventana, lazo, el modelo (K, τ, θ), la prueba (consigna, carga,
// duración) y la candidata (nombre, título, Kc, TI, TD, λ o "", "actual" o "").
Entrada_bitacora Entrada_probar(int ventana, int lazo, const sintonia::Modelo_fopdt& modelo,
                                const app::Prueba_estandar& prueba, const app::Candidato& c);
// Probar_sintonia con lo de la entrada: los números de las archivadas, o
// vacío con el motivo.
std::vector<std::uint64_t> Probar(app::Programa& programa, const Entrada_bitacora& e,
                                  app::Candidato& candidato, std::string& error);

}  // namespace web
