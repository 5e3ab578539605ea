/*
 * Both splitters walk the text with find and copy out each piece without its separator, differing
 * on empty input and a trailing separator.
 */
#include "tests/apoyo/texto.h"

namespace prueba {

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t desde = 0;
    // A final '\n' adds no empty line: "a\n\nb\n" gives "a", "", "b".
    while (desde < texto.size()) {
        const std::size_t salto = texto.find('\n', desde);
        if (salto == std::string::npos) {
            lineas.push_back(texto.substr(desde));
            break;
        }
        lineas.push_back(texto.substr(desde, salto - desde));
        desde = salto + 1;
    }
    return lineas;
}

std::vector<std::string> Celdas(const std::string& fila) {
    std::vector<std::string> celdas;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t coma = fila.find(',', desde);
        celdas.push_back(
            fila.substr(desde, coma == std::string::npos ? std::string::npos : coma - desde));
        // The last cell is stored before returning, so "a," gives "a", "" and an empty row gives
        // one empty cell.
        if (coma == std::string::npos) return celdas;
        desde = coma + 1;
    }
}

}  // namespace prueba
