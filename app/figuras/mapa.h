// Composición y dibujo del mapa de calor, en cualquier superficie de dibujo
// (superficie_dibujo.h).
#pragma once

#include <string>
#include <vector>

#include "app/figuras/plan.h"

namespace figuras {

struct Plan_mapa {
    Composicion_mapa composicion;
    Medidas m;
    std::vector<Texto_plan> textos;
    std::vector<Color> colores;  // de cada celda con valor, en el orden de valores
    std::vector<Texto_plan> valores_en_celdas;
    bool lineas_entre_celdas = false;
    // La barra: tramos de color de abajo hacia arriba.
    std::vector<Color> colores_barra;
    Caja muestra_mejor, muestra_sin_valor;  // en la nota (vacías si no van)
};

bool Componer(const Mapa_calor& mapa, const Lienzo& lienzo, Medidor& medidor, Plan_mapa& plan,
              std::string& error);

// resolucion no hace falta (el mapa no tiene series que recortar): está para
// que el dibujante llame igual a las dos figuras.
void Dibujar(Superficie_dibujo& sup, const Mapa_calor& mapa, const Plan_mapa& plan,
             double resolucion);

}  // namespace figuras
