#include "comun/numeros.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace comun {
namespace {

bool es_digito(char c) { return c >= '0' && c <= '9'; }
bool es_blanco(char c) { return c == ' ' || c == '\t'; }

// 10^n exacto para los lugares que usa el programa (y algunos más).
double potencia_de_diez(int lugares) {
    static constexpr double tabla[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    if (lugares >= 0 && lugares < int(std::size(tabla))) return tabla[lugares];
    return std::pow(10.0, lugares);
}

std::string texto_general(double x, int cifras) {
    char texto[64];
    auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::general, cifras);
    return std::string(texto, r.ptr);
}

}  // namespace

double Leer_campo(std::string_view t) {
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && es_blanco(t[i])) ++i;

    bool negativo = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        negativo = t[i] == '-';
        ++i;
    }
    // from_chars no admite el signo "+": se le pasa el número sin signo.
    const std::size_t inicio = i;
    std::size_t cifras = 0;
    while (i < n && es_digito(t[i])) ++i, ++cifras;
    if (i < n && t[i] == '.') {
        std::size_t j = i + 1;
        while (j < n && es_digito(t[j])) ++j, ++cifras;
        i = j;
    }
    if (cifras == 0) return 0.0;

    // El exponente solo cuenta si tiene al menos una cifra ("2e" y "2e+" leen 2).
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < n && es_digito(t[j])) {
            while (j < n && es_digito(t[j])) ++j;
            i = j;
        }
    }

    double valor = 0.0;
    auto r = std::from_chars(t.data() + inicio, t.data() + i, valor, std::chars_format::general);
    if (r.ec != std::errc{} || !std::isfinite(valor)) return 0.0;
    // Más allá del mayor double, o por debajo del menor normal: se lee 0.
    if (valor != 0.0 && valor < DBL_MIN) return 0.0;
    return negativo ? -valor : valor;
}

std::size_t Texto_numero(double x, char* destino) {
    if (x == 0.0) {  // también -0
        destino[0] = '0';
        return 1;
    }
    auto r = std::to_chars(destino, destino + Largo_texto_numero, x, std::chars_format::general, 15);
    // Letras en mayúscula como "%G": "1E-05", y también "NAN" e "INF".
    for (char* p = destino; p != r.ptr; ++p)
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
    return std::size_t(r.ptr - destino);
}

std::string Texto_numero(double x) {
    char texto[Largo_texto_numero];
    return std::string(texto, Texto_numero(x, texto));
}

double Redondear(double x, int lugares) {
    const double escala = potencia_de_diez(lugares);
    double p = x * escala;
    p = p + 0.5;
    return std::trunc(p) / escala;
}

double Truncar(double x, int lugares) {
    const double escala = potencia_de_diez(lugares);
    const double p = x * escala;
    return std::trunc(p) / escala;
}

double Cortar_hacia_abajo(double x, int lugares) {
    const double escala = potencia_de_diez(lugares);
    const double p = x * escala;
    return std::floor(p) / escala;
}

double Signo(double x) {
    if (x < 0) return -1.0;
    if (x > 0) return 1.0;
    return 0.0;
}

std::int64_t Milisegundos_enteros(double ms) {
    const double r = std::nearbyint(ms);
    if (!(r > 0.0)) return 0;
    if (r > 2147483647.0) return 2147483647;
    return static_cast<std::int64_t>(r);
}

bool A_simple(double x, float& resultado) {
    if (!std::isfinite(x) || std::fabs(x) > FLT_MAX) return false;
    resultado = static_cast<float>(x);
    return true;
}

std::string Texto_g9(double x) { return texto_general(x, 9); }
std::string Texto_g17(double x) { return texto_general(x, 17); }

}  // namespace comun
