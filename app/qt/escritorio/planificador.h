// Planificador único de todos los temporizadores del programa: duerme hasta
// el próximo vencimiento del reloj virtual, lleva entonces el reloj hasta el
// reloj de pared y entrega, en orden, cada vencimiento que ya tocó. Con nada
// armado (las ventanas en pausa) no despierta nunca: vuelve a armarse cuando
// un temporizador del modelo cambia su intervalo (RUN, abrir una ventana, una
// práctica). Los vencimientos que caen mientras el programa está ocupado se
// entregan tarde, no se pierden; solo tras una parada de más de 250 ms
// (máquina suspendida, bucle de eventos bloqueado), contada desde que tocaba
// el vencimiento, se descarta lo que pasa de esos 250 ms.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "comun/reloj.h"

namespace app::qt {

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
    ~Planificador() override;

    // Empieza a despertar a cada vencimiento; el tiempo virtual actual queda
    // a la par del reloj de pared de este instante.
    void arrancar();
    void detener();
    bool en_marcha() const { return en_marcha_; }
    // Milisegundos hasta el próximo despertar que tiene armado; -1 si duerme
    // hasta un evento (nada vence) o está detenido.
    int espera_ms() const { return temporizador_.isActive() ? temporizador_.interval() : -1; }
    // Despertares desde que existe (los del temporizador y los pedidos a mano).
    std::uint64_t despertares() const { return despertares_; }

    // Un despertar: entrega los vencimientos hasta el tiempo de pared actual y
    // se arma para el siguiente.
    void despertar();

signals:
    // Un despertar entregó algún vencimiento: la vista tiene algo que mostrar.
    void entrego();

private:
    std::int64_t objetivo_ms(std::chrono::nanoseconds pared) const;
    // Arma el temporizador para el próximo vencimiento, o lo para si no hay.
    void programar();
    // Un temporizador del modelo cambia su intervalo fuera de un despertar.
    void intervalo_cambiado();

    comun::Reloj& reloj_;
    Fuente_tiempo fuente_;
    QTimer temporizador_;
    std::chrono::nanoseconds origen_{0};        // pared menos tiempo virtual
    std::chrono::nanoseconds fin_anterior_{0};  // pared al terminar el despertar anterior
    std::chrono::nanoseconds esperado_{0};      // pared en que toca el próximo vencimiento
    std::uint64_t despertares_ = 0;
    bool en_marcha_ = false;
    bool despierto_ = false;
    bool programar_pendiente_ = false;
};

}  // namespace app::qt
