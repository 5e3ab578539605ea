// Muestras deterministas de doubles finitos para comparar las conversiones
// a texto con la biblioteca C: patrones de bits al azar, mantisas decimales
// por potencias de diez de -310 a 310 y valores cerca de los empates en la
// cifra 15, empates exactos y el paso a la forma con exponente.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace prueba {

inline std::vector<double> Muestras_numeros() {
    std::vector<double> x;
    std::mt19937_64 bits(20240611);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t b = bits();
        double v;
        std::memcpy(&v, &b, sizeof v);
        x.push_back(v);
    }
    std::mt19937_64 cifras(7);
    std::uniform_real_distribution<double> mantisa(-10.0, 10.0);
    for (int e = -310; e <= 310; ++e)
        for (int k = 0; k < 20; ++k) x.push_back(mantisa(cifras) * std::pow(10.0, e));
    for (int k = 0; k < 2000; ++k) {
        x.push_back(double(k) / 1000.0);
        x.push_back(-double(k) / 7.0);
        x.push_back(1e15 - double(k) - 0.5);
        x.push_back(0.1234567890123455 + double(k) * 1e-16);
        x.push_back(0.0001 - double(k) * 1e-20);
        x.push_back(std::ldexp(double(k) + 0.5, -1074 + k % 60));  // subnormales y vecinos
    }
    // Empates exactos en la cifra 15, 16 y 17 (valores de 16 a 18 cifras exactas
    // terminados en 5): van al par, no hacia arriba.
    for (int k = 0; k < 200; ++k) {
        x.push_back(100000000000000.5 + double(k));
        x.push_back(1000000000000005.0 + 10.0 * double(k));
        x.push_back(std::ldexp(double(2 * k + 1), -20) + 12345678901.0);
        x.push_back(std::ldexp(double(2 * k + 1), -(k % 40) - 1));
    }
    // Los patrones de bits dan NaN e infinitos, y 10^310 desborda: fuera.
    std::erase_if(x, [](double v) { return !std::isfinite(v); });
    return x;
}

}  // namespace prueba
