// Respuesta de un lazo al último cambio de su consigna: el sobreimpulso y el
// tiempo de asentamiento, con una muestra por tic de proceso.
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
// La medición que se mira es el promedio de las últimas N muestras desde el
// cambio (N del descriptor del lazo; 1 es la medición tal cual), para que el
// ruido de un transmisor no pase por respuesta del lazo:
// - sobreimpulso: el mayor (promedio − consigna) en el sentido del cambio,
//   en % del tamaño del cambio; 0 si nunca la pasó;
// - asentamiento: desde la muestra del cambio hasta la primera desde la que
//   el promedio queda dentro de consigna ± banda en todas las muestras que
//   siguen (la banda, en % del rango de la medición); 0 si nunca salió,
//   infinito si la última muestra medida está fuera.
// Sin cambio en la corrida, los dos valen NaN.
#pragma once

#include <cstddef>
#include <vector>

namespace app {

class Respuesta_consigna {
public:
    // promedio: muestras que se promedian (al menos 1); banda: semiancho de
    // la banda de asentamiento en % del rango; paso_s: tiempo de una muestra.
    Respuesta_consigna(std::size_t promedio, double banda, double paso_s);

    // Corrida nueva, sin cambio; la primera muestra se compara con la
    // consigna de la última muestra vista.
    void reiniciar();
    // Corrida nueva que se compara con esta consigna (la de la activación).
    void reiniciar(double consigna);

    // Muestra de un tic: consigna y medición (unidades de la medición), si el
    // lazo está en automático y el rango de la medición (máximo − mínimo)
    // con que se mide la banda. Una muestra sin valor finito no cuenta.
    void agregar(double consigna, double medicion, bool automatico, double rango);

    bool hubo_cambio() const { return hubo_cambio_; }
    double sobreimpulso() const;  // % del cambio
    double asentamiento() const;  // s

private:
    std::size_t promedio_;
    double banda_porcentaje_;
    double paso_s_;

    bool hay_referencia_ = false;
    double referencia_ = 0.0;  // consigna de la muestra anterior

    bool hubo_cambio_ = false;
    bool midiendo_ = false;
    double consigna_ = 0.0;  // la nueva
    double cambio_ = 0.0;    // nueva − anterior
    double banda_ = 0.0;     // en unidades de la medición
    std::vector<double> ultimas_;  // las últimas muestras, en anillo
    std::size_t muestras_ = 0;     // desde el cambio
    double mayor_pasada_ = 0.0;    // mayor (promedio − consigna) en el sentido del cambio
    bool fuera_ = false;           // alguna muestra fuera de la banda
    std::size_t ultima_fuera_ = 0; // la última, contada desde la del cambio (0)
};

}  // namespace app
