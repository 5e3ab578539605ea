#include "comun/texto_decimal.h"

#include <double-conversion/double-to-string.h>
#include <double-conversion/string-to-double.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace comun {
namespace {

using double_conversion::DoubleToStringConverter;
using double_conversion::StringToDoubleConverter;

// Cifras de un valor: vale 0.c1c2…cn · 10^punto, sin ceros de cola.
struct Cifras {
    char c[800];
    int largo = 0;
    int punto = 0;
    bool negativo = false;
};

void Quitar_ceros_de_cola(Cifras& d) {
    while (d.largo > 0 && d.c[d.largo - 1] == '0') --d.largo;
    if (d.largo == 0) d.punto = 0;  // el valor es 0
}

// x = m · 2^e con m impar (x finito, no 0).
void Mantisa_impar(double ax, std::uint64_t& m, int& e) {
    std::uint64_t bits;
    std::memcpy(&bits, &ax, sizeof bits);
    const int exponente = int(bits >> 52) & 0x7ff;
    m = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponente == 0) {
        e = -1074;  // subnormal
    } else {
        m |= std::uint64_t{1} << 52;
        e = exponente - 1075;
    }
    const int ceros = __builtin_ctzll(m);
    m >>= ceros;
    e += ceros;
}

int Cantidad_de_cifras(std::uint64_t n) {
    int k = 1;
    while (n >= 10) n /= 10, ++k;
    return k;
}

// ¿x vale exactamente D · 10^a con D de `cifras` + 1 cifras terminado en 5?
// Es el empate al redondear x a `cifras` cifras significativas. Con x = m · 2^e
// y m impar: si e < 0, x = m · 5^-e / 10^-e, y D = m · 5^-e (impar y múltiplo
// de 5) tiene que tener cifras + 1 cifras; si e ≥ 0, x es entero y D = m / 5^e
// tiene que ser entero y múltiplo de 5. Con cifras ≤ 17, D < 10^18 cabe en 64
// bits; si no cabe, tiene más cifras y no es un empate.
bool Empate_en_cifras(double ax, int cifras) {
    std::uint64_t m;
    int e;
    Mantisa_impar(ax, m, e);
    std::uint64_t d = m;
    if (e < 0) {
        for (int i = 0; i < -e; ++i) {
            if (d > UINT64_MAX / 5) return false;
            d *= 5;
        }
    } else {
        for (int i = 0; i < e; ++i) {
            if (d % 5 != 0) return false;
            d /= 5;
        }
        if (d % 5 != 0) return false;
    }
    return Cantidad_de_cifras(d) == cifras + 1;
}

// ¿x termina exactamente en un 5 en el decimal `decimales` + 1? Solo si
// x = m / 2^(decimales + 1) con m impar: el desarrollo de m · 5^n / 10^n
// termina en el lugar n con un 5.
bool Empate_en_decimales(double ax, int decimales) {
    // El 0 no es un empate, y Mantisa_impar no lo acepta (no tiene bit en 1).
    if (ax == 0.0) return false;
    std::uint64_t m;
    int e;
    Mantisa_impar(ax, m, e);
    return e == -(decimales + 1);
}

// Quita la última cifra (un 5 de un empate exacto) y redondea al par.
void Redondear_al_par(Cifras& d) {
    --d.largo;
    const bool sube = d.largo > 0 && (d.c[d.largo - 1] - '0') % 2 == 1;
    if (sube) {
        int i = d.largo - 1;
        while (i >= 0 && d.c[i] == '9') d.c[i--] = '0';
        if (i >= 0) {
            ++d.c[i];
        } else {  // todo nueves: 0.999… sube a 0.1 con el punto corrido
            d.c[0] = '1';
            d.largo = 1;
            ++d.punto;
        }
    }
    Quitar_ceros_de_cola(d);
}

void Cifras_de(double x, DoubleToStringConverter::DtoaMode modo, int pedidas, Cifras& d) {
    DoubleToStringConverter::DoubleToAscii(x, modo, pedidas, d.c, int(sizeof d.c), &d.negativo,
                                           &d.largo, &d.punto);
    Quitar_ceros_de_cola(d);
}

