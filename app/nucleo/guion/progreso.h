// Quien sigue el avance de una corrida de guion (la línea de progreso de la
// terminal, por ejemplo). Solo mira: la corrida es la misma, dígito por
// dígito, con él o sin él.
#pragma once

#include <cstddef>
#include <cstdint>

namespace app {

class Progreso_guion {
public:
    virtual ~Progreso_guion() = default;
    // Antes de la primera línea: cuántas tiene el guion.
    virtual void empezar(std::size_t lineas) = 0;
    // Al empezar cada línea (desde 1), con el tiempo virtual en ms.
    virtual void linea(std::size_t numero, std::int64_t ms) = 0;
    // Cada tanto durante una espera larga, con el tiempo virtual en ms.
    virtual void tiempo(std::int64_t ms) = 0;
    // Antes de un mensaje de error y al terminar: quita lo que mostró.
    virtual void borrar() = 0;
};

}  // namespace app
