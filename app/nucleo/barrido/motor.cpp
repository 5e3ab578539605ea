/*
 * Runs each script variant with its own output and error streams, and spreads the variants over
 * threads with Repartir_en_hilos. The Correr_barrido overloads keep every result in its variant's
 * place, while Correr_barrido_entregando hands each one over and drops it. Both share an
 * Avance_barrido with the caller for progress and cancellation; its hechas is not reset here, so
 * it should start at 0.
 */
#include "app/nucleo/barrido/motor.h"

#include <ostream>
#include <sstream>

#include "app/nucleo/guion/guion.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/barrido/hilos.h"

namespace app {

Resultado_variante Correr_variante(std::string_view guion, const std::atomic<bool>& cancelar) {
    Recolector_valores recolector;
    // The stream writes straight into the collector, which picks out the values as the script
    // prints them. The collector is declared first so that it outlives the stream.
    std::ostream salida(&recolector);
    std::ostringstream errores;
    Resultado_variante resultado;
    resultado.codigo = Ejecutar_guion_cancelable(guion, salida, errores, cancelar);
    // Only cancellation clears corrida: a script that ends with an error code still counts as run,
    // and codigo tells the difference.
    resultado.corrida = resultado.codigo != Guion_cancelado;
    resultado.valores = recolector.tomar();
    resultado.errores = errores.str();
    return resultado;
}

Resultados_barrido Correr_barrido(std::size_t total,
                                  const std::function<std::string(std::size_t)>& guion_de,
                                  const Opciones_barrido& opciones) {
    // Used when the caller gives no avance, so that the threads still have a counter and a flag to
    // consult.
    Avance_barrido propio;
    Avance_barrido& avance = opciones.avance != nullptr ? *opciones.avance : propio;
    Resultados_barrido resultados;
    // Cada lugar lo escribe solo el hilo que corre esa variante, y se lee
    // después de que todos terminaron.
    resultados.variantes.resize(total);
    // Left empty when the caller has no vigilar, because Repartir_en_hilos tests for that before
    // calling.
    std::function<void(std::size_t)> vigilar;
    if (opciones.vigilar) vigilar = [&](std::size_t hechas) { opciones.vigilar(hechas, total); };
    Repartir_en_hilos(
        total, opciones.hilos,
        [&](std::size_t i) { resultados.variantes[i] = Correr_variante(guion_de(i), avance.cancelar); },
        avance.cancelar, avance.hechas, vigilar);
    // A variant that no thread took still holds the value that resize gave it, so its default
    // corrida counts here too.
    for (const Resultado_variante& r : resultados.variantes)
        if (!r.corrida) resultados.cancelado = true;
    return resultados;
}

Resultados_barrido Correr_barrido(const std::vector<std::string>& guiones,
                                  const Opciones_barrido& opciones) {
    // Capturing by reference is enough, because the call does not return until the threads have
    // finished.
    return Correr_barrido(
        guiones.size(), [&guiones](std::size_t i) { return guiones[i]; }, opciones);
}

Resultados_barrido Correr_barrido(const Plantilla_barrido& plantilla,
                                  const Opciones_barrido& opciones) {
    return Correr_barrido(
        plantilla.variantes(), [&plantilla](std::size_t i) { return plantilla.guion(i); },
        opciones);
}

bool Correr_barrido_entregando(const Plantilla_barrido& plantilla, const Opciones_barrido& opciones,
                               const std::function<void(std::size_t, const Resultado_variante&)>& al_terminar) {
    Avance_barrido propio;
    Avance_barrido& avance = opciones.avance != nullptr ? *opciones.avance : propio;
    const std::size_t total = plantilla.variantes();
    // Several threads may set it, hence the atomic. The count alone is not enough: a variant
    // cancelled halfway returns normally and is added to hechas, so with 10 variants hechas can
    // reach 10 although the last one was cut short.
    std::atomic<bool> incompleta{false};
    std::function<void(std::size_t)> vigilar;
    if (opciones.vigilar) vigilar = [&](std::size_t hechas) { opciones.vigilar(hechas, total); };
    Repartir_en_hilos(
        total, opciones.hilos,
        [&](std::size_t i) {
            const Resultado_variante r = Correr_variante(plantilla.guion(i), avance.cancelar);
            // r lives only during this call, so al_terminar must copy whatever it wants to keep.
            // If it throws, no more variants are taken and the exception reaches the caller.
            if (r.corrida) al_terminar(i, r);
            else incompleta = true;
        },
        avance.cancelar, avance.hechas, vigilar);
    // Un índice que ningún hilo tomó (cancelado antes) tampoco corrió.
    return incompleta || avance.hechas.load() < total;
}

std::string Csv_barrido(const Plantilla_barrido& plantilla,
                        const std::vector<Resultado_variante>& resultados, Dialecto_csv dialecto) {
    std::vector<std::string> nombres;
    for (const Parametro_barrido& p : plantilla.parametros()) nombres.push_back(p.nombre);
    std::vector<std::vector<std::string>> textos;
    textos.reserve(resultados.size());
    // Row v takes its texts from variant v, so resultados must be in variant order; a shorter list
    // gives a shorter table.
    for (std::size_t v = 0; v < resultados.size(); ++v) textos.push_back(plantilla.textos(v));
    return Csv_barrido(nombres, textos, resultados, dialecto);
}

}  // namespace app
