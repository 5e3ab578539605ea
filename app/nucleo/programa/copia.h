// Copia del programa sin interfaz en un instante: las mismas ventanas
// cargadas, en el mismo orden de carga, con los textos de sus campos, sus
// opciones, el alto de sus figuras, el calendario de sus temporizadores y su
// registro de estado; el reloj en la misma hora y un generador propio en el
// estado del original en ese instante. Desde la copia la simulación sigue
// exactamente como seguiría el original (los mismos tics en el mismo orden,
// los mismos sorteos), sin tocarlo: así el asistente de sintonía prueba cada
// candidato sin cambiar la corrida viva.
//
// La copia no lleva observadores, eco de dibujos ni avisos de carga, y su
// tendencia y sus indicadores empiezan una corrida en el instante de la copia.
// Lo dibujado en los gráficos no se copia (ninguna simulación lo lee).
//
// Copiar solo lee el original: varias copias de un mismo programa quieto se
// pueden hacer a la vez desde distintos hilos, cada una para el suyo.
#pragma once

#include <memory>
#include <string>

#include "app/nucleo/programa/programa.h"

namespace app {

// La copia, o nullptr con el motivo en error si alguna ventana cargada no sabe
// copiar su registro de estado. Con activa (una ventana cargada), esa es la
// activa de la copia, sin correr su Activate: las órdenes de un guion sobre la
// copia actúan en ella aunque en el original sea otra.
std::unique_ptr<Programa> Copiar_programa(const Programa& original,
                                          const Opciones_programa& opciones, std::string& error,
                                          const comun::Descriptor_ventana* activa = nullptr);

}  // namespace app
