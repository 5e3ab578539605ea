// El planificador del escritorio (app/qt/escritorio/planificador.h) sin Qt,
// para el trabajador de la página: duerme hasta el próximo vencimiento del
// reloj virtual, lleva entonces el reloj hasta el reloj de pared y entrega, en
// orden, cada vencimiento que ya tocó; lo atrasado se entrega tarde, y solo
// tras una parada de más de 250 ms se descarta lo que pasa de esos 250 ms.
// Con nada armado (las ventanas en pausa) no pide despertar nunca. Quien lo
// usa duerme lo que dice espera_ms() (setTimeout en la página) y llama a
// despertar(); las órdenes del usuario van entre antes_de_una_orden() y
// despues_de_una_orden().
#pragma once

#include <cstdint>
#include <functional>

#include "comun/reloj.h"

namespace web {

// Quien lleva la cuenta de cada paso que el planificador da al reloj, en su
// orden (la bitácora del asistente, web/pagina/bitacora.h): con ellos otro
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
    // Milisegundos de un reloj de pared monótono (performance.now en la página).
    using Fuente_tiempo = std::function<double()>;
    static constexpr double Parada_maxima_ms = 250.0;
    // Trabajo máximo por despertar antes de devolver el control (pintar,
    // atender al usuario); lo que falte se entrega al despertar siguiente.
    static constexpr double Trabajo_por_despertar_ms = 8.0;

    Planificador_pared(comun::Reloj& reloj, Fuente_tiempo fuente);
    ~Planificador_pared();
    Planificador_pared(const Planificador_pared&) = delete;
    Planificador_pared& operator=(const Planificador_pared&) = delete;

    // Empieza a correr en tiempo real: el tiempo virtual actual queda a la
    // par del reloj de pared de este instante.
    void arrancar();
    void detener();
    bool en_marcha() const { return en_marcha_; }
    // Entrega los vencimientos hasta el tiempo de pared actual.
    void despertar();
    // Milisegundos hasta el próximo despertar (1 como poco si hay algo
    // atrasado); -1 si nada vence o está detenido.
    int espera_ms() const;
    // Una orden del usuario puede armar un temporizador: antes, el reloj
    // virtual se pone a la par de la pared (sin pasar ningún vencimiento
    // pendiente), para que lo que se arme cuente desde este instante.
    void antes_de_una_orden();
    void despues_de_una_orden();
    // Cada paso que dé al reloj desde ahora se cuenta a pasos (nullptr: a nadie).
    void anotar_en(Pasos_reloj* pasos) { pasos_ = pasos; }

private:
    std::int64_t objetivo_ms(double pared) const { return std::int64_t(pared - origen_); }
    void poner_a_la_par();
    // Los tres movimientos del reloj, contados a pasos_.
    void avanzar_hasta(std::int64_t t);
    bool entregar_siguiente(std::int64_t t);
    void desplazar(std::int64_t ms);

    comun::Reloj& reloj_;
    Fuente_tiempo fuente_;
    double origen_ = 0.0;        // pared menos tiempo virtual
    double fin_anterior_ = 0.0;  // pared al terminar el despertar anterior
    bool en_marcha_ = false;
    bool despierto_ = false;
    bool en_orden_ = false;
    Pasos_reloj* pasos_ = nullptr;
};

}  // namespace web
