// El lector de guiones ante bytes cualesquiera: o una línea de error y el
// código 2, o una corrida limpia; nunca un fallo de memoria ni un cuelgue.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "app/nucleo/guion.h"

namespace {

// Un "esperar" o un "tic" enormes son corridas legítimas pero largas: el
// fuzzer se queda con las que caben en un presupuesto de tiempo simulado.
bool corrida_acotada(std::string_view texto) {
    unsigned long long numero = 0;
    int cifras = 0;
    for (char c : texto) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (++cifras > 7) return false;
            numero = numero * 10 + unsigned(c - '0');
            if (numero > 200000) return false;
        } else {
            numero = 0;
            cifras = 0;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    if (!corrida_acotada(texto)) return 0;
    std::ostringstream salida, errores;
    const int codigo = app::Ejecutar_guion(texto, salida, errores);
    const std::string e = errores.str();
    if (codigo == 0 && !e.empty()) std::abort();  // una corrida buena no escribe errores
    if (codigo == 2 && e.rfind("guion:", 0) != 0) std::abort();
    if (codigo != 0 && codigo != 2) std::abort();
    return 0;
}
