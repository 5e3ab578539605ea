#include "app/qt/controles/opcion.h"

namespace app::qt {

Opcion::Opcion(comun::Opcion& opcion, const QString& titulo, QWidget* padre)
    : QRadioButton(titulo, padre), opcion_(opcion), version_mostrada_(opcion.version()) {
    // Las opciones de un mismo marco son hermanas en Qt (el marco es su padre),
    // igual que forman un grupo en el modelo.
    mostrar(opcion_.activa());
    connect(this, &QAbstractButton::toggled, this, [this](bool encendida) {
        // Al elegir una, Qt apaga la hermana (toggled false): eso ya lo hace
        // el modelo al seleccionar, así que solo cuenta el encendido.
        if (escribiendo_ || !encendida) return;
        opcion_.seleccionar();
    });
}

void Opcion::poner_al_dia() {
    if (opcion_.version() == version_mostrada_) return;
    version_mostrada_ = opcion_.version();
    if (isChecked() != opcion_.activa()) mostrar(opcion_.activa());
}

void Opcion::mostrar(bool activa) {
    escribiendo_ = true;
    if (activa) {
        setChecked(true);
    } else {
        // Un botón exclusivo no se deja apagar solo; el modelo puede tener un
        // grupo sin ninguna opción activa.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
    }
    escribiendo_ = false;
}

}  // namespace app::qt
