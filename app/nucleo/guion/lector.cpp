/*
 * Cuts a script into lines, a line into words, and a word of digits into a number. The line reader
 * hands out views into the script text, and the word reader walks one such view with a position
 * that moves forward on every word read. Bare words stay views into the line, while quoted ones
 * are decoded into the caller's string, so the script text must outlive the lines and bare words
 * taken from it. A malformed word returns an error result with its reason kept in the reader.
 */
#include "app/nucleo/guion/lector.h"

#include <charconv>
#include <cstring>

namespace app {
namespace {

bool Es_blanco(char c) { return c == ' ' || c == '\t'; }
bool Es_cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool Lineas_guion::siguiente(std::string_view& linea) {
    if (acabado_) return false;
    // Un archivo que acaba en salto de línea no tiene una línea vacía más.
    if (resto_.empty()) {
        acabado_ = true;
        return false;
    }
    const void* salto = std::memchr(resto_.data(), '\n', resto_.size());
    std::size_t largo = resto_.size();
    if (salto != nullptr) {
        largo = std::size_t(static_cast<const char*>(salto) - resto_.data());
        linea = resto_.substr(0, largo);
        // Skips the line break as well: "a\n\nb" gives "a", an empty line and "b".
        resto_.remove_prefix(largo + 1);
    } else {
        linea = resto_;
        resto_ = {};
        acabado_ = true;
    }
    // Drops one carriage return, so scripts with CRLF endings read like those with LF.
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    ++numero_;
    return true;
}

Lectura Palabras_guion::siguiente(Palabra_guion& palabra) {
    const std::size_t n = linea_.size();
    while (pos_ < n && Es_blanco(linea_[pos_])) ++pos_;
    if (pos_ >= n || linea_[pos_] == '#') {
        // Jumping to the end discards the comment and makes later calls return Fin again.
        pos_ = n;
        return Lectura::Fin;
    }
    if (linea_[pos_] == '"') return leer_texto(palabra);

    // Palabra suelta: hasta un blanco, un comentario o el final.
    const std::size_t inicio = pos_;
    // A '#' ends the word even with no blank before it: abc#x yields abc.
    while (pos_ < n && !Es_blanco(linea_[pos_]) && linea_[pos_] != '#') {
        if (linea_[pos_] == '"') {
            error_ = "comilla dentro de una palabra: " +
                     Palabra_para_mensaje(linea_.substr(inicio, pos_ + 1 - inicio));
            return Lectura::Error;
        }
        ++pos_;
    }
    palabra.entre_comillas = false;
    palabra.suelta = linea_.substr(inicio, pos_ - inicio);
    palabra.texto.clear();
    palabra.desde = inicio;
    palabra.hasta = pos_;
    return Lectura::Palabra;
}

Lectura Palabras_guion::leer_texto(Palabra_guion& palabra) {
    const std::size_t n = linea_.size();
    std::string& texto = palabra.texto;
    texto.clear();
    std::size_t i = pos_ + 1;  // tras la comilla de apertura
    for (;;) {
        // Tramo sin escapes ni comilla: se copia de una vez.
        std::size_t j = i;
        while (j < n && linea_[j] != '"' && linea_[j] != '\\') ++j;
        texto.append(linea_.data() + i, j - i);
        if (j >= n) {
            error_ = "comillas sin cerrar";
            return Lectura::Error;
        }
        if (linea_[j] == '"') {
            i = j + 1;
            break;
        }
        // Barra invertida: las cinco secuencias conocidas; ante cualquier otro
        // carácter la barra se conserva junto a él.
        if (j + 1 >= n) {
            error_ = "comillas sin cerrar";
            return Lectura::Error;
        }
        const char c = linea_[j + 1];
        switch (c) {
            case '"': texto += '"'; break;
            case '\\': texto += '\\'; break;
            case 'n': texto += '\n'; break;
            case 'r': texto += '\r'; break;
            case 't': texto += '\t'; break;
            default:
                texto += '\\';
                texto += c;
                break;
        }
        i = j + 2;
    }
    if (i < n && !Es_blanco(linea_[i]) && linea_[i] != '#') {
        error_ = "tras el texto entre comillas debe venir un blanco, un comentario o el fin de la línea";
        return Lectura::Error;
    }
    // Must run before pos_ moves. The range includes both quotes: in x "ab" it goes from 2 to 6,
    // end excluded.
    palabra.desde = pos_;
    palabra.hasta = i;
    pos_ = i;
    palabra.entre_comillas = true;
    palabra.suelta = {};
    return Lectura::Palabra;
}

// Leading zeros are accepted, so 007 gives 7; on failure numero keeps its previous value.
bool Leer_numero_guion(std::string_view palabra, std::int64_t& numero) {
    if (palabra.empty()) return false;
    for (char c : palabra)
        if (!Es_cifra(c)) return false;
    // Solo cifras: from_chars no ve signo ni punto, y avisa si no cabe.
    std::uint64_t valor = 0;
    const auto r = std::from_chars(palabra.data(), palabra.data() + palabra.size(), valor, 10);
    if (r.ec != std::errc{} || r.ptr != palabra.data() + palabra.size()) return false;
    // Compared while still unsigned, so a value too large for the signed result is rejected before
    // the conversion.
    if (valor > std::uint64_t(Numero_guion_maximo)) return false;
    numero = std::int64_t(valor);
    return true;
}

}  // namespace app
