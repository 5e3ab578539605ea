// Los textos de la tabla de corridas lado a lado y de la lista de corridas
// de la vista de análisis: qué filas lleva (tiempo, comienzo, cierre,
// indicadores, sintonía de cada lazo, los demás campos que cambian y la
// opción de cada marco) y qué dice cada celda. Sin ninguna biblioteca de
// interfaz: la vista de Qt y la página del navegador muestran los mismos
// textos.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/nucleo/corridas/corrida.h"

namespace app {

// Una fila de la tabla: su título y un texto por corrida, en su orden.
struct Fila_tabla_corridas {
    std::string titulo;
    std::vector<std::string> valores;
};

// Las filas de la tabla de esas corridas, todas de una misma ventana (vacía
// si no hay ninguna). Un valor que cambió durante la corrida se ve como "al
// empezar → al terminar".
std::vector<Fila_tabla_corridas> Tabla_de_corridas(std::span<const Corrida* const> corridas);

// El título de la columna de una corrida: "Corrida 2", "Corrida 3 (en curso)".
std::string Titulo_columna_corrida(const Corrida& c);

// La corrida en la lista: "Corrida 2 · 1–60 s · reset · 09:33 · Kc 0.100 ·
// TI 0.100 · TD 0.00" (la sintonía al final; la en curso, "Corrida 3 · en
// curso · …").
std::string Texto_lista_corrida(const Corrida& c);

}  // namespace app
