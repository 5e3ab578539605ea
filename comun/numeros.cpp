#include "comun/numeros.h"

#include "comun/matematica.h"
#include "comun/texto_decimal.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace comun {
namespace {

bool Es_digito(char c) { return c >= '0' && c <= '9'; }
bool Es_blanco(char c) { return c == ' ' || c == '\t'; }

// 10^n exacto para los lugares que usa el programa (y algunos más).
double Potencia_de_diez(int lugares) {
    static constexpr double tabla[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};
    if (lugares >= 0 && lugares < int(std::size(tabla))) return tabla[lugares];
    return Pow(10.0, lugares);
}

// Potencias de diez exactas en doble precisión (10^22 es la última).
constexpr double Diez_exacto[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Número m · 10^p cuando m cabe exacto en un double (m ≤ 2^53) y |p| ≤ 22:
// los dos factores son exactos y una sola multiplicación o división, con su
// redondeo al más cercano, da el double más cercano al número, el mismo que
// la lectura general. false si no se puede así.
bool Mantisa_por_potencia(std::uint64_t m, long p, double& valor) {
    if (m > (std::uint64_t{1} << 53) || p < -22 || p > 22) return false;
    const double mantisa = double(m);
    valor = p >= 0 ? mantisa * Diez_exacto[p] : mantisa / Diez_exacto[-p];
    return true;
}

// Potencias de cinco que caben en 64 bits (5^27 < 2^63).
constexpr int Max_potencia_cinco = 27;
constexpr std::array<std::uint64_t, Max_potencia_cinco + 1> Cinco_a_la = [] {
    std::array<std::uint64_t, Max_potencia_cinco + 1> t{};
    std::uint64_t p = 1;
    for (std::uint64_t& v : t) {
        v = p;
        p *= 5;
    }
    return t;
}();

__extension__ typedef unsigned __int128 Entero_128;

// n / 2^corrimiento redondeado al más cercano, empates al par (corrimiento
// entre 1 y 127).
Entero_128 Correr_redondeando(Entero_128 n, int corrimiento) {
    const Entero_128 cociente = n >> corrimiento;
    const Entero_128 resto = n - (cociente << corrimiento);
    const Entero_128 mitad = Entero_128{1} << (corrimiento - 1);
    if (resto > mitad || (resto == mitad && (cociente & 1) != 0)) return cociente + 1;
    return cociente;
}

// n / d redondeado al más cercano, empates al par.
Entero_128 Dividir_redondeando(Entero_128 n, Entero_128 d) {
    const Entero_128 cociente = n / d;
    const Entero_128 resto = n - cociente * d;
    if (resto * 2 > d || (resto * 2 == d && (cociente & 1) != 0)) return cociente + 1;
    return cociente;
}

// Las 15 cifras significativas de x redondeadas como "%.15G" (al más cercano,
// empates al par), para 1e-13 ≤ |x| < 1e42: m (de 10^14 a 10^15 - 1) y el
// exponente decimal de la primera cifra. Con |x| = f · 2^q (f entero de 53
// bits) y k = 14 - e, |x| · 10^k = f · 5^k · 2^(q+k) si k ≥ 0, o
// f · 2^q / 5^-k / 2^-k si k < 0: con |k| ≤ 27 todo cabe exacto en enteros
// de 128 bits y el redondeo se decide sobre el resto exacto. Fuera de ese
// rango, false.
bool Cifras_15_enteras(double x, std::uint64_t& m, int& exponente) {
    const double ax = std::fabs(x);
    if (!(ax >= 1e-13 && ax < 1e42)) return false;
    std::uint64_t bits;
    std::memcpy(&bits, &ax, sizeof bits);
    const int e2 = int(bits >> 52);  // ax es normal
    const std::uint64_t f = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = e2 - 1075;
    // Con ax en [2^(e2-1022-1), 2^(e2-1022)), floor((e2 - 1023) · log10 2) es
    // el exponente decimal o uno menos.
    int e = ((e2 - 1023) * 78913) >> 18;  // 78913 / 2^18 ≈ log10 2
    constexpr Entero_128 Tope = 1000000000000000;  // 10^15
    for (int intento = 0; intento < 2; ++intento, ++e) {
        const int k = 14 - e;
        if (k < -Max_potencia_cinco || k > Max_potencia_cinco) return false;
        Entero_128 entero;     // parte entera exacta de ax · 10^k
        Entero_128 redondeado;
        if (k >= 0) {
            const Entero_128 n = Entero_128{f} * Cinco_a_la[std::size_t(k)];
            const int s = q + k;
            if (s >= 0) {
                entero = redondeado = n << s;  // ax · 10^k es entero (< 2^50 si e es el bueno)
            } else if (s > -128) {
                entero = n >> -s;
                redondeado = Correr_redondeando(n, -s);
            } else {
                return false;
            }
        } else {
            const Entero_128 cinco = Cinco_a_la[std::size_t(-k)];
            // ax / 10^-k = f · 2^(q+k) / 5^-k
            const int s = q + k;
            Entero_128 n = f, d = cinco;
            if (s >= 0) {
                n <<= s;  // f · 2^s < 2^(53+s) y el cociente < 10^15: s < 127 - 53
            } else {
                d <<= -s;
            }
            entero = n / d;
            redondeado = Dividir_redondeando(n, d);
        }
        if (entero >= Tope) continue;  // el exponente era uno más
        if (redondeado < Tope / 10) return false;  // no pasa con un exponente bien estimado
        m = std::uint64_t(redondeado);
        exponente = e;
        if (redondeado == Tope) {  // 9,99…95 o más sube a 1 con el exponente siguiente
            m = 100000000000000;
            ++exponente;
        }
        return true;
    }
    return false;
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
    char texto[Largo_texto_decimal];
    return std::string(texto, Escribir_cifras(x, cifras, texto));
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
    // Leer_decimal no admite el signo "+": se le pasa el número sin signo.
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
    if (Leer_decimal(inicio, fin_numero, valor).estado != Lectura_decimal::bien) return 0.0;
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
    if (Cifras_15_enteras(x, m, exponente)) return Escribir_15(x < 0.0, m, exponente, destino);
    char* const fin = Escribir_cifras(x, 15, destino);
    // Letras en mayúscula como "%G": "1E-05", y también "NAN" e "INF".
    for (char* p = destino; p != fin; ++p)
        if (*p >= 'a' && *p <= 'z') *p = char(*p - 'a' + 'A');
    return std::size_t(fin - destino);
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
