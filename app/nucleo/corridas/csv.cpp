/*
 * Writes one or several runs as a single CSV text, labelling rows with their run number only when
 * there is more than one run.
 */
#include "app/nucleo/corridas/csv.h"

#include <charconv>

namespace app {

std::string Texto_csv(const Corrida& corrida, Dialecto_csv dialecto) {
    return Texto_csv_de(corrida, dialecto);
}

std::string Texto_csv_corridas(std::span<const Corrida* const> corridas, Dialecto_csv dialecto) {
    if (corridas.empty()) return {};
    if (corridas.size() == 1) return Texto_csv(*corridas[0], dialecto);
    std::string texto(Comienzo_csv(dialecto));
    Agregar_cabecera_csv(*corridas[0], dialecto, texto, "Corrida");
    for (const Corrida* c : corridas) {
        char numero[24];
        // The largest 64-bit number has 20 digits, so 24 characters are enough and r.ec needs no
        // check.
        const auto r = std::to_chars(numero, numero + sizeof numero, c->numero());
        Agregar_filas_csv(*c, dialecto, texto, std::string_view(numero, std::size_t(r.ptr - numero)));
    }
    return texto;
}

}  // namespace app
