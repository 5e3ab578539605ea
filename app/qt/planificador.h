// Planificador único de todos los temporizadores del programa: un despertar
// preciso cada milisegundo lleva el reloj virtual hasta el reloj de pared y
// entrega, en orden, cada vencimiento que ya tocó. Los vencimientos que caen
// mientras el programa está ocupado se entregan tarde, no se pierden; solo
// tras una parada de más de 250 ms (máquina suspendida, bucle de eventos
// bloqueado) se descarta lo que pasa de esos 250 ms.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "comun/reloj.h"

namespace app::interfaz {

class Planificador : public QObject {
    Q_OBJECT

public:
    // Reloj de pared monótono; por omisión std::chrono::steady_clock.
    using Fuente_tiempo = std::function<std::chrono::nanoseconds()>;

    // Parada más larga que se recupera entera entregando lo atrasado.
    static constexpr std::chrono::milliseconds Parada_maxima{250};
    // Trabajo máximo por despertar antes de devolver el control al bucle de
    // eventos (pintar, teclado); lo que falte se entrega al despertar siguiente.
    static constexpr std::chrono::milliseconds Trabajo_por_despertar{8};

    explicit Planificador(comun::Reloj& reloj, Fuente_tiempo fuente = {}, QObject* padre = nullptr);

    // Empieza a despertar cada 1 ms; el tiempo virtual actual queda a la par
    // del reloj de pared de este instante.
    void arrancar();
    void detener();
    bool en_marcha() const { return temporizador_.isActive(); }

    // Un despertar: entrega los vencimientos hasta el tiempo de pared actual.
    void despertar();

private:
    std::int64_t objetivo_ms(std::chrono::nanoseconds pared) const;

    comun::Reloj& reloj_;
    Fuente_tiempo fuente_;
    QTimer temporizador_;
    std::chrono::nanoseconds origen_{0};      // pared menos tiempo virtual
    std::chrono::nanoseconds fin_anterior_{0};  // pared al terminar el despertar anterior
    bool despierto_ = false;
};

}  // namespace app::interfaz
