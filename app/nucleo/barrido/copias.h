// El motor de barridos sobre copias de un programa: cada variante corre su
// guion sobre su propia copia (programa/copia.h) del programa de partida, no
// sobre un programa recién arrancado. Así se prueban sintonías desde el
// estado de la ventana viva en un instante, sin tocarla: la partida es una
// copia tomada en ese instante, que nadie cambia mientras dura el barrido, y
// cada variante hace la suya en su hilo. Ninguna variante comparte nada mutable
// con otra ni con la partida.
//
// Cada copia lleva el anotador de los lazos (programa/anotador.h) y no
// lleva tendencias; el guion de una variante no debe escribir archivos
// ("exportar" y "grafico" fallan en ellas).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/programa/programa.h"

namespace app {

struct Opciones_copias {
    // La ventana activa de cada copia, sin correr su Activate (las órdenes
    // del guion actúan sobre ella); nullptr: la de la partida.
    const comun::Descriptor_ventana* activa = nullptr;
    // Tras correr el guion de la variante i, en su hilo, con su copia y lo que
    // anotó: para leer lo que haga falta antes de que la copia se vaya. Solo
    // debe escribir en el lugar i de lo que prepare quien llama.
    std::function<void(std::size_t i, Programa& copia, const Anotador_lazos& anotado)> al_terminar;
};

// Corre guiones[i] sobre una copia de partida para cada i.
Resultados_barrido Correr_barrido_desde(const Programa& partida,
                                        const std::vector<std::string>& guiones,
                                        const Opciones_barrido& opciones = {},
                                        const Opciones_copias& copias = {});

}  // namespace app
