/*
 * Runs one candidate tuning through each scenario of a test plan and archives the resulting runs,
 * labelled, in the live program. Probar_sintonia works in two passes: it first simulates every
 * scenario in a program of its own, and then archives them all. The live program therefore changes
 * only once no scenario can fail any more.
 */
#include "app/nucleo/asistente/probar.h"

#include <memory>
#include <sstream>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/guion/ejecutor.h"

namespace app {

// The derivative part appears only when the candidate has a TD text: Kc 1.2 and TI 30 without TD
// end the label at "TI 30".
std::string Etiqueta_prueba(const Candidato& c) {
    std::string t = c.titulo + " · Kc " + c.kc + " · TI " + c.ti;
    if (!c.td.empty()) t += " · TD " + c.td;
    return t;
}

std::vector<std::uint64_t> Probar_sintonia(Programa& vivo, const comun::Descriptor_ventana& d,
                                           const comun::Lazo_control& lazo,
                                           const sintonia::Modelo_fopdt& modelo,
                                           const Prueba_estandar& prueba, const Candidato& candidato,
                                           std::string& error) {
    Plan_prueba plan;
    if (!Planear_prueba(vivo, d, lazo, modelo, prueba, plan, error)) return {};
    // Primero se corren todos: si uno falla no queda nada archivado a medias.
    std::vector<Corrida> corridas;
    for (std::size_t s = 0; s < plan.escenarios.size(); ++s) {
        std::string guion;
        if (!Guion_candidato(d, plan, lazo, candidato, s, guion, error)) return {};
        // Un programa propio, como cada escenario de la verificación; sin
        // tramas, que nadie mira.
        Opciones_programa opciones;
        opciones.tramas = false;
        Programa nuevo(vivo.registro(), opciones);
        Anfitrion_programa anfitrion(nuevo);
        anfitrion.sin_archivos = true;
        std::ostringstream salida, errores;
        // A non-zero result drops the runs gathered so far; the error names the scenario that
        // failed.
        if (Ejecutar_lineas(guion, anfitrion, salida, errores) != 0) {
            error = plan.escenarios[s].nombre + ": " + errores.str();
            return {};
        }
        corridas.emplace_back();
        // The run is copied out here because nuevo is destroyed at the end of each iteration.
        nuevo.archivo(d).copiar_en_curso(corridas.back());
    }
    std::vector<std::uint64_t> numeros;
    for (std::size_t s = 0; s < corridas.size(); ++s)
        numeros.push_back(vivo.archivo(d)
                              .archivar_prueba(std::move(corridas[s]),
                                               Etiqueta_prueba(candidato) + " · " +
                                                   plan.escenarios[s].nombre)
                              .numero());
    // The numbers follow the order of the plan's scenarios.
    return numeros;
}

}  // namespace app
