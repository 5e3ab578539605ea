// El planificador de tiempo real, sin biblioteca gráfica: lleva el reloj
// virtual al ritmo de un reloj de pared. Duerme hasta el próximo vencimiento;
// al despertar lleva el reloj virtual hasta la pared y entrega, en orden, cada
// vencimiento que ya tocó. Con nada armado (las ventanas en pausa) no pide
// despertar nunca: quien lo usa vuelve a preguntar cuándo despertar cuando un
// temporizador cambia su intervalo (RUN, abrir una ventana, una práctica), que
// es cuando el reloj avisa. Los vencimientos que caen mientras el programa
// está ocupado se entregan tarde, no se pierden; solo tras una parada de más
// de 250 ms (máquina suspendida, bucle de eventos bloqueado), contada desde
// que tocaba el vencimiento, se descarta lo que pasa de esos 250 ms.
//
// Lo usan el escritorio (app/qt/escritorio/planificador.h, que solo pone el
// QTimer) y el trabajador de la página (web/pagina/motor.cpp, con setTimeout):
// los dos duermen lo que dice espera_ms() y llaman a despertar().
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "comun/reloj.h"

namespace comun {

// Quien lleva la cuenta de cada paso que el planificador da al reloj, en su
// orden (la bitácora de la página, web/pagina/bitacora.h): con ellos otro
// programa en el mismo estado llega al mismo estado.
class Pasos_reloj {
public:
    virtual ~Pasos_reloj() = default;
    virtual void avanzado_hasta(std::int64_t t) = 0;  // Reloj::avanzar_hasta(t)
    virtual void entregado(std::int64_t t) = 0;       // Reloj::entregar_siguiente(t), que entregó uno
    virtual void desplazado(std::int64_t ms) = 0;     // Reloj::desplazar(ms)
};

class Planificador_pared {
public:
    // Reloj de pared monótono; por omisión std::chrono::steady_clock.
    using Fuente_tiempo = std::function<std::chrono::nanoseconds()>;

    // Parada más larga que se recupera entera entregando lo atrasado.
    static constexpr std::chrono::milliseconds Parada_maxima{250};
    // Trabajo máximo por despertar antes de devolver el control (pintar,
    // atender al usuario); lo que falte se entrega al despertar siguiente.
    static constexpr std::chrono::milliseconds Trabajo_por_despertar{8};

    explicit Planificador_pared(Reloj& reloj, Fuente_tiempo fuente = {});
    ~Planificador_pared();
    Planificador_pared(const Planificador_pared&) = delete;
    Planificador_pared& operator=(const Planificador_pared&) = delete;

    // Empieza a correr en tiempo real: el tiempo virtual actual queda a la par
    // del reloj de pared de este instante.
    void arrancar();
    void detener();
    bool en_marcha() const { return en_marcha_; }

    // Un despertar: entrega los vencimientos hasta el tiempo de pared actual
    // (cortando tras Trabajo_por_despertar si va atrasado) y dice si entregó
    // alguno. Uno dentro de otro (un manejador que corre el bucle de eventos)
    // no hace nada.
    bool despertar();
    bool despierto() const { return despierto_; }
    // Despertares hechos desde que existe.
    std::uint64_t despertares() const { return despertares_; }

    // Milisegundos hasta el próximo despertar: al milisegundo siguiente del
    // vencimiento (el reloj virtual cuenta milisegundos enteros de pared), 1
    // como poco si hay algo atrasado; -1 si nada vence o está detenido.
    int espera_ms() const;

    // Un temporizador cambió su intervalo fuera de un despertar estando en
    // marcha: el reloj virtual ya quedó a la par de la pared y el próximo
    // vencimiento puede ser otro; quien duerme vuelve a preguntar espera_ms().
    std::function<void()> al_cambiar_espera;

    // Una orden del usuario (un guion de una línea) puede armar
    // temporizadores: antes, el reloj virtual se pone a la par de la pared
    // una vez, para que lo que se arme cuente desde este instante; los avisos
    // de la orden misma no lo mueven más (una orden "esperar" entrega sus
    // tics sin que el planificador se meta en medio).
    void antes_de_una_orden();
    void despues_de_una_orden();

    // Cada paso que dé al reloj desde ahora se cuenta a pasos (nullptr: a nadie).
    void anotar_en(Pasos_reloj* pasos) { pasos_ = pasos; }

private:
    std::int64_t objetivo_ms(std::chrono::nanoseconds pared) const;
    // Adelanta el reloj virtual hasta la pared sin pasar ningún vencimiento
    // pendiente.
    void poner_a_la_par();
    void intervalo_cambiado();
    // Los tres movimientos del reloj, contados a pasos_.
    void avanzar_hasta(std::int64_t t);
    bool entregar_siguiente(std::int64_t t);
    void desplazar(std::int64_t ms);

    Reloj& reloj_;
    Fuente_tiempo fuente_;
    std::chrono::nanoseconds origen_{0};        // pared menos tiempo virtual
    std::chrono::nanoseconds fin_anterior_{0};  // pared al terminar el despertar anterior
    std::uint64_t despertares_ = 0;
    bool en_marcha_ = false;
    bool despierto_ = false;
    bool en_orden_ = false;
    Pasos_reloj* pasos_ = nullptr;
};

}  // namespace comun
