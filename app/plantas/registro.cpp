/*
 * Plain linear searches over the registry's span, one by script name and one by address, so an
 * equal copy of a descriptor counts as absent.
 */
#include "app/plantas/registro.h"

namespace app {

const comun::Descriptor_ventana* Registro_ventanas::buscar(std::string_view nombre) const {
    for (const comun::Descriptor_ventana* d : ventanas_)
        if (d->nombre_en_guion == nombre) return d;
    return nullptr;
}

std::size_t Registro_ventanas::indice(const comun::Descriptor_ventana& d) const {
    for (std::size_t i = 0; i < ventanas_.size(); ++i)
        if (ventanas_[i] == &d) return i;
    return ventanas_.size();
}

}  // namespace app
