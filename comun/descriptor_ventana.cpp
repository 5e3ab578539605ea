/*
 * Answers questions about a window from its descriptor alone, by scanning its table, input list
 * and loops in order, where the first match wins. The lookups hand back pointers into the
 * descriptor's own data, so the caller owns nothing. The text builders return fresh strings, and
 * an unknown field name still yields a readable one.
 */
#include "comun/descriptor_ventana.h"

#include <algorithm>
#include <cstdlib>

namespace comun {

const Declaracion* Buscar_en_tabla(const Descriptor_ventana& d, std::string_view nombre) {
    // Rows without a name would otherwise match an empty request.
    if (nombre.empty()) return nullptr;
    for (const Declaracion& fila : d.tabla())
        if (fila.nombre == nombre) return &fila;
    return nullptr;
}

std::string Rotulo_de_campo(const Descriptor_ventana& d, std::string_view nombre) {
    const Declaracion* campo = Buscar_en_tabla(d, nombre);
    // El comienzo de su ayuda lo dice con todas las letras ("Tiempo integral
    // del esclavo, en min" → "Tiempo integral del esclavo").
    if (campo != nullptr && !campo->ayuda.empty()) {
        // With no separator, find_first_of gives npos and the whole help is kept; help that starts
        // with one leaves nothing, and the search moves on to the labels.
        std::string_view ayuda = campo->ayuda.substr(0, campo->ayuda.find_first_of(",.;:("));
        while (!ayuda.empty() && ayuda.back() == ' ') ayuda.remove_suffix(1);
        if (!ayuda.empty()) return std::string(ayuda);
    }
    std::string_view mejor;
    if (campo != nullptr) {
        // Unos pocos píxeles de holgura: las etiquetas se montan a veces
        // sobre el borde del campo.
        constexpr int Holgura = 120, Lejos = 1800;
        int menor = Lejos;
        for (const Declaracion& e : d.tabla()) {
            if (e.clase != Clase_control::Etiqueta || e.texto.empty() || e.marco != campo->marco) continue;
            const int cy = campo->y + campo->alto / 2, ey = e.y + e.alto / 2;
            const int cx = campo->x + campo->ancho / 2, ex = e.x + e.ancho / 2;
            int distancia = Lejos;
            // A label to the left costs its gap plus the offset between centres: ending 100 before
            // the field and 30 off centre, it scores 130. One above counts half its sideways
            // offset.
            if (e.x + e.ancho <= campo->x + Holgura && std::abs(ey - cy) <= campo->alto / 2 + Holgura)
                distancia = campo->x - (e.x + e.ancho) + std::abs(ey - cy);
            else if (e.y + e.alto <= campo->y + Holgura && std::abs(ex - cx) <= campo->ancho / 2 + e.ancho / 2)
                distancia = campo->y - (e.y + e.alto) + std::abs(ex - cx) / 2;
            // The strict comparison keeps the earlier row on a tie and drops scores of 1800 or
            // more.
            if (distancia >= 0 && distancia < menor) {
                menor = distancia;
                mejor = e.texto;
            }
        }
    }
    while (!mejor.empty() && (mejor.back() == ' ' || mejor.back() == ':')) mejor.remove_suffix(1);
    while (!mejor.empty() && mejor.front() == ' ') mejor.remove_prefix(1);
    if (!mejor.empty()) return std::string(mejor);
    std::string texto(nombre);
    for (char& c : texto)
        if (c == '_') c = ' ';
    return texto;
}

std::string Etiqueta_indicador(const Indicador_lazo& i) {
    if (!i.etiqueta.empty()) return std::string(i.etiqueta);
    std::string texto(i.nombre);
    for (char& c : texto)
        if (c == '_') c = ' ';
    return texto;
}

bool Es_campo_de_entrada(const Descriptor_ventana& d, std::string_view nombre) {
    return std::find(d.entradas.begin(), d.entradas.end(), nombre) != d.entradas.end();
}

const Lazo_control* Buscar_lazo(const Descriptor_ventana& d, std::string_view nombre) {
    for (const Lazo_control& lazo : d.lazos)
        if (lazo.nombre == nombre) return &lazo;
    return nullptr;
}

}  // namespace comun
