// Números del registro de estado de una ventana. Una asignación cuyo resultado
// no es un número finito no hace nada: el valor conserva lo que tenía, de modo
// que un NaN o un infinito nunca entra en el estado y la simulación se
// recupera en cuanto el usuario corrige el campo que lo provocó.
#pragma once

#include <cfloat>
#include <cmath>

namespace comun {

class Numero {
public:
    constexpr Numero() = default;
    Numero& operator=(double x) {
        if (std::isfinite(x)) valor_ = x;
        return *this;
    }
    constexpr operator double() const { return valor_; }

private:
    double valor_ = 0.0;
};

// Igual, guardado en precisión simple (32 bits).
class Numero_simple {
public:
    constexpr Numero_simple() = default;
    Numero_simple& operator=(double x) {
        if (std::isfinite(x) && std::fabs(x) <= FLT_MAX) valor_ = static_cast<float>(x);
        return *this;
    }
    constexpr operator double() const { return valor_; }

private:
    float valor_ = 0.0f;
};

}  // namespace comun
