/*
 * Inspects a window or a pair of generators without changing them, and returns findings as text, a
 * map or a count so that a test can compare them directly.
 */
#include "tests/apoyo/revision.h"

#include <cctype>
#include <cmath>

#include "comun/controles.h"

namespace prueba {

std::string Textos_sin_valor(const comun::Ventana& v) {
    std::string malos;
    for (std::size_t i = 0; i < v.tabla().size(); ++i) {
        const comun::Control& c = v.control(i);
        // This check is what makes the static_cast below valid.
        if (c.clase() != comun::Clase_control::Campo) continue;
        const std::string& t = static_cast<const comun::Campo&>(c).texto();
        std::string minusculas;
        // Goes through unsigned char because std::tolower is undefined for negative values, which
        // accented bytes can be.
        for (unsigned char ch : t) minusculas += char(std::tolower(ch));
        if (minusculas.find("nan") != std::string::npos ||
            minusculas.find("inf") != std::string::npos)
            malos += std::string(c.nombre()) + "=" + t + " ";
    }
    return malos;
}

std::string Estado_no_finito(const comun::Ventana& v) {
    std::string malos;
    for (const comun::Valor_estado& x : v.valores_estado())
        if (!std::isfinite(x.valor)) malos += std::string(x.nombre) + " ";
    return malos;
}

std::map<std::string, double> Valores_estado(const comun::Ventana& v) {
    std::map<std::string, double> m;
    for (const comun::Valor_estado& x : v.valores_estado()) m[std::string(x.nombre)] = x.valor;
    return m;
}

int Sorteos_entre(const comun::Generador& antes, const comun::Generador& ahora, int tope) {
    comun::Generador adelantado = antes;
    for (int k = 0; k <= tope; ++k) {
        // Compares six draws on copies, since one match could be chance, so adelantado moves a
        // single draw per round. If ahora is three draws past antes, k = 0, 1 and 2 differ and 3
        // is returned.
        comun::Generador a = adelantado, b = ahora;
        bool iguales = true;
        for (int i = 0; i < 6 && iguales; ++i) iguales = a.Aleatorio() == b.Aleatorio();
        if (iguales) return k;
        adelantado.Aleatorio();
    }
    return -1;
}

}  // namespace prueba
