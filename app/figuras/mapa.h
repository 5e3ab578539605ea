// Composición y dibujo del mapa de calor con Cairo.
#pragma once

#include <cairo.h>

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

bool Componer_mapa(const Mapa_calor& mapa, const Lienzo& lienzo, Renglon& renglon, Plan_mapa& plan,
                   std::string& error);

void Dibujar_mapa(cairo_t* cr, Renglon& renglon, const Mapa_calor& mapa, const Plan_mapa& plan);

}  // namespace figuras
