// Reparto de un barrido entre hilos: cada hilo toma el índice libre
// siguiente hasta acabar. Ningún hilo comparte con otro más que el contador de
// índices, el de hechos y la bandera de cancelar; cada resultado lo escribe
// solo el hilo que corrió su índice, en su propio lugar.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace app {

// Procesadores que este proceso puede usar (su afinidad, la que fija taskset
// o el contenedor), al menos 1.
unsigned Procesadores_disponibles();

// Corre trabajo(i) una vez por cada i de [0, total), en hilos hilos (a lo
// sumo total; 0 = Procesadores_disponibles()). Un hilo mira cancelar antes de
// tomar cada índice y, si vale true, no toma más. Tras cada trabajo suma 1 a
// hechas. El hilo que llama no trabaja: espera y llama a vigilar(hechas), si
// la hay, cada vez que hechas cambia y al menos cada 100 ms, para una barra
// de avance. Vuelve cuando terminaron todos los hilos. Si el sistema no deja
// crear todos los hilos, trabajan los que se pudieron crear (sin ninguno, se
// relanza el error). Si un trabajo lanza una excepción, ningún hilo toma más
// índices y se relanza aquí la primera.
void Repartir_en_hilos(std::size_t total, unsigned hilos,
                       const std::function<void(std::size_t)>& trabajo,
                       const std::atomic<bool>& cancelar, std::atomic<std::size_t>& hechas,
                       const std::function<void(std::size_t)>& vigilar = {});

}  // namespace app
