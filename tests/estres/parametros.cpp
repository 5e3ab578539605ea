/*
 * Settles the seed and step count in layers: compiled defaults, then the environment, then the
 * arguments, with later layers written over earlier ones. Parametros_de_corrida holds the one
 * shared object, so it has to be filled before the tests read it.
 */
#include "tests/estres/parametros.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#ifndef ESTRES_PASOS_POR_OMISION
#define ESTRES_PASOS_POR_OMISION 1000000
#endif

namespace estres {
namespace {

// Comparing the end pointer makes the whole text count: "12abc" stops at the 'a' and is refused,
// and so is "-5", because an unsigned target takes no minus sign.
bool Numero(std::string_view texto, std::uint64_t& valor) {
    if (texto.empty()) return false;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return r.ec == std::errc{} && r.ptr == texto.data() + texto.size();
}

bool Del_entorno(const char* nombre, std::uint64_t& valor) {
    const char* t = std::getenv(nombre);
    return t != nullptr && Numero(t, valor);
}

}  // namespace

Parametros Parametros_por_omision() { return {20240611, ESTRES_PASOS_POR_OMISION}; }

bool Leer_parametros(int argc, char** argv, Parametros& p) {
    Del_entorno("ESTRES_SEMILLA", p.semilla);
    Del_entorno("ESTRES_PASOS", p.pasos);
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.rfind("--semilla=", 0) == 0) {
            if (!Numero(a.substr(10), p.semilla)) return false;
        } else if (a.rfind("--pasos=", 0) == 0) {
            if (!Numero(a.substr(8), p.pasos)) return false;
        } else {
            return false;
        }
    }
    return true;
}

Parametros& Parametros_de_corrida() {
    static Parametros p = Parametros_por_omision();
    return p;
}

}  // namespace estres
