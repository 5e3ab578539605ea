// Widget que muestra un control del modelo. La vista no se repinta con cada
// escritura del modelo: se pone al día cuando le toca (a lo sumo unas 60
// veces por segundo y tras cada acción del usuario) comparando el contador de
// versión del control con el último que mostró.
#pragma once

namespace app::qt {

class Actualizable {
public:
    virtual ~Actualizable() = default;
    // Copia al widget lo que cambió en el modelo desde la última vez; barato
    // si no cambió nada.
    virtual void poner_al_dia() = 0;
};

}  // namespace app::qt
