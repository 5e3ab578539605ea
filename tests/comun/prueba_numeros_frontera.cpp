// Lectura y escritura de números en las fronteras de sus caminos cortos: la
// escritura con 15 cifras cerca de los empates en la cifra 16, de las
// potencias de diez y de los extremos del escalado en precisión extendida; la
// lectura con mantisas en torno a 2^53 y a 19 cifras y potencias en torno a
// ±22. La referencia es la biblioteca C ("%.15G" y strtod en "C").
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "comun/numeros.h"

namespace {

std::string Con_printf(double x) {
    if (x == 0.0) return "0";
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15G", x);
    return texto;
}

double Con_strtod(const std::string& texto) {
    const double y = std::strtod(texto.c_str(), nullptr);
    if (!std::isfinite(y) || (y != 0.0 && std::fabs(y) < DBL_MIN)) return 0.0;
    return y;
}

// x y sus dos vecinos en doble precisión.
void Con_vecinos(std::vector<double>& v, double x) {
    v.push_back(x);
    v.push_back(std::nextafter(x, 0.0));
    v.push_back(std::nextafter(x, HUGE_VAL));
}

std::vector<double> Valores_frontera() {
    std::vector<double> v;
    std::mt19937_64 azar(2026);
    // Números de 16 cifras que terminan en 5, a medio camino entre dos de 15:
    // el double más cercano cae a un lado o al otro, o justo encima.
    for (int e = -20; e <= 45; ++e)
        for (int k = 0; k < 150; ++k) {
            const auto m = std::uint64_t(azar() % 900000000000000ULL) + 100000000000000ULL;
            const std::string t = std::to_string(m) + "5e" + std::to_string(e - 15);
            Con_vecinos(v, std::strtod(t.c_str(), nullptr));
        }
    // Empates exactos en binario: enteros de 15 cifras más 1/2, y cuartos.
    for (int k = 0; k < 3000; ++k) {
        const double n = double(azar() % 900000000000000ULL + 100000000000000ULL);
        v.push_back(n + 0.5);
        v.push_back(-(n + 0.5));
        v.push_back((n + 0.5) / 1024.0);
        v.push_back(std::ldexp(n + 0.5, 20));
    }
    // Potencias de diez (el paso entre formas y entre exponentes) y los bordes
    // del escalado extendido, 1e-13 y 1e42.
    for (int e = -320; e <= 308; ++e) Con_vecinos(v, std::pow(10.0, e));
    for (double x : {1e-13, 9.99999999999999e-14, 1e42, 9.999999999999995e41, 1e15, 1e-5,
                     9.999999999999995e14, 9.9999999999999995e-5, 99999.99999999995})
        Con_vecinos(v, x);
    // Nueves que al redondear suben de exponente.
    for (int e = -16; e <= 40; ++e) {
        const std::string t = "9.99999999999999" + std::to_string(5 + e % 5) + "e" + std::to_string(e);
        Con_vecinos(v, std::strtod(t.c_str(), nullptr));
    }
    // Valores como los de los campos: cocientes y resultados de cuentas.
    for (int k = 1; k < 5000; ++k) {
        v.push_back(double(k) / 7.0);
        v.push_back(100.0 * (double(k) / 3.0 - 1.0) / 13.0);
        v.push_back(-std::log10(double(k) * 1e-9));
        v.push_back(std::ldexp(double(azar() >> 11), int(azar() % 120) - 90));
    }
    return v;
}

TEST(Texto_numero, IgualQuePrintfEnLasFronteras) {
    int distintos = 0;
    for (double x : Valores_frontera()) {
        const std::string esperado = Con_printf(x);
        const std::string texto = comun::Texto_numero(x);
        if (texto != esperado && ++distintos <= 10)
            ADD_FAILURE() << "x = " << comun::Texto_g17(x) << ": \"" << texto << "\" en lugar de \""
                          << esperado << "\"";
    }
    EXPECT_EQ(distintos, 0);
}

std::vector<std::string> Textos_frontera() {
    std::vector<std::string> t = {
        // 2^53 y sus vecinos, con y sin punto ni exponente.
        "9007199254740992", "9007199254740993", "9007199254740994", "9007199254740995",
        "900719925474099.3", "9007199254740993e-5", "9007199254740991e22", "9007199254740993e-22",
        // 19 y 20 cifras significativas.
        "1234567890123456789", "12345678901234567890", "9999999999999999999",
        "0.0000001234567890123456789", "1234567890123456789e-22",
        // Potencias en torno a ±22, con ceros a la izquierda y de cola.
        "1e22", "1e23", "1e-22", "1e-23", "123e20", "123e21", "0.00000000000000000000001",
        "000000000000000000000000000005e-22", "5000000000000000000000000000e-27",
        "1.00000000000000000000", "100000000000000000000000", "0e999999", "0.0e-999999",
        "4.35", "13.42", "27.7777777777778", "0.999900019995152", "-0.000001",
    };
    std::mt19937_64 azar(53);
    for (int k = 0; k < 20000; ++k) {
        const int cifras = 1 + int(azar() % 20);
        std::string m;
        for (int i = 0; i < cifras; ++i) m += char('0' + azar() % 10);
        const std::size_t punto = azar() % (m.size() + 1);
        std::string texto = m.substr(0, punto) + "." + m.substr(punto);
        if (azar() % 2 == 0) texto += "e" + std::to_string(int(azar() % 61) - 30);
        if (azar() % 4 == 0) texto = "-" + texto;
        t.push_back(texto);
    }
    return t;
}

TEST(Leer_campo, IgualQueStrtodEnLasFronteras) {
    int distintos = 0;
    for (const std::string& texto : Textos_frontera()) {
        const double leido = comun::Leer_campo(texto);
        const double esperado = Con_strtod(texto);
        // Mismo valor y mismo signo (también en el cero).
        const bool igual = leido == esperado && std::signbit(leido) == std::signbit(esperado);
        if (!igual && ++distintos <= 10)
            ADD_FAILURE() << "\"" << texto << "\": " << comun::Texto_g17(leido) << " en lugar de "
                          << comun::Texto_g17(esperado);
    }
    EXPECT_EQ(distintos, 0);
}

}  // namespace
