#include "app/figuras/textos.h"

#include <algorithm>
#include <cmath>

#include "comun/matematica.h"
#include "comun/texto_decimal.h"

namespace figuras {
namespace {

const char* const Menos = "\u2212";
const char* const Espacio_fino = "\u202F";

// Dígitos de |v| con decimales fijos, en la configuración "C".
std::string Fijo(double v, int decimales) {
    return comun::Texto_fijo(std::abs(v), decimales);
}

// El número de un texto de fijo(), sin depender del locale.
double Leido(const std::string& digitos) {
    double v = 0;
    comun::Leer_decimal(digitos.data(), digitos.data() + digitos.size(), v);
    return v;
}

// Punto decimal, como los campos de las ventanas (una sola marca decimal en
// todo lo que se lee en pantalla y en las figuras), y miles agrupados con un
// espacio fino en la parte entera si tiene cinco cifras o más.
std::string Agrupado(const std::string& digitos) {
    const std::size_t punto = std::min(digitos.find('.'), digitos.size());
    std::string entera = digitos.substr(0, punto);
    std::string salida;
    if (entera.size() >= 5) {
        for (std::size_t i = 0; i < entera.size(); ++i) {
            if (i > 0 && (entera.size() - i) % 3 == 0) salida += Espacio_fino;
            salida += entera[i];
        }
    } else {
        salida = entera;
    }
    if (punto < digitos.size()) salida += "." + digitos.substr(punto + 1);
    return salida;
}

std::string Superindice(int n) {
    static const char* const cifras[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string s = n < 0 ? "⁻" : "";
    const std::string d = std::to_string(std::abs(n));
    for (char c : d) s += cifras[c - '0'];
    return s;
}

std::string Con_signo(double v, const std::string& cuerpo) {
    const bool es_cero = cuerpo.find_first_not_of("0.") == std::string::npos;
    return (v < 0 && !es_cero ? std::string(Menos) : std::string()) + cuerpo;
}

// m·10^e con decimales en la mantisa.
std::string Cientifico(double v, int decimales) {
    int e = int(std::floor(comun::Log10(std::abs(v))));
    double m = std::abs(v) / comun::Pow(10.0, e);
    std::string cuerpo = Fijo(m, decimales);
    if (cuerpo.rfind("10", 0) == 0) {  // la mantisa redondeó a 10
        ++e;
        cuerpo = Fijo(std::abs(v) / comun::Pow(10.0, e), decimales);
    }
    return Con_signo(v, Agrupado(cuerpo) + "·10" + Superindice(e));
}

}  // namespace

std::vector<std::string> Textos_marcas(const std::vector<double>& marcas, double paso) {
    if (!(paso > 0) || !std::isfinite(paso)) paso = 1.0;
    const int potencia = int(std::floor(comun::Log10(paso) + 1e-9));
    double mayor = 0;
    for (double v : marcas)
        if (std::isfinite(v)) mayor = std::max(mayor, std::abs(v));
    const bool cientifica = mayor >= 1e6 || (mayor < 1e-3 && potencia < -4);
    std::vector<std::string> textos;
    for (double valor : marcas) {
        if (!std::isfinite(valor)) {
            textos.push_back("—");
            continue;
        }
        if (std::abs(valor) < paso * 1e-9) valor = 0.0;
        if (cientifica) {
            // Los decimales de la mantisa: los que pide el paso frente al
            // valor; el cero, solo.
            const int e = valor == 0 ? 0 : int(std::floor(comun::Log10(std::abs(valor))));
            textos.push_back(valor == 0 ? "0" : Cientifico(valor, std::clamp(e - potencia, 0, 15)));
        } else {
            textos.push_back(Con_signo(valor, Agrupado(Fijo(valor, std::clamp(-potencia, 0, 15)))));
        }
    }
    return textos;
}

std::string Texto_valor(double valor, int cifras) {
    if (!std::isfinite(valor)) return "—";
    cifras = std::clamp(cifras, 1, 15);
    if (valor == 0) return "0";
    int e = int(std::floor(comun::Log10(std::abs(valor))));
    // 9,9996 con cuatro cifras redondea a 10,00: una cifra entera más.
    if (Leido(Fijo(valor, std::max(0, cifras - 1 - e))) >= comun::Pow(10.0, e + 1)) ++e;
    if (e < -4 || e >= 9) return Cientifico(valor, cifras - 1);
    return Con_signo(valor, Agrupado(Fijo(valor, std::max(0, cifras - 1 - e))));
}

std::string Texto_fijo(double valor, int decimales) {
    if (!std::isfinite(valor)) return "—";
    return Con_signo(valor, Agrupado(Fijo(valor, std::clamp(decimales, 0, 15))));
}

std::string Texto_corto(double valor) {
    if (!std::isfinite(valor)) return "—";
    if (valor != 0 && (std::abs(valor) >= 1e9 || std::abs(valor) < 1e-4)) return Texto_valor(valor, 4);
    int decimales = 0;
    while (decimales < 10) {
        const double escala = comun::Pow(10.0, decimales);
        if (std::abs(std::round(valor * escala) / escala - valor) <= 1e-9 * std::max(1.0, std::abs(valor)))
            break;
        ++decimales;
    }
    return Texto_fijo(valor, decimales);
}

std::string Con_unidad(const std::string& rotulo, const std::string& unidad) {
    if (unidad.empty()) return rotulo;
    if (rotulo.empty() || rotulo == unidad) return unidad;
    return rotulo + " (" + unidad + ")";
}

}  // namespace figuras
