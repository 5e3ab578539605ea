#include "tests/estres/texto_de_numero.h"

#include <cstddef>

namespace estres {
namespace {

bool Es_digito(char c) { return c >= '0' && c <= '9'; }

// Cuenta las cifras seguidas desde i y deja i detrás de ellas.
std::size_t Cifras(std::string_view t, std::size_t& i) {
    const std::size_t inicio = i;
    while (i < t.size() && Es_digito(t[i])) ++i;
    return i - inicio;
}

// Mantisa "d" o "d.ddd" con la primera cifra distinta de 0 y la última de la
// fracción distinta de 0; devuelve el número de cifras significativas, o 0.
std::size_t Mantisa_exponencial(std::string_view t, std::size_t& i) {
    if (i >= t.size() || t[i] < '1' || t[i] > '9') return 0;
    ++i;
    std::size_t n = 1;
    if (i < t.size() && t[i] == '.') {
        ++i;
        const std::size_t fraccion = Cifras(t, i);
        if (fraccion == 0 || t[i - 1] == '0') return 0;
        n += fraccion;
    }
    return n;
}

// "E", signo obligatorio y 2 o 3 cifras (sin ceros delante si son 3).
bool Exponente(std::string_view t, std::size_t& i, int& valor) {
    if (i >= t.size() || t[i] != 'E') return false;
    ++i;
    if (i >= t.size() || (t[i] != '+' && t[i] != '-')) return false;
    const bool negativo = t[i] == '-';
    ++i;
    const std::size_t inicio = i;
    const std::size_t n = Cifras(t, i);
    if (n < 2 || n > 3 || (n == 3 && t[inicio] == '0')) return false;
    valor = 0;
    for (std::size_t k = inicio; k < i; ++k) valor = valor * 10 + (t[k] - '0');
    if (negativo) valor = -valor;
    return true;
}

bool Forma_exponencial(std::string_view t, std::size_t i) {
    const std::size_t n = Mantisa_exponencial(t, i);
    int x = 0;
    if (n == 0 || n > 15 || !Exponente(t, i, x) || i != t.size()) return false;
    // Entre -4 y 14 el número se escribe sin exponente; fuera del rango del
    // double no hay número finito que dé ese texto.
    return (x < -4 || x >= 15) && x >= -324 && x <= 308;
}

bool Forma_llana(std::string_view t, std::size_t i) {
    if (t.substr(i) == "0") return true;
    std::size_t significativas = 0;
    if (t[i] == '0') {
        // "0.000ddd": como mucho tres ceros tras el punto (1E-04 ya es 0.0001).
        if (i + 1 >= t.size() || t[i + 1] != '.') return false;
        i += 2;
        std::size_t ceros = 0;
        while (i < t.size() && t[i] == '0') ++i, ++ceros;
        if (ceros > 3 || i >= t.size()) return false;
        significativas = Cifras(t, i);
        if (significativas == 0) return false;
    } else {
        significativas = Cifras(t, i);
        if (significativas == 0 || significativas > 15) return false;
        if (i < t.size() && t[i] == '.') {
            ++i;
            const std::size_t fraccion = Cifras(t, i);
            if (fraccion == 0) return false;
            significativas += fraccion;
        }
    }
    // Sin ceros sobrantes al final de una fracción.
    if (i != t.size() || significativas > 15) return false;
    const std::size_t punto = t.find('.');
    return punto == std::string_view::npos || t.back() != '0';
}

}  // namespace

bool Es_texto_de_numero(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    if (i >= t.size()) return false;
    if (t.substr(i) == "0" && i > 0) return false;  // el cero negativo se escribe "0"
    if (t.find('E') != std::string_view::npos) return Forma_exponencial(t, i);
    return Forma_llana(t, i);
}

}  // namespace estres