// Cifras significativas (1 a 17) de x finito, redondeadas como printf.
void Cifras_significativas(double x, int cifras, Cifras& d) {
    const double ax = std::fabs(x);
    if (ax != 0.0 && Empate_en_cifras(ax, cifras)) {
        Cifras_de(x, DoubleToStringConverter::PRECISION, cifras + 1, d);  // exactas
        Redondear_al_par(d);
    } else {
        Cifras_de(x, DoubleToStringConverter::PRECISION, cifras, d);
    }
}

char* Poner(char* q, char c, int veces) {
    for (int i = 0; i < veces; ++i) *q++ = c;
    return q;
}

char* Poner_signo(const Cifras& d, char* q) {
    if (d.negativo) *q++ = '-';
    return q;
}

// Notación fija con las cifras justas: "1500", "0.0015", "12.5".
char* Fija_justa(const Cifras& d, char* q) {
    q = Poner_signo(d, q);
    if (d.largo == 0) {
        *q++ = '0';
    } else if (d.punto <= 0) {
        *q++ = '0';
        *q++ = '.';
        q = Poner(q, '0', -d.punto);
        std::memcpy(q, d.c, std::size_t(d.largo));
        q += d.largo;
    } else if (d.punto >= d.largo) {
        std::memcpy(q, d.c, std::size_t(d.largo));
        q = Poner(q + d.largo, '0', d.punto - d.largo);
    } else {
        std::memcpy(q, d.c, std::size_t(d.punto));
        q += d.punto;
        *q++ = '.';
        std::memcpy(q, d.c + d.punto, std::size_t(d.largo - d.punto));
        q += d.largo - d.punto;
    }
    return q;
}

// Notación científica con `decimales` decimales (-1: las cifras justas),
// exponente con signo y al menos dos cifras: "1.5e+03", "1e-05".
char* Cientifica(const Cifras& d, int decimales, char* q) {
    q = Poner_signo(d, q);
    const int exponente = d.largo == 0 ? 0 : d.punto - 1;
    *q++ = d.largo == 0 ? '0' : d.c[0];
    const int resto = decimales < 0 ? d.largo - 1 : decimales;
    if (resto > 0) {
        *q++ = '.';
        for (int i = 1; i <= resto; ++i) *q++ = i < d.largo ? d.c[i] : '0';
    }
    *q++ = 'e';
    *q++ = exponente < 0 ? '-' : '+';
    const int e = exponente < 0 ? -exponente : exponente;
    if (e >= 100) *q++ = char('0' + e / 100);
    *q++ = char('0' + e / 10 % 10);
    *q++ = char('0' + e % 10);
    return q;
}

// "inf", "-inf", "nan" o "-nan", como to_chars y printf("%g").
char* No_finito(double x, char* q) {
    if (std::signbit(x)) *q++ = '-';
    std::memcpy(q, std::isnan(x) ? "nan" : "inf", 3);
    return q + 3;
}

bool Empieza_con(const char* p, const char* fin, const char* palabra) {
    for (; *palabra != '\0'; ++p, ++palabra) {
        if (p == fin) return false;
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != *palabra) return false;
    }
    return true;
}

