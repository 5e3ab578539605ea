/*
 * Finds a window descriptor's controls, inputs and loops by exact name with linear scans.
 */
#include "comun/descriptor_ventana.h"

#include <algorithm>

namespace comun {

const Declaracion* Buscar_en_tabla(const Descriptor_ventana& d, std::string_view nombre) {
    // Unnamed labels store an empty name, so an empty query would otherwise match the first one.
    if (nombre.empty()) return nullptr;
    for (const Declaracion& fila : d.tabla())
        if (fila.nombre == nombre) return &fila;
    return nullptr;
}

bool Es_campo_de_entrada(const Descriptor_ventana& d, std::string_view nombre) {
    return std::find(d.entradas.begin(), d.entradas.end(), nombre) != d.entradas.end();
}

const Lazo_control* Buscar_lazo(const Descriptor_ventana& d, std::string_view nombre) {
    // The result points into the array behind the span, so it must not outlive it.
    for (const Lazo_control& lazo : d.lazos)
        if (lazo.nombre == nombre) return &lazo;
    return nullptr;
}

}  // namespace comun
