#include "comun/matematica.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
double simulador_exp(double x);
double simulador_log(double x);
double simulador_pow(double x, double y);
}

namespace comun {

double Exp(double x) { return simulador_exp(x); }
double Log(double x) { return simulador_log(x); }
double Pow(double x, double y) { return simulador_pow(x, y); }

double Log10(double x) {
    constexpr double Dos_a_la_54 = 0x1p54;
    constexpr double Log10_e = 0x1.bcb7b1526e50ep-2;     // 1 / ln 10
    constexpr double Log10_2_alto = 0x1.34413509f6000p-2;  // 32 bits: k · alto es exacto
    constexpr double Log10_2_bajo = 0x1.9fef311f12b36p-42;
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    auto alto = std::int32_t(bits >> 32);
    int k = 0;
    if (alto < 0x00100000) {  // x < 2^-1022: cero, negativo o subnormal
        if ((bits & ~(std::uint64_t{1} << 63)) == 0) return -Dos_a_la_54 / std::fabs(x);  // -inf
        if (alto < 0) return (x - x) / (x - x);  // NaN
        k -= 54;
        x *= Dos_a_la_54;
        std::memcpy(&bits, &x, sizeof bits);
        alto = std::int32_t(bits >> 32);
    }
    if (alto >= 0x7ff00000) return x + x;  // infinito o NaN
    k += (alto >> 20) - 1023;
    // Con k < 0, z en [1/2, 1) y el exponente que se resta es k + 1.
    const int i = k < 0 ? 1 : 0;
    const auto alto_z = std::uint32_t((alto & 0x000fffff) | ((0x3ff - i) << 20));
    bits = (std::uint64_t{alto_z} << 32) | (bits & 0xffffffffu);
    double z;
    std::memcpy(&z, &bits, sizeof z);
    const double y = double(k + i);
    const double w = y * Log10_2_bajo + Log10_e * Log(z);
    return w + y * Log10_2_alto;
}

}  // namespace comun
