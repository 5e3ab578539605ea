// Un texto entre comillas del lenguaje de guiones, escrito como lo lee el
// lector (guion/lector.h): las comillas, la barra invertida, los saltos de
// línea y el tabulador van como \" \\ \n \r \t; los demás bytes, tal cual.
// Es la única escritura de esos escapes: la usan la salida de "mostrar", las
// prácticas que se guardan, el tecleo del asistente y las variantes del mapa
// de sintonía, así que lo que uno escribe el lector lo lee igual.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// El escape de c, o nullptr si c pasa tal cual.
constexpr const char* Escape_de_guion(char c) {
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return nullptr;
    }
}

// Entrega el texto entre comillas, con sus escapes, a agregar(std::string_view)
// en tramos: los bytes sin escape van juntos, no de a uno.
template <class Agregar>
void Texto_de_guion(std::string_view texto, Agregar&& agregar) {
    agregar(std::string_view("\""));
    std::size_t desde = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char* escape = Escape_de_guion(texto[i]);
        if (escape == nullptr) continue;
        agregar(texto.substr(desde, i - desde));
        agregar(std::string_view(escape));
        desde = i + 1;
    }
    agregar(texto.substr(desde));
    agregar(std::string_view("\""));
}

// Agrega a destino el texto entre comillas, con sus escapes.
inline void Agregar_texto_de_guion(std::string& destino, std::string_view texto) {
    Texto_de_guion(texto, [&destino](std::string_view tramo) { destino.append(tramo); });
}

}  // namespace app
