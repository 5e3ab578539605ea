#include "app/plantas/registro.h"

#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace app {
namespace {

// Agregar una planta es agregar su carpeta y su descriptor a esta lista.
constexpr const comun::Descriptor_ventana* Ventanas_del_simulador[] = {
    &nivel::Descriptor_nivel,
    &ph::Descriptor_pH,
};

constexpr Registro_ventanas Registro_del_simulador{Ventanas_del_simulador};

}  // namespace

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

const Registro_ventanas& Ventanas_del_simulador() { return Registro_del_simulador; }

}  // namespace app
