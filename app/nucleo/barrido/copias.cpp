/*
 * Runs each script of a sweep on its own copy of a starting program and gathers codes, printed
 * values and errors by variant index. The work is spread over threads that share just the
 * read-only starting program, the cancel flag and the progress counter. The sweep counts as
 * cancelled if some variant did not run to its end.
 */
#include "app/nucleo/barrido/copias.h"

#include <ostream>
#include <sstream>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/archivos/codigos_salida.h"
#include "app/nucleo/programa/copia.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/barrido/hilos.h"

namespace app {
namespace {

Resultado_variante Correr_sobre_copia(const Programa& partida, const std::string& guion,
                                      std::size_t i, const Opciones_copias& copias,
                                      const std::atomic<bool>& cancelar) {
    Resultado_variante resultado;
    Opciones_programa sin_tendencias;
    sin_tendencias.tendencias = false;
    std::string error;
    std::unique_ptr<Programa> copia = Copiar_programa(partida, sin_tendencias, error, copias.activa);
    if (copia == nullptr) {
        // A failed copy is still marked as run, with a usage code and its message; otherwise the
        // final loop would take the failure for a cancellation.
        resultado.codigo = Codigo_uso;
        resultado.errores = error + "\n";
        resultado.corrida = true;
        return resultado;
    }
    Anfitrion_programa anfitrion(*copia, true);
    anfitrion.sin_archivos = true;
    Recolector_valores recolector;
    std::ostream salida(&recolector);
    std::ostringstream errores;
    Opciones_guion opciones;
    opciones.cancelar = &cancelar;
    resultado.codigo = Ejecutar_lineas(guion, anfitrion, salida, errores, opciones);
    // A script stopped by the cancel flag keeps what it had printed but is not marked as run, so
    // al_terminar is skipped for it.
    resultado.corrida = resultado.codigo != Guion_cancelado;
    resultado.valores = recolector.tomar();
    resultado.errores = errores.str();
    // Called while copia and anfitrion are still alive, since both are destroyed on return.
    if (resultado.corrida && copias.al_terminar) copias.al_terminar(i, *copia, *anfitrion.anotador());
    return resultado;
}

}  // namespace

Resultados_barrido Correr_barrido_desde(const Programa& partida,
                                        const std::vector<std::string>& guiones,
                                        const Opciones_barrido& opciones,
                                        const Opciones_copias& copias) {
    Avance_barrido propio;
    Avance_barrido& avance = opciones.avance != nullptr ? *opciones.avance : propio;
    Resultados_barrido resultados;
    // Sized before the threads start: each one assigns to its own slot, and growing the vector
    // meanwhile would move the others.
    resultados.variantes.resize(guiones.size());
    std::function<void(std::size_t)> vigilar;
    if (opciones.vigilar)
        vigilar = [&](std::size_t hechas) { opciones.vigilar(hechas, guiones.size()); };
    Repartir_en_hilos(
        guiones.size(), opciones.hilos,
        [&](std::size_t i) {
            resultados.variantes[i] = Correr_sobre_copia(partida, guiones[i], i, copias, avance.cancelar);
        },
        avance.cancelar, avance.hechas, vigilar);
    for (const Resultado_variante& r : resultados.variantes)
        if (!r.corrida) resultados.cancelado = true;
    return resultados;
}

}  // namespace app
