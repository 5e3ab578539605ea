// El único generador aleatorio del programa, compartido por las dos ventanas.
// Nunca se vuelve a sembrar: cada arranque produce la misma sucesión.
#pragma once

#include <random>

namespace comun {

class Generador {
public:
    // Siguiente número uniforme en [0, 1): (u >> 8) · 2^-24, precisión simple.
    float Aleatorio();

    // Suma de los 12 números siguientes menos 6, en doble precisión.
    double Ruido_gaussiano();

private:
    std::mt19937 motor_;  // semilla por omisión, 5489
};

}  // namespace comun
