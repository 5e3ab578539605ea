// Salida del guion: un búfer propio que se vuelca a la salida estándar en
// trozos grandes (nunca una escritura por línea), y el formato de las líneas
// de "mostrar" y "estado".
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/ventana.h"

namespace app {

class Salida_guion {
public:
    explicit Salida_guion(std::ostream& destino) : destino_(destino) {}
    ~Salida_guion() { volcar(); }
    Salida_guion(const Salida_guion&) = delete;
    Salida_guion& operator=(const Salida_guion&) = delete;

    void agregar(std::string_view texto) {
        bufer_.append(texto.data(), texto.size());
        if (bufer_.size() >= Tope) volcar();
    }
    void agregar(char c) {
        bufer_ += c;
        if (bufer_.size() >= Tope) volcar();
    }
    // Escribe lo acumulado en el destino y lo vacía (antes de un mensaje de
    // error y al terminar, para que el orden en la terminal sea el de las líneas).
    void volcar();

private:
    static constexpr std::size_t Tope = std::size_t(1) << 16;  // bytes
    std::ostream& destino_;
    std::string bufer_;
};

// Agrega el texto entre comillas, con las mismas secuencias de escape que la
// entrada (textos/texto_guion.h).
void Agregar_texto_entre_comillas(std::string_view texto, Salida_guion& salida);

// Orden de listado de "mostrar": los controles que se muestran (campos,
// opciones, temporizadores y figuras de altura variable), por nombre en orden
// de bytes. Se calcula una vez por ventana: la tabla no cambia.
class Listado_controles {
public:
    // Índices de la tabla de la ventana, en orden de listado.
    const std::vector<std::size_t>& orden(const comun::Ventana& ventana);

private:
    std::vector<std::pair<const comun::Ventana*, std::vector<std::size_t>>> calculados_;
};

// "mostrar": una línea Ventana.Control=valor por control listado.
void Agregar_controles(const comun::Ventana& ventana, const std::vector<std::size_t>& orden,
                       Salida_guion& salida);

// "estado": una línea Ventana.Nombre=valor (%.17g) por número del registro,
// por nombre en orden de bytes.
void Agregar_estado(const comun::Ventana& ventana, Salida_guion& salida);

// Una línea "Ventana.NOMBRE=V" por valor, ordenadas por nombre en orden de
// bytes, con V como printf("%.17g").
void Agregar_valores(std::string_view ventana, std::vector<comun::Valor_estado> valores,
                     Salida_guion& salida);

}  // namespace app
