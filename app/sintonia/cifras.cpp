#include "app/sintonia/cifras.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "comun/texto_decimal.h"

namespace sintonia {

std::string Texto_cifras(double x, int cifras) {
    if (!std::isfinite(x)) return {};
    cifras = std::clamp(cifras, 1, 15);
    if (x == 0.0) return "0";
    // El redondeo a cifras significativas lo hace la escritura en notación
    // científica (sin depender del idioma del sistema); su exponente, ya
    // redondeado (9.996 da 1.00e+01), dice cuántos decimales quedan en
    // notación fija.
    char cientifica[comun::Largo_texto_decimal];
    const char* const fin = comun::Escribir_cientifico(x, cifras - 1, cientifica);
    const std::string_view texto_e(cientifica, std::size_t(fin - cientifica));
    double redondeado = 0.0;
    comun::Leer_decimal(cientifica, fin, redondeado);
    // "1.23e+04": el exponente con su signo.
    const std::string_view resto = texto_e.substr(texto_e.find('e') + 1);
    int exponente = 0;
    std::from_chars(resto.data() + (resto.front() == '+' ? 1 : 0), resto.data() + resto.size(),
                    exponente);
    const int decimales = std::max(0, cifras - 1 - exponente);
    // El valor ya redondeado, en fija con esos decimales: sin exponente.
    std::string texto = comun::Texto_fijo(redondeado, decimales);
    if (texto.find('.') != std::string::npos) {
        while (texto.back() == '0') texto.pop_back();
        if (texto.back() == '.') texto.pop_back();
    }
    if (texto == "-0") texto = "0";
    return texto;
}

}  // namespace sintonia
