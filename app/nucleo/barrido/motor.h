// Motor de barridos: corre muchas variantes de un guion, cada una
// exactamente como la correría "simulador --guion" sola (un programa nuevo,
// el generador en su estado de arranque: todas ven la misma sucesión de
// ruido y solo difieren en lo que cambia su guion), repartidas entre hilos.
// Las variantes no comparten nada mutable: cada una tiene su programa, su
// reloj, su generador y su salida. El resultado de la variante i queda en el
// lugar i, sea cual sea la cantidad de hilos y el orden en que terminen.
//
// Nunca toca las ventanas vivas de la interfaz: cada variante es un programa
// propio. Correr_barrido vuelve cuando terminó (o se canceló): la interfaz lo
// llama desde un hilo propio, lee avance.hechas desde su temporizador y pone
// avance.cancelar con su botón. Dos variantes que escriben el mismo archivo ("exportar", "grafico")
// lo pisarían en cualquier orden; Plantilla_barrido lo rechaza, y quien arma
// una lista de guiones debe evitarlo.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/barrido/plantilla.h"
#include "app/nucleo/barrido/resultados.h"

namespace app {

// Avance y cancelación de un barrido en curso, para quien lo mira desde otro
// hilo (la interfaz desde su temporizador) o desde un manejador de señal (los
// atómicos de estos tipos no usan cerrojos).
struct Avance_barrido {
    std::atomic<std::size_t> hechas{0};  // variantes terminadas
    // Ponerla en true para cancelar: no empieza ninguna variante más y las que
    // corren paran entre dos líneas o dos tics de su guion.
    std::atomic<bool> cancelar{false};
};

struct Opciones_barrido {
    unsigned hilos = 0;                // 0: uno por procesador disponible
    Avance_barrido* avance = nullptr;  // nullptr: uno propio (sin cancelación)
    // Se llama desde el hilo que corre el barrido, que no corre variantes:
    // cada vez que termina alguna y al menos cada 100 ms.
    std::function<void(std::size_t hechas, std::size_t total)> vigilar;
};

struct Resultados_barrido {
    std::vector<Resultado_variante> variantes;  // una por guion, en su orden
    bool cancelado = false;                     // alguna quedó sin correr entera
};

// Una variante sola, como "simulador --guion" (con exportar y grafico).
// Cancelada (cancelar en true antes o durante), corrida queda en false.
Resultado_variante Correr_variante(std::string_view guion, const std::atomic<bool>& cancelar);

// Corre total variantes; guion_de(i) da el guion de la i y se llama desde
// los hilos, varias a la vez: solo debe leer.
Resultados_barrido Correr_barrido(std::size_t total,
                                  const std::function<std::string(std::size_t)>& guion_de,
                                  const Opciones_barrido& opciones = {});

// Una lista de guiones ya armados (el asistente de sintonía, que arma los
// suyos sin plantilla).
Resultados_barrido Correr_barrido(const std::vector<std::string>& guiones,
                                  const Opciones_barrido& opciones = {});

// Las variantes de una plantilla, en su orden (el primer parámetro varía más
// lento): las mismas para la línea de órdenes y para la interfaz.
Resultados_barrido Correr_barrido(const Plantilla_barrido& plantilla,
                                  const Opciones_barrido& opciones = {});

// Las variantes de una plantilla sin guardarlas: cada una se entrega a
// al_terminar en cuanto termina, desde el hilo que la corrió (varias a la
// vez, cada variante una sola vez), y después se suelta. Así la memoria no
// crece con las variantes: la de la línea de órdenes las reduce a su fila
// (barrido/filas.h). true si se canceló y alguna quedó sin correr entera
// (esas no se entregan).
bool Correr_barrido_entregando(const Plantilla_barrido& plantilla, const Opciones_barrido& opciones,
                               const std::function<void(std::size_t, const Resultado_variante&)>& al_terminar);

// El CSV de un barrido de plantilla (Csv_barrido de barrido/resultados.h con
// los nombres y los textos de los parámetros de cada variante).
std::string Csv_barrido(const Plantilla_barrido& plantilla,
                        const std::vector<Resultado_variante>& resultados,
                        Dialecto_csv dialecto = Dialecto_csv::Coma);

}  // namespace app
