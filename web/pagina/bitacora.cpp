/*
 * Keeps a log of what changed the live program and turns it into text that another program can
 * parse and replay. Clock steps arrive through the Pasos_reloj overrides, which fold a new step
 * into the last entry while that entry is still open; other operations are simply appended.
 * Handing out text closes the entries written so far, so a reader that resumes by index never
 * misses a later edit. On the receiving side the text is parsed back into entries, and the clock
 * ones are applied to a Reloj.
 */
#include "web/pagina/bitacora.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace web {

std::string Texto_numero(double x) {
    // The longest result is 24 characters (sign, 17 digits, point, and an exponent such as e-308)
    // plus the terminator.
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.17g", x);
    return texto;
}

std::string Texto_entero(std::int64_t x) { return std::to_string(x); }

bool Leer_numero(const std::string& texto, double& x) {
    if (texto.empty()) return false;
    char* fin = nullptr;
    x = std::strtod(texto.c_str(), &fin);
    // Requiring the end pointer to reach size() rejects trailing characters: "1.5x" fails.
    return fin == texto.c_str() + texto.size();
}

bool Leer_entero(const std::string& texto, std::int64_t& x) {
    if (texto.empty()) return false;
    char* fin = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    x = std::strtoll(texto.c_str(), &fin, 10);
    return errno == 0 && fin == texto.c_str() + texto.size();
}

std::string Escribir_entradas(const std::vector<Entrada_bitacora>& entradas, std::size_t desde) {
    std::string texto;
    for (std::size_t i = desde; i < entradas.size(); ++i) {
        texto += entradas[i].tipo;
        for (const std::string& c : entradas[i].campos) {
            texto += ' ';
            // The byte count lets a field hold spaces, colons or line breaks without escapes: type
            // 'e' with fields "500" and "2" becomes "e 3:500 1:2".
            texto += std::to_string(c.size());
            texto += ':';
            texto += c;
        }
        texto += '\n';
    }
    return texto;
}

bool Leer_entradas(std::string_view texto, std::vector<Entrada_bitacora>& entradas, std::string& error) {
    std::size_t i = 0;
    while (i < texto.size()) {
        Entrada_bitacora e;
        e.tipo = texto[i++];
        while (i < texto.size() && texto[i] == ' ') {
            ++i;
            std::size_t largo = 0, cifras = 0;
            while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
                largo = largo * 10 + std::size_t(texto[i++] - '0');
                ++cifras;
            }
            // The ':' test comes before the subtraction, so i is inside the text and size - i - 1
            // cannot wrap. In "e 1:5" the colon is at 3, leaving 5 - 3 - 1 = 1 byte, enough for
            // length 1.
            if (cifras == 0 || i >= texto.size() || texto[i] != ':' || texto.size() - i - 1 < largo) {
                error = "bitácora mal escrita en el byte " + std::to_string(i);
                return false;
            }
            ++i;
            e.campos.emplace_back(texto.substr(i, largo));
            i += largo;
        }
        if (i >= texto.size() || texto[i] != '\n') {
            error = "bitácora mal escrita en el byte " + std::to_string(i);
            return false;
        }
        ++i;
        // Entries are appended as they are completed, so those read before a malformed one remain
        // in the vector when the result is false.
        entradas.push_back(std::move(e));
    }
    return true;
}

bool Repetir_paso_reloj(comun::Reloj& reloj, const Entrada_bitacora& e, std::string& error) {
    std::int64_t t = 0, n = 0;
    const bool bien_escrita = !e.campos.empty() && Leer_entero(e.campos[0], t);
    switch (e.tipo) {
    case 'a':
        if (!bien_escrita || e.campos.size() != 1) break;
        reloj.avanzar_hasta(t);
        return true;
    case 'e':
        if (!bien_escrita || e.campos.size() != 2 || !Leer_entero(e.campos[1], n)) break;
        // If a delivery fails partway, the earlier ones have already been applied to the clock.
        for (std::int64_t i = 0; i < n; ++i)
            if (!reloj.entregar_siguiente(t)) {
                error = "la réplica no tiene el vencimiento que entregó la corrida viva";
                return false;
            }
        return true;
    case 'd':
        if (!bien_escrita || e.campos.size() != 1) break;
        reloj.desplazar(t);
        return true;
    default:
        // error is left untouched, so the caller must pass it empty to tell another type from a
        // failure.
        return false;
    }
    error = std::string("paso del reloj mal escrito: ") + e.tipo;
    return false;
}

void Bitacora::agregar(char tipo, std::vector<std::string> campos) {
    entradas_.push_back({tipo, std::move(campos)});
}

Entrada_bitacora* Bitacora::ultima_abierta(char tipo) {
    // This also covers the empty log (0 <= 0), keeping back() valid.
    if (entradas_.size() <= entregadas_ || entradas_.back().tipo != tipo) return nullptr;
    return &entradas_.back();
}

void Bitacora::avanzado_hasta(std::int64_t t) {
    // avanzar_hasta(a) y luego avanzar_hasta(t), con t ≥ a, entrega los mismos
    // vencimientos en el mismo orden que avanzar_hasta(t) sola; y n entregas
    // hasta t seguidas de avanzar_hasta(t) son avanzar_hasta(t).
    if (Entrada_bitacora* e = ultima_abierta('e')) {
        std::int64_t hasta = 0;
        // Removing the delivery exposes the entry before it: "a 100", "e 150 2" and then an
        // advance to 200 end as the single entry "a 200".
        if (Leer_entero(e->campos[0], hasta) && hasta <= t) entradas_.pop_back();
    }
    if (Entrada_bitacora* a = ultima_abierta('a')) {
        std::int64_t antes = 0;
        if (Leer_entero(a->campos[0], antes) && antes <= t) {
            a->campos[0] = Texto_entero(t);
            return;
        }
    }
    agregar('a', {Texto_entero(t)});
}

void Bitacora::entregado(std::int64_t t) {
    // Una entrega suelta (el planificador atrasado que devuelve el control):
    // hasta t, la siguiente; varias seguidas hasta el mismo t, una entrada.
    if (Entrada_bitacora* e = ultima_abierta('e'); e != nullptr && e->campos[0] == Texto_entero(t)) {
        std::int64_t n = 0;
        Leer_entero(e->campos[1], n);
        e->campos[1] = Texto_entero(n + 1);
        return;
    }
    agregar('e', {Texto_entero(t), "1"});
}

void Bitacora::desplazado(std::int64_t ms) { agregar('d', {Texto_entero(ms)}); }

std::string Bitacora::entregar(std::size_t desde) {
    std::string texto = Escribir_entradas(entradas_, desde < entradas_.size() ? desde : entradas_.size());
    // Everything is closed, whatever desde was, so the next clock step starts a new entry.
    entregadas_ = entradas_.size();
    return texto;
}

}  // namespace web
