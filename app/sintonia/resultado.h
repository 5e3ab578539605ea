// Resultado de un cálculo que puede negarse: el valor o el motivo por el que
// no lo hay, con un código para el programa y un texto en español para quien
// lo lee. Sirve para la identificación, las reglas y la conversión a campos.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace sintonia {

template <class T, class Motivo>
struct Resultado {
    std::optional<T> valor;  // vacío cuando se niega
    Motivo motivo{};         // por qué se niega (sin valor solo)
    std::string mensaje;     // el motivo explicado, para mostrar tal cual

    static Resultado Bien(T v) { return Resultado{std::move(v), Motivo{}, {}}; }
    static Resultado Negado(Motivo m, std::string texto) {
        return Resultado{std::nullopt, m, std::move(texto)};
    }
    explicit operator bool() const { return valor.has_value(); }
};

}  // namespace sintonia
