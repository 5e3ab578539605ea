/*
 * Binds a number source to a loaded window once, as a field address or a state reader; the address
 * holds only while that field exists.
 */
#include "comun/numero_vivo.h"

#include <cstdio>
#include <cstdlib>

namespace comun {

Numero_vivo Resolver_fuente(Ventana& ventana, const Fuente_numero& fuente) {
    Numero_vivo n;
    switch (fuente.origen) {
        case Fuente_numero::Origen::Campo: n.campo = &ventana.campo(fuente.nombre); break;
        case Fuente_numero::Origen::Estado: n.estado = ventana.lector_estado(fuente.nombre); break;
        case Fuente_numero::Origen::Ninguno: break;
    }
    // Origin Ninguno also ends here: with both members empty, leer() would call an empty function.
    if (n.campo == nullptr && !n.estado) {
        std::fprintf(stderr, "el descriptor de %.*s nombra un número que no tiene: %.*s\n",
                     int(ventana.nombre().size()), ventana.nombre().data(),
                     int(fuente.nombre.size()), fuente.nombre.data());
        std::abort();
    }
    return n;
}

}  // namespace comun
