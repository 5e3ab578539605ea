/*
 * Measures the UTF-8 sequence starting at byte i: 1 to 4 bytes, or 0 if malformed or cut short.
 * The caller must keep i below s.size().
 */
#include "app/nucleo/textos/utf8.h"

namespace app {

std::size_t Largo_utf8(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned minimo, maximo;  // límites del segundo byte
    // The second byte's limits exclude overlong forms (E0, F0), surrogates (ED) and values above
    // U+10FFFF (F4).
    if (c >= 0xC2 && c <= 0xDF) n = 2, minimo = 0x80, maximo = 0xBF;
    else if (c == 0xE0) n = 3, minimo = 0xA0, maximo = 0xBF;
    else if (c == 0xED) n = 3, minimo = 0x80, maximo = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) n = 3, minimo = 0x80, maximo = 0xBF;
    else if (c == 0xF0) n = 4, minimo = 0x90, maximo = 0xBF;
    else if (c >= 0xF1 && c <= 0xF3) n = 4, minimo = 0x80, maximo = 0xBF;
    else if (c == 0xF4) n = 4, minimo = 0x80, maximo = 0x8F;
    else return 0;
    // Must precede b(i + 1), which could otherwise read past the end.
    if (i + n > s.size()) return 0;
    if (b(i + 1) < minimo || b(i + 1) > maximo) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace app
