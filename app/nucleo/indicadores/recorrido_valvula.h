// Desgaste de una válvula a lo largo de una corrida: cuánto recorrió su
// vástago y cuántas veces invirtió el sentido, a partir de su posición
// muestreada una vez por tic de proceso.
//
// Recorrido: la suma de |posición − posición de la muestra anterior|, en %.
// Inversión: una muestra cuyo movimiento (posición − anterior) tiene el signo
// contrario al del último movimiento distinto de cero de la corrida. Las
// muestras sin movimiento no cuentan ni borran el sentido: subir, quedarse
// quieta y bajar es una inversión; subir, quedarse y volver a subir, ninguna.
// El primer movimiento de una corrida no es una inversión.
#pragma once

#include <cstdint>

#include "comun/numero.h"

namespace app {

class Recorrido_valvula {
public:
    // posicion_inicial: la posición (%) contra la que se mide la primera muestra.
    explicit Recorrido_valvula(double posicion_inicial = 0.0);

    // Muestra de un tic: posición de la válvula en %.
    void agregar(double posicion);
    // Nueva corrida: recorrido e inversiones a 0 y sin sentido previo; la
    // referencia sigue siendo la última posición vista.
    void reiniciar();
    // Nueva corrida medida desde esta posición (%).
    void reiniciar(double posicion);

    double recorrido() const { return recorrido_; }  // %
    std::uint64_t inversiones() const { return inversiones_; }

private:
    comun::Numero anterior_;
    comun::Numero recorrido_;
    std::uint64_t inversiones_ = 0;
    int sentido_ = 0;  // +1 abriendo, −1 cerrando, 0 sin movimiento aún en la corrida
};

}  // namespace app
