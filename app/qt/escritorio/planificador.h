// El planificador único de todos los temporizadores del programa, en el
// escritorio: la lógica es la de comun::Planificador_pared (duerme hasta el
// próximo vencimiento, pone el reloj virtual a la par de la pared y entrega lo
// atrasado; con nada armado no despierta nunca), y aquí solo se pone el
// QTimer que lo despierta y la señal para la vista.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>

#include "comun/planificador_pared.h"
#include "comun/reloj.h"

namespace app::qt {

class Planificador : public QObject {
    Q_OBJECT

public:
    using Fuente_tiempo = comun::Planificador_pared::Fuente_tiempo;
    static constexpr std::chrono::milliseconds Parada_maxima = comun::Planificador_pared::Parada_maxima;
    static constexpr std::chrono::milliseconds Trabajo_por_despertar =
        comun::Planificador_pared::Trabajo_por_despertar;

    explicit Planificador(comun::Reloj& reloj, Fuente_tiempo fuente = {}, QObject* padre = nullptr);

    // Empieza a despertar a cada vencimiento; el tiempo virtual actual queda
    // a la par del reloj de pared de este instante.
    void arrancar();
    void detener();
    bool en_marcha() const { return nucleo_.en_marcha(); }
    // Milisegundos hasta el próximo despertar que tiene armado; -1 si duerme
    // hasta un evento (nada vence) o está detenido.
    int espera_ms() const { return temporizador_.isActive() ? temporizador_.interval() : -1; }
    // Despertares desde que existe (los del temporizador y los pedidos a mano).
    std::uint64_t despertares() const { return nucleo_.despertares(); }

    // Un despertar: entrega los vencimientos hasta el tiempo de pared actual y
    // se arma para el siguiente.
    void despertar();

signals:
    // Un despertar entregó algún vencimiento: la vista tiene algo que mostrar.
    void entrego();

private:
    // Arma el temporizador para el próximo vencimiento, o lo para si no hay.
    void programar();
    // Un temporizador del modelo cambió su intervalo fuera de un despertar.
    void espera_cambiada();

    comun::Planificador_pared nucleo_;
    QTimer temporizador_;
    bool programar_pendiente_ = false;
};

}  // namespace app::qt