bool Es_cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Decimal_leido Leer_decimal(const char* inicio, const char* fin, double& valor) {
    const char* p = inicio;
    const bool negativo = p != fin && *p == '-';
    if (negativo) ++p;
    if (Empieza_con(p, fin, "inf")) {
        p += Empieza_con(p, fin, "infinity") ? 8 : 3;
        valor = negativo ? -HUGE_VAL : HUGE_VAL;
        return {p, Lectura_decimal::bien};
    }
    if (Empieza_con(p, fin, "nan")) {
        p += 3;
        // "nan(letras, cifras y _)": el paréntesis cuenta solo si se cierra.
        if (p != fin && *p == '(') {
            const char* q = p + 1;
            while (q != fin && (Es_cifra(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') ||
                                (*q >= 'A' && *q <= 'Z')))
                ++q;
            if (q != fin && *q == ')') p = q + 1;
        }
        valor = negativo ? -std::nan("") : std::nan("");
        return {p, Lectura_decimal::bien};
    }
    // Cifras con punto opcional; hace falta al menos una cifra.
    const char* q = p;
    bool alguna_no_nula = false;
    bool alguna = false;
    for (; q != fin && Es_cifra(*q); ++q) alguna = true, alguna_no_nula |= *q != '0';
    if (q != fin && *q == '.')
        for (++q; q != fin && Es_cifra(*q); ++q) alguna = true, alguna_no_nula |= *q != '0';
    if (!alguna) return {inicio, Lectura_decimal::sin_numero};
    if (q != fin && (*q == 'e' || *q == 'E')) {
        const char* r = q + 1;
        if (r != fin && (*r == '+' || *r == '-')) ++r;
        if (r != fin && Es_cifra(*r)) {
            while (r != fin && Es_cifra(*r)) ++r;
            q = r;
        }
    }
    // Ya se sabe dónde termina: double-conversion lee solo ese tramo.
    static const StringToDoubleConverter lector(StringToDoubleConverter::NO_FLAGS, 0.0, 0.0,
                                                nullptr, nullptr);
    int leidos = 0;
    const double x = lector.StringToDouble(inicio, int(q - inicio), &leidos);
    if (std::isinf(x) || (x == 0.0 && alguna_no_nula)) return {q, Lectura_decimal::fuera_de_rango};
    valor = x;
    return {q, Lectura_decimal::bien};
}

char* Escribir_corto(double x, char* destino) {
    if (!std::isfinite(x)) return No_finito(x, destino);
    Cifras d;
    Cifras_de(x, DoubleToStringConverter::SHORTEST, 0, d);
    if (d.largo == 0) d.largo = 1, d.c[0] = '0', d.punto = 1;  // 0 y -0
    // Las dos notaciones, y la más corta; la fija si empatan.
    char cientifica[Largo_texto_decimal];
    const std::size_t largo_cientifica = std::size_t(Cientifica(d, -1, cientifica) - cientifica);
    const int signo = d.negativo ? 1 : 0;
    const int largo_fija = signo + (d.punto <= 0   ? 2 - d.punto + d.largo
                                    : d.punto >= d.largo ? d.punto
                                                         : d.largo + 1);
    if (std::size_t(largo_fija) <= largo_cientifica) {
        // Un entero con más cifras que las justas (solo pasa de 2^53 para
        // arriba) se escribe con su valor exacto, no con ceros de relleno.
        if (d.punto > d.largo) {
            const std::string entero = Texto_fijo(x, 0);
            std::memcpy(destino, entero.data(), entero.size());
            return destino + entero.size();
        }
        return Fija_justa(d, destino);
    }
    std::memcpy(destino, cientifica, largo_cientifica);
    return destino + largo_cientifica;
}

char* Escribir_cifras(double x, int cifras, char* destino) {
    if (!std::isfinite(x)) return No_finito(x, destino);
    Cifras d;
    Cifras_significativas(x, cifras, d);
    const int exponente = d.largo == 0 ? 0 : d.punto - 1;
    if (exponente < -4 || exponente >= cifras) return Cientifica(d, -1, destino);
    return Fija_justa(d, destino);
}

std::string Texto_fijo(double x, int decimales) {
    char texto[Largo_texto_decimal];
    if (!std::isfinite(x)) return std::string(texto, No_finito(x, texto));
    Cifras d;
    if (Empate_en_decimales(std::fabs(x), decimales)) {
        Cifras_de(x, DoubleToStringConverter::FIXED, decimales + 1, d);  // exactas
        Redondear_al_par(d);
    } else {
        Cifras_de(x, DoubleToStringConverter::FIXED, decimales, d);
    }
    std::string s;
    if (d.negativo) s += '-';
    if (d.punto <= 0 || d.largo == 0) {
        s += '0';
    } else {
        for (int i = 0; i < d.punto; ++i) s += i < d.largo ? d.c[i] : '0';
    }
    if (decimales > 0) {
        s += '.';
        for (int j = 0; j < decimales; ++j) {
            const int i = d.punto + j;  // la cifra de 10^-(j+1)
            s += d.largo > 0 && i >= 0 && i < d.largo ? d.c[i] : '0';
        }
    }
    return s;
}

char* Escribir_cientifico(double x, int decimales, char* destino) {
    if (!std::isfinite(x)) return No_finito(x, destino);
    Cifras d;
    Cifras_significativas(x, decimales + 1, d);
    return Cientifica(d, decimales, destino);
}

}  // namespace comun
