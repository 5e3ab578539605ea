// Respuesta de un lazo al último cambio de su consigna: el sobreimpulso, el
// tiempo de asentamiento y si queda oscilando, con una muestra por tic de
// proceso y las definiciones de juicio_respuesta.h.
//
// Un cambio de consigna es una muestra con el lazo en automático cuya
// consigna difiere de la de la muestra anterior (o, en la primera muestra de
// una corrida que empieza con una activación, de la consigna al activarse).
// En manual la consigna sigue a la medición y el paso a automático la toma
// sin salto: ni ese seguimiento ni el paso son cambios. Cada cambio deja atrás
// al anterior, y la medición sigue mientras el lazo siga en automático: la
// primera muestra fuera de automático la detiene y lo medido queda como
// estaba.
//
// Lo que se mide es la variable verdadera del lazo donde la planta la tiene
// (el nivel del tanque, el pH de la pileta), no la medición del transmisor;
// si la planta la mueve con una carga sorteada cada segundo, con un promedio
// centrado corto (suavizado del descriptor; 1: tal cual), que no se atrasa.
// La banda es la menor entre banda % del rango y la mitad del cambio. Sin
// cambio en la corrida, el sobreimpulso y el asentamiento valen NaN.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "app/nucleo/indicadores/juicio_respuesta.h"

namespace app {

class Respuesta_consigna {
public:
    // Tope de muestras de una respuesta (24 días de tics de 1 s): pasado el
    // tope, lo medido queda como estaba.
    static constexpr std::size_t Tope_muestras = std::size_t(1) << 21;

    // suavizado: ventana del promedio centrado (impar; 1: tal cual); banda:
    // semiancho máximo de la banda de asentamiento en % del rango; paso_s:
    // tiempo de una muestra.
    Respuesta_consigna(std::size_t suavizado, double banda, double paso_s);

    // Corrida nueva, sin cambio; la primera muestra se compara con la
    // consigna de la última muestra vista.
    void reiniciar();
    // Corrida nueva que se compara con esta consigna (la de la activación).
    void reiniciar(double consigna);

    // Muestra de un tic: consigna y variable medida (unidades de la PV), si
    // el lazo está en automático y el rango de la PV (máximo − mínimo) con
    // que se mide la banda. Una muestra sin valor finito no cuenta.
    void agregar(double consigna, double medicion, bool automatico, double rango);

    bool hubo_cambio() const { return hubo_cambio_; }
    double sobreimpulso() const;  // % del cambio
    double asentamiento() const;  // s
    double oscilacion() const;    // 1: sostenida, 0: no, NaN: sin cambio
    // Los tres juntos (un solo suavizado); sin cambio, NaN y NaN.
    Juicio_respuesta juicio() const;

    // La variable medida desde la muestra del cambio, sin suavizar; sin
    // cambio en la corrida, desde su comienzo (para juzgar un escalón de
    // carga). La consigna y la banda con que se juzga.
    std::span<const double> muestras() const { return muestras_; }
    double consigna() const { return consigna_; }
    double banda() const { return banda_; }
    std::size_t suavizado() const { return suavizado_; }

private:
    std::size_t suavizado_;
    double banda_porcentaje_;
    double paso_s_;

    bool hay_referencia_ = false;
    double referencia_ = 0.0;  // consigna de la muestra anterior

    bool hubo_cambio_ = false;
    bool midiendo_ = false;
    double consigna_ = 0.0;  // la nueva (sin cambio: la de la última muestra)
    double cambio_ = 0.0;    // nueva − anterior
    double banda_ = 0.0;     // en unidades de la medición
    double rango_ = 0.0;
    std::vector<double> muestras_;
};

}  // namespace app
