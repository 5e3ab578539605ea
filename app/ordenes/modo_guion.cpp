/*
 * Runs one script on the checked outputs of the process and hands its code to terminar(), which
 * decides the final one.
 */
#include "app/ordenes/modo_guion.h"

#include <optional>

#include "app/nucleo/guion/guion.h"
#include "app/nucleo/archivos/salida_verificada.h"
#include "app/ordenes/progreso_terminal.h"

namespace app {

int Correr_guion(const Invocacion& invocacion) {
    Salidas_verificadas salidas;
    std::optional<Progreso_terminal> progreso;
    if (Progreso_terminal::Conviene()) progreso.emplace(salidas.errores());
    // progreso is null when Conviene() said no, and the script then runs without it.
    const int codigo = Ejecutar_guion_archivo(invocacion.argumento, salidas.salida(),
                                              salidas.errores(), progreso ? &*progreso : nullptr);
    return salidas.terminar(codigo);
}

}  // namespace app
