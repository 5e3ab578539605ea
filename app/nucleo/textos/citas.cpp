/*
 * Makes an outside word fit for an error message: it is cut first, then its bytes outside
 * printable ASCII are escaped.
 */
#include "app/nucleo/textos/citas.h"

#include <cstddef>

namespace app {
namespace {

// Bytes de la palabra que llegan al mensaje; tras ellos, "...".
constexpr std::size_t Largo_citado = 40;

}  // namespace

std::string Palabra_para_mensaje(std::string_view palabra) {
    static constexpr char cifras[] = "0123456789ABCDEF";
    std::string citada;
    // The limit counts input bytes, so 40 binary bytes still give 160 characters, plus "..." if
    // the word was longer.
    const std::size_t largo = palabra.size() < Largo_citado ? palabra.size() : Largo_citado;
    for (std::size_t i = 0; i < largo; ++i) {
        const auto c = static_cast<unsigned char>(palabra[i]);
        if (c >= 0x20 && c < 0x7F) {
            citada += char(c);
        } else {
            citada += "\\x";
            citada += cifras[c >> 4];
            citada += cifras[c & 0xF];
        }
    }
    if (palabra.size() > largo) citada += "...";
    return citada;
}

}  // namespace app
