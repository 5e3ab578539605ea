// Registro de las ventanas que el programa puede cargar: sus descriptores, en
// el orden en que se ofrecen (menú "Ventana", prácticas). La primera es la que
// se carga y activa al arrancar. El programa, el guion, las prácticas, la
// exportación y la interfaz recorren el registro: ninguno nombra una ventana.
// Una prueba puede armar el suyo con otras ventanas.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "comun/descriptor_ventana.h"

namespace app {

class Registro_ventanas {
public:
    // Los descriptores deben vivir tanto como el registro.
    constexpr explicit Registro_ventanas(std::span<const comun::Descriptor_ventana* const> ventanas)
        : ventanas_(ventanas) {}

    auto begin() const { return ventanas_.begin(); }
    auto end() const { return ventanas_.end(); }
    std::size_t size() const { return ventanas_.size(); }
    const comun::Descriptor_ventana& operator[](std::size_t i) const { return *ventanas_[i]; }

    // La ventana de ese nombre en el guion ("nivel"), o nullptr.
    const comun::Descriptor_ventana* buscar(std::string_view nombre_en_guion) const;
    // Posición de la ventana en el registro; size() si no está.
    std::size_t indice(const comun::Descriptor_ventana& d) const;

private:
    std::span<const comun::Descriptor_ventana* const> ventanas_;
};

// Las ventanas del simulador: las de la lista SIMULADOR_PLANTAS de la raíz, en
// su orden (la definición la genera app/plantas/CMakeLists.txt).
const Registro_ventanas& Ventanas_del_simulador();

}  // namespace app
