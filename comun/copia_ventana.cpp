// Copia de una ventana sobre otra de su clase: lo que una simulación lee de
// sus controles (textos, opciones, alturas, calendarios) y, en cada clase, su
// registro de estado. Es lo que arma una copia del programa sin interfaz.
#include "comun/ventana.h"

namespace comun {

bool Ventana::copiar_estado_de(const Ventana&) { return false; }

bool Ventana::copiar_controles_de(const Ventana& otra) {
    if (otra.tabla_.data() != tabla_.data() || otra.tabla_.size() != tabla_.size()) return false;
    for (std::size_t i = 0; i < controles_.size(); ++i) {
        Control& destino = *controles_[i];
        const Control& origen = *otra.controles_[i];
        switch (destino.clase()) {
            case Clase_control::Campo:
            case Clase_control::Campo_multilinea:
                static_cast<Campo&>(destino).fijar_texto(static_cast<const Campo&>(origen).texto());
                break;
            case Clase_control::Opcion:
                // Tal cual, sin pasar por el grupo: un marco puede no tener
                // ninguna elegida.
                static_cast<Opcion&>(destino).fijar(static_cast<const Opcion&>(origen).activa());
                break;
            case Clase_control::Temporizador:
                static_cast<Temporizador&>(destino).copiar_calendario(
                    static_cast<const Temporizador&>(origen));
                break;
            case Clase_control::Figura:
                static_cast<Figura&>(destino).fijar_alto(static_cast<const Figura&>(origen).alto());
                break;
            case Clase_control::Boton:
            case Clase_control::Superficie:
            case Clase_control::Marco:
            case Clase_control::Etiqueta:
            case Clase_control::Linea: break;
        }
    }
    return true;
}

}  // namespace comun
