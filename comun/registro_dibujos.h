// Eco de las operaciones de dibujo ("dibujos si" del guion): cuando está
// encendido, cada operación sobre una superficie o la altura de una figura
// se anuncia como una línea de texto.
#pragma once

#include <functional>
#include <string_view>

namespace comun {

class Registro_dibujos {
public:
    // Función que recibe cada línea (sin salto final); vacía = apagado.
    std::function<void(std::string_view)> salida;
    bool encendido() const { return static_cast<bool>(salida); }
    void anotar(std::string_view linea) const {
        if (salida) salida(linea);
    }
};

}  // namespace comun
