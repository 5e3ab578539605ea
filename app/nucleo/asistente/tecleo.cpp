/*
 * Renders one ordered list of edits either as script text or as direct actions on a window's
 * controls.
 */
#include "app/nucleo/asistente/tecleo.h"

#include "app/nucleo/textos/texto_guion.h"
#include "comun/controles.h"

namespace app {

std::string Como_guion(const std::vector<Tecleo>& tecleos) {
    std::string guion;
    for (const Tecleo& t : tecleos) {
        // Elegir and Pulsar both become "clic", so the script no longer tells an option from a
        // button.
        if (t.tipo != Tecleo::Tipo::Escribir) {
            guion += "clic " + t.control + "\n";
            continue;
        }
        guion += "escribir " + t.control + " ";
        Agregar_texto_de_guion(guion, t.texto);
        guion += '\n';
    }
    return guion;
}

void Teclear(comun::Ventana& ventana, const std::vector<Tecleo>& tecleos) {
    for (const Tecleo& t : tecleos) {
        switch (t.tipo) {
            case Tecleo::Tipo::Escribir: ventana.campo(t.control).fijar_texto(t.texto); break;
            case Tecleo::Tipo::Elegir: ventana.opcion(t.control).seleccionar(); break;
            // The handler runs here, mid-list, so texts it needs must come earlier in tecleos.
            case Tecleo::Tipo::Pulsar: ventana.boton(t.control).pulsar(); break;
        }
    }
}

}  // namespace app
