#include "app/nucleo/programa.h"

namespace app {

Programa::Programa() { activar(Cual::Nivel); }

Programa::~Programa() = default;

comun::Ventana* Programa::ventana(Cual cual) {
    if (cual == Cual::Nivel) return nivel_.get();
    return ph_.get();
}

Cual Programa::cual(const comun::Ventana& v) const {
    return &v == nivel_.get() ? Cual::Nivel : Cual::PH;
}

comun::Ventana& Programa::cargar(Cual cual) {
    if (comun::Ventana* v = ventana(cual)) return *v;
    comun::Ventana* nueva = nullptr;
    if (cual == Cual::Nivel) {
        nivel_ = std::make_unique<nivel::Ventana_nivel>(reloj_, generador_, &registro_);
        nueva = nivel_.get();
    } else {
        ph_ = std::make_unique<ph::Ventana_pH>(reloj_, generador_, &registro_);
        nueva = ph_.get();
    }
    if (al_cargar) al_cargar(cual, *nueva);
    return *nueva;
}

comun::Ventana& Programa::activar(Cual cual) {
    comun::Ventana& v = cargar(cual);
    if (activa_ != &v) {
        activa_ = &v;
        v.Activar();
    }
    return v;
}

void Programa::cerrar(Cual cual) {
    comun::Ventana* v = ventana(cual);
    if (v == nullptr) return;
    if (al_cerrar) al_cerrar(cual, *v);
    if (activa_ == v) activa_ = nullptr;
    if (cual == Cual::Nivel) nivel_.reset();
    else ph_.reset();
}

}  // namespace app
