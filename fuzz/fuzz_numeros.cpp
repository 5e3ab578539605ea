// Lectura y escritura de números: cualquier texto se lee como un número finito
// sin fallar, y todo double finito escrito con Texto_numero se lee de vuelta
// como el mismo valor redondeado a 15 cifras significativas.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "comun/numeros.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    const double leido = comun::Leer_campo(texto);
    if (!std::isfinite(leido)) std::abort();

    if (largo >= sizeof(double)) {
        double x;
        std::memcpy(&x, datos, sizeof x);
        if (std::isfinite(x)) {
            char escrito[comun::Largo_texto_numero];
            const std::size_t n = comun::Texto_numero(x, escrito);
            const double vuelta = comun::Leer_campo(std::string_view(escrito, n));
            // Referencia independiente: printf y strtod de la biblioteca de C.
            char referencia[64];
            std::snprintf(referencia, sizeof referencia, "%.15g", x);
            double esperado = std::strtod(referencia, nullptr);
            // Cerca del mayor double, redondear a 15 cifras se sale del rango
            // (1.79769313486232E+308) y ese texto lee 0, como todo número
            // fuera de rango; igual bajo el menor double normal.
            if (!std::isfinite(esperado)) esperado = 0.0;
            if (esperado != 0.0 && std::fabs(esperado) < 2.2250738585072014e-308) esperado = 0.0;
            if (vuelta != esperado && !(vuelta == 0.0 && esperado == 0.0)) std::abort();
        }
    }
    return 0;
}
