#include "comun/numeros.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace comun {
namespace {

bool Es_digito(char c) { return c >= '0' && c <= '9'; }
bool Es_blanco(char c) { return c == ' ' || c == '\t'; }

// 10^n exacto para los lugares que usa el programa (y algunos más).
double Potencia_de_diez(int lugares) {
    static constexpr double tabla[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    if (lugares >= 0 && lugares < int(std::size(tabla))) return tabla[lugares];
    return std::pow(10.0, lugares);
}

// Potencias de diez exactas en doble precisión (10^22 es la última).
constexpr double Diez_exacto[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Número m · 10^p cuando m cabe exacto en un double (m ≤ 2^53) y |p| ≤ 22:
// los dos factores son exactos y una sola multiplicación o división, con su
// redondeo al más cercano, da el double más cercano al número, el mismo que
// from_chars. false si no se puede así.
bool Mantisa_por_potencia(std::uint64_t m, long p, double& valor) {
    if (m > (std::uint64_t{1} << 53) || p < -22 || p > 22) return false;
    const double mantisa = double(m);
    valor = p >= 0 ? mantisa * Diez_exacto[p] : mantisa / Diez_exacto[-p];
    return true;
}

// La precisión extendida de x86 (64 bits de mantisa) guarda 10^k exacto
// hasta 10^27 (5^27 < 2^64).
constexpr bool Hay_precision_extendida = std::numeric_limits<long double>::digits >= 64;
constexpr int Max_potencia_extendida = 27;

constexpr std::array<long double, Max_potencia_extendida + 1> Diez_extendido = [] {
    std::array<long double, Max_potencia_extendida + 1> t{};
    long double p = 1.0L;
    for (long double& v : t) {
        v = p;
        p *= 10.0L;
    }
    return t;
}();

// Las 15 cifras significativas de x redondeadas al más cercano, como
// "%.15G", para 1e-13 ≤ |x| < 1e42: m (de 10^14 a 10^15 − 1) y el exponente
// decimal de la primera cifra. Se escala |x| por 10^(14 − e) en precisión
// extendida: el factor es exacto y el producto (o el cociente) tiene un solo
// redondeo, así que queda a menos de 2^-14 del valor exacto, que está entre
// 10^14 y 10^15 (< 2^50). Si la parte fraccionaria queda lejos de 1/2 (más de
// 2^-10), redondear el valor calculado da lo mismo que redondear el exacto.
// Cerca de 1/2 (un empate o casi) false, y decide to_chars con precisión 15.
bool Cifras_15_extendidas(double x, std::uint64_t& m, int& exponente) {
    if constexpr (!Hay_precision_extendida) {
        return false;
    } else {
        const double ax = std::fabs(x);
        if (!(ax >= DBL_MIN && ax <= DBL_MAX)) return false;  // subnormales, NaN, infinitos
        // Exponente decimal aproximado a partir del binario: con ax en
        // [2^(e2-1), 2^e2), floor((e2 - 1) · log10 2) es el exponente decimal
        // o uno menos.
        const int e2 = int(std::bit_cast<std::uint64_t>(ax) >> 52) - 1022;
        int e = ((e2 - 1) * 78913) >> 18;  // 78913 / 2^18 ≈ log10 2
        for (int intento = 0; intento < 2; ++intento, ++e) {
            const int k = 14 - e;
            if (k < -Max_potencia_extendida || k > Max_potencia_extendida) return false;
            const long double y = k >= 0 ? static_cast<long double>(ax) * Diez_extendido[std::size_t(k)]
                                         : static_cast<long double>(ax) / Diez_extendido[std::size_t(-k)];
            if (y >= 1e15L) continue;  // el exponente era uno más
            if (y < 1e14L) return false;  // no pasa con un exponente bien estimado
            // El entero más cercano sin cambiar el modo de redondeo de la
            // unidad de coma flotante (la conversión con corte lo cambia y es
            // lenta): rint, y de ahí a double, exacto por debajo de 2^53.
            const long double cercano = std::rint(y);
            long double fraccion = y - cercano;  // exacta: y y cercano están muy juntos
            auto entero = static_cast<std::uint64_t>(static_cast<double>(cercano));
            if (fraccion > 0.5L) {  // solo si otro modo de redondeo estuviera en vigor
                ++entero;
                fraccion -= 1.0L;
            } else if (fraccion < -0.5L) {
                --entero;
                fraccion += 1.0L;
            }
            if (std::fabs(std::fabs(fraccion) - 0.5L) <= 0x1p-10L) return false;
            m = entero;
            exponente = e;
            if (m == 1000000000000000) {  // 9,99…95 o más sube a 1 con el exponente siguiente
                m = 100000000000000;
                ++exponente;
            }
            return true;
        }
        return false;
    }
}

// Escribe como "%.15G" las cifras m (15, la primera no nula) con el exponente
// decimal de la primera; devuelve el largo.
std::size_t Escribir_15(bool negativo, std::uint64_t m, int exponente, char* destino) {
    // Las 7 cifras altas y las 8 bajas con aritmética de 32 bits, de a dos
    // con una tabla de los pares "00" a "99".
    static constexpr std::array<char, 200> tabla_pares = [] {
        std::array<char, 200> t{};
        for (int i = 0; i < 100; ++i) {
            t[std::size_t(2 * i)] = char('0' + i / 10);
            t[std::size_t(2 * i + 1)] = char('0' + i % 10);
        }
        return t;
    }();
    const auto alto = static_cast<std::uint32_t>(m / 100000000);  // cifras 0 a 6
    const auto bajo = static_cast<std::uint32_t>(m % 100000000);  // cifras 7 a 14
    char cifras[15];
    const auto pares = [&cifras](std::uint32_t v, int desde, int hasta) {
        for (int i = desde; i >= hasta; i -= 2) {
            std::memcpy(cifras + i, tabla_pares.data() + 2 * (v % 100), 2);
            v /= 100;
        }
        return v;
    };
    pares(bajo, 13, 7);
    cifras[0] = char('0' + pares(alto, 5, 1));
    // Sin ceros de cola: se cuentan sobre el número, no cifra a cifra.
    int n = 15;
    std::uint32_t cola = bajo;
    if (cola == 0) {
        n = 7;
        cola = alto;  // nunca 0: la primera cifra no lo es
    }
    while (cola % 100 == 0) cola /= 100, n -= 2;
    if (cola % 10 == 0) --n;

    char* q = destino;
    if (negativo) *q++ = '-';
    if (exponente < -4 || exponente >= 15) {
        // Forma con exponente: al menos dos cifras de exponente.
        *q++ = cifras[0];
        if (n > 1) {
            *q++ = '.';
            for (int i = 1; i < n; ++i) *q++ = cifras[i];
        }
        *q++ = 'E';
        *q++ = exponente < 0 ? '-' : '+';
        const int e = exponente < 0 ? -exponente : exponente;
        if (e >= 100) *q++ = char('0' + e / 100);
        *q++ = char('0' + e / 10 % 10);
        *q++ = char('0' + e % 10);
    } else if (exponente >= 0) {
        // Parte entera de exponente + 1 cifras (con ceros si faltan) y el resto.
        for (int i = 0; i <= exponente; ++i) *q++ = i < n ? cifras[i] : '0';
        if (n > exponente + 1) {
            *q++ = '.';
            for (int i = exponente + 1; i < n; ++i) *q++ = cifras[i];
        }
    } else {
        *q++ = '0';
        *q++ = '.';
        for (int i = -1; i > exponente; --i) *q++ = '0';
        for (int i = 0; i < n; ++i) *q++ = cifras[i];
    }
    return std::size_t(q - destino);
}

std::string Texto_general(double x, int cifras) {
    char texto[64];
    auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::general, cifras);
    return std::string(texto, r.ptr);
}

}  // namespace

double Leer_campo(std::string_view t) {
    const char* p = t.data();
    const char* const fin = p + t.size();
    while (p != fin && Es_blanco(*p)) ++p;

    bool negativo = false;
    if (p != fin && (*p == '+' || *p == '-')) {
        negativo = *p == '-';
        ++p;
    }
    // from_chars no admite el signo "+": se le pasa el número sin signo.
    const char* const inicio = p;
    // De paso se arma la mantisa entera (hasta 19 cifras significativas) y la
    // potencia de diez de su última cifra, para el camino corto.
    std::uint64_t m = 0;
    int significativas = 0;  // 20 = ya no caben
    long potencia = 0;
    std::size_t cifras = 0;
    const auto acumular = [&](char c) {
        ++cifras;
        if (m == 0 && c == '0') return;  // ceros a la izquierda
        if (significativas < 19) {
            m = m * 10 + std::uint64_t(c - '0');
            ++significativas;
        } else {
            significativas = 20;
        }
    };
    for (; p != fin && Es_digito(*p); ++p) acumular(*p);
    if (p != fin && *p == '.') {
        for (++p; p != fin && Es_digito(*p); ++p) {
            acumular(*p);
            --potencia;
        }
    }
    if (cifras == 0) return 0.0;

    // El exponente solo cuenta si tiene al menos una cifra ("2e" y "2e+" leen 2).
    const char* fin_numero = p;
    if (p != fin && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool exponente_negativo = false;
        if (q != fin && (*q == '+' || *q == '-')) exponente_negativo = *q++ == '-';
        if (q != fin && Es_digito(*q)) {
            long exponente = 0;
            for (; q != fin && Es_digito(*q); ++q)
                if (exponente < 100000) exponente = exponente * 10 + (*q - '0');  // satura
            fin_numero = q;
            potencia += exponente_negativo ? -exponente : exponente;
        }
    }

    double valor = 0.0;
    if (m == 0) return negativo ? -valor : valor;  // solo ceros, con cualquier exponente
    if (significativas <= 19 && Mantisa_por_potencia(m, potencia, valor))
        return negativo ? -valor : valor;
    auto r = std::from_chars(inicio, fin_numero, valor, std::chars_format::general);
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
    std::uint64_t m = 0;
    int exponente = 0;
    if (Cifras_15_extendidas(x, m, exponente)) return Escribir_15(x < 0.0, m, exponente, destino);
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
    const double escala = Potencia_de_diez(lugares);
    double p = x * escala;
    p = p + 0.5;
    return std::trunc(p) / escala;
}

double Truncar(double x, int lugares) {
    const double escala = Potencia_de_diez(lugares);
    const double p = x * escala;
    return std::trunc(p) / escala;
}

double Cortar_hacia_abajo(double x, int lugares) {
    const double escala = Potencia_de_diez(lugares);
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

std::string Texto_g9(double x) { return Texto_general(x, 9); }
std::string Texto_g17(double x) { return Texto_general(x, 17); }

}  // namespace comun
