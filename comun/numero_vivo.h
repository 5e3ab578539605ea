// Un número de una ventana cargada según su fuente en el descriptor (un campo
// o un número del registro de estado), resuelto una vez para leerlo tras cada
// tic sin buscarlo por nombre. Solo lee.
#pragma once

#include <functional>

#include "comun/controles.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace comun {

struct Numero_vivo {
    const Campo* campo = nullptr;  // si sale de un campo
    std::function<double()> estado;       // si sale del registro de estado

    // Como lo lee la simulación: el número del campo (Leer_campo) o el del registro.
    double leer() const { return campo != nullptr ? campo->numero() : estado(); }
};

// La fuente debe existir en la ventana (campo de la tabla o número de su
// registro); si no, el descriptor está mal y el programa aborta.
Numero_vivo Resolver_fuente(Ventana& ventana, const Fuente_numero& fuente);

}  // namespace comun
