/*
 * Turns window state into text lines and gathers them in a buffer before they reach the
 * destination stream. For controls, Listado_controles works out once which ones are listed and in
 * what order, and Agregar_controles then writes their current values in that order. State numbers
 * take another path: Agregar_estado passes them to Agregar_valores, which sorts them on each call.
 */
#include "app/nucleo/guion/salida.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "app/nucleo/textos/texto_guion.h"
#include "comun/controles.h"
#include "comun/numeros.h"

namespace app {
namespace {

bool Se_muestra(const comun::Control& c) {
    switch (c.clase()) {
        case comun::Clase_control::Campo:
        case comun::Clase_control::Campo_multilinea:
        case comun::Clase_control::Opcion:
        case comun::Clase_control::Temporizador: return true;
        // Figures are listed only when their declaration marks the height as variable, since the
        // height is the value printed for them.
        case comun::Clase_control::Figura: return c.declaracion().altura_variable;
        default: return false;
    }
}

void Agregar_entero(std::int64_t n, Salida_guion& salida) {
    // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
    // fits and its error code need not be looked at.
    char cifras[24];
    const auto r = std::to_chars(cifras, cifras + sizeof cifras, n);
    salida.agregar(std::string_view(cifras, std::size_t(r.ptr - cifras)));
}

}  // namespace

void Salida_guion::volcar() {
    // With nothing pending, the destination is neither written nor flushed, so repeated calls cost
    // nothing.
    if (bufer_.empty()) return;
    destino_.write(bufer_.data(), std::streamsize(bufer_.size()));
    destino_.flush();
    bufer_.clear();
}

void Agregar_texto_entre_comillas(std::string_view texto, Salida_guion& salida) {
    Texto_de_guion(texto, [&salida](std::string_view tramo) { salida.agregar(tramo); });
}

const std::vector<std::size_t>& Listado_controles::orden(const comun::Ventana& ventana) {
    // The listing is remembered by the window's address, so a window must stay at the same place
    // while this object is in use.
    for (const auto& [v, orden] : calculados_)
        if (v == &ventana) return orden;
    std::vector<std::size_t> orden;
    for (std::size_t i = 0; i < ventana.tabla().size(); ++i)
        if (Se_muestra(ventana.control(i))) orden.push_back(i);
    // string_view compara con char_traits<char>, es decir, como bytes sin signo.
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
        return ventana.control(a).nombre() < ventana.control(b).nombre();
    });
    calculados_.emplace_back(&ventana, std::move(orden));
    // The reference points inside calculados_; asking for another window not yet listed may move
    // the elements and invalidate it.
    return calculados_.back().second;
}

void Agregar_controles(const comun::Ventana& ventana, const std::vector<std::size_t>& orden,
                       Salida_guion& salida) {
    for (std::size_t i : orden) {
        const comun::Control& c = ventana.control(i);
        salida.agregar(ventana.nombre());
        salida.agregar('.');
        salida.agregar(c.nombre());
        salida.agregar('=');
        // These cases mirror Se_muestra: a class accepted there without a case here would print
        // its name and "=" with no value.
        switch (c.clase()) {
            case comun::Clase_control::Campo:
            case comun::Clase_control::Campo_multilinea:
                Agregar_texto_entre_comillas(static_cast<const comun::Campo&>(c).texto(), salida);
                break;
            case comun::Clase_control::Opcion:
                salida.agregar(static_cast<const comun::Opcion&>(c).activa() ? "True" : "False");
                break;
            case comun::Clase_control::Temporizador:
                Agregar_entero(static_cast<const comun::Temporizador&>(c).intervalo(), salida);
                break;
            case comun::Clase_control::Figura:
                salida.agregar(comun::Texto_g9(static_cast<const comun::Figura&>(c).alto()));
                break;
            default: break;
        }
        salida.agregar('\n');
    }
}

// The list is taken by value because it is sorted here, which leaves the caller's own copy in its
// order.
void Agregar_valores(std::string_view ventana, std::vector<comun::Valor_estado> valores,
                     Salida_guion& salida) {
    // string_view compara como bytes sin signo.
    std::stable_sort(valores.begin(), valores.end(),
                     [](const comun::Valor_estado& a, const comun::Valor_estado& b) {
                         return a.nombre < b.nombre;
                     });
    for (const comun::Valor_estado& v : valores) {
        salida.agregar(ventana);
        salida.agregar('.');
        salida.agregar(v.nombre);
        salida.agregar('=');
        salida.agregar(comun::Texto_g17(v.valor));
        salida.agregar('\n');
    }
}

void Agregar_estado(const comun::Ventana& ventana, Salida_guion& salida) {
    Agregar_valores(ventana.nombre(), ventana.valores_estado(), salida);
}

}  // namespace app
