// Reloj virtual que entrega los vencimientos de todos los temporizadores del
// programa en orden: primero el de vencimiento más temprano; a igual
// vencimiento, el de la ventana cargada antes y, dentro de una ventana,
// Timer1 antes que Timer2. El guion lo avanza a mano; el programa gráfico lo
// avanza al ritmo del reloj de pared. Los manejadores no consumen tiempo virtual.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace comun {

class Temporizador;

class Reloj {
public:
    // Tiempo virtual actual, ms.
    std::int64_t ahora() const { return ahora_; }

    // Avanza hasta t (ms) entregando cada vencimiento que cae hasta t inclusive.
    void avanzar_hasta(std::int64_t t);

    // Entrega el siguiente vencimiento si cae hasta t inclusive; false si no hay.
    bool entregar_siguiente(std::int64_t t);

    // Vencimiento más próximo (ms) de los temporizadores en marcha; -1 si ninguno.
    std::int64_t proximo_vencimiento() const;

    // Corre el tiempo y todos los vencimientos pendientes ms hacia adelante sin
    // entregar nada (descarta el atraso tras una parada larga).
    void desplazar(std::int64_t ms);

    // Aviso de que un temporizador cambia su intervalo, justo antes de que, si
    // se arma, tome ahora() como origen de su vencimiento. Quien lleva este
    // reloj al ritmo de la pared (el planificador de la interfaz, que duerme
    // hasta el próximo vencimiento) lo pone a la par en ese momento y se
    // despierta a tiempo. El guion no lo usa; el aviso solo puede adelantar
    // ahora() sin pasar ningún vencimiento pendiente.
    std::function<void()> al_cambiar_intervalo;

private:
    friend class Temporizador;
    void registrar(Temporizador& t);
    void retirar(Temporizador& t);

    Temporizador* siguiente(std::int64_t t) const;

    std::int64_t ahora_ = 0;
    std::uint64_t cargados_ = 0;
    std::vector<Temporizador*> temporizadores_;  // en orden de carga
};

}  // namespace comun
