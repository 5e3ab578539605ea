/*
 * Turns a number source named by a descriptor into a live one: a pointer to a window's field or a
 * reader of its state. A source that yields neither, including origin Ninguno, aborts the process,
 * so callers get one that can be read.
 */
#include "app/nucleo/programa/numero_vivo.h"

#include <cstdio>
#include <cstdlib>

namespace app {

Numero_vivo Resolver_fuente(comun::Ventana& ventana, const comun::Fuente_numero& fuente) {
    Numero_vivo n;
    switch (fuente.origen) {
        case comun::Fuente_numero::Origen::Campo: n.campo = &ventana.campo(fuente.nombre); break;
        case comun::Fuente_numero::Origen::Estado: n.estado = ventana.lector_estado(fuente.nombre); break;
        case comun::Fuente_numero::Origen::Ninguno: break;
    }
    if (n.campo == nullptr && !n.estado) {
        std::fprintf(stderr, "el descriptor de %.*s nombra un número que no tiene: %.*s\n",
                     int(ventana.nombre().size()), ventana.nombre().data(),
                     int(fuente.nombre.size()), fuente.nombre.data());
        std::abort();
    }
    return n;
}

}  // namespace app
