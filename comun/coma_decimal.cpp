#include "comun/coma_decimal.h"

namespace comun {
namespace {

bool Es_cifra(char c) { return c >= '0' && c <= '9'; }
bool Es_blanco(char c) { return c == ' ' || c == '\t'; }
bool Es_signo(char c) { return c == '+' || c == '-'; }

}  // namespace

std::size_t Coma_decimal(std::string_view t) {
    // El texto se recorre una vez con la forma de un número que lleva la coma
    // como punto: blancos, signo, cifras, la coma, cifras, exponente, blancos.
    // El primer carácter que no encaja (otra coma, un punto, una letra)
    // termina la búsqueda.
    constexpr std::size_t ninguna = std::string_view::npos;
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && Es_blanco(t[i])) ++i;
    if (i < n && Es_signo(t[i])) ++i;
    std::size_t cifras = 0;
    for (; i < n && Es_cifra(t[i]); ++i) ++cifras;
    if (i == n || t[i] != ',') return ninguna;
    const std::size_t coma = i++;
    for (; i < n && Es_cifra(t[i]); ++i) ++cifras;
    // Sin cifras todavía (",", "-,"): un número que empieza, si no sigue nada.
    if (cifras == 0) return i == n ? coma : ninguna;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && Es_signo(t[i])) ++i;
        std::size_t cifras_exponente = 0;
        for (; i < n && Es_cifra(t[i]); ++i) ++cifras_exponente;
        // "1,5E", "1,5E-": el exponente se está tecleando.
        if (cifras_exponente == 0) return i == n ? coma : ninguna;
    }
    while (i < n && Es_blanco(t[i])) ++i;
    return i == n ? coma : ninguna;
}

std::string Teclear(std::string_view texto) {
    std::string tecleado(texto);
    // Solo la primera coma puede ser decimal: una vez tecleada, el texto ya
    // tiene una coma (ella misma) o un punto (el que la reemplazó), así que
    // ninguna coma posterior es la única ni está en un texto sin punto.
    // Basta mirarla a ella con lo tecleado hasta ese momento; el resto queda
    // como viene.
    const std::size_t primera = tecleado.find(',');
    if (primera != std::string::npos &&
        Coma_decimal(std::string_view(tecleado).substr(0, primera + 1)) == primera)
        tecleado[primera] = '.';
    return tecleado;
}

}  // namespace comun
