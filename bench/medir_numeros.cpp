// Costo de las dos conversiones que cada tic hace decenas de veces: leer un
// número de un campo y escribirlo de vuelta, sobre textos y valores como los
// que las ventanas tienen de verdad.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "comun/numeros.h"

namespace {

constexpr std::array<std::string_view, 12> Textos_de_campos = {
    "3.00", " 1.00", "0.165", "1000", "27.7777777777778", "50", " ",
    "0.999900019995152", "13.42", "-0.5", "1E-05", "100.373281478882",
};

constexpr std::array<double, 10> Valores_escritos = {
    50.0, 13.42, 27.77777777777778, 0.9999000199951524, 1.0000434316193695,
    2.3333333333333335, 0.0, 301.0, 0.165, 7.8125e-06,
};

void Leer_campo_textos_reales(benchmark::State& estado) {
    std::size_t i = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(comun::Leer_campo(Textos_de_campos[i]));
        i = (i + 1) % Textos_de_campos.size();
    }
}
BENCHMARK(Leer_campo_textos_reales);

void Texto_numero_valores_reales(benchmark::State& estado) {
    char texto[comun::Largo_texto_numero];
    std::size_t i = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(comun::Texto_numero(Valores_escritos[i], texto));
        benchmark::ClobberMemory();
        i = (i + 1) % Valores_escritos.size();
    }
}
BENCHMARK(Texto_numero_valores_reales);

}  // namespace
