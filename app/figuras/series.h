// Composición y dibujo del gráfico de series en el tiempo, en cualquier
// superficie de dibujo (superficie_dibujo.h).
#pragma once

#include <string>
#include <vector>

#include "app/figuras/plan.h"

namespace figuras {

struct Entrada_leyenda {
    Texto_plan texto;
    Color color = Tinta;
    Trazo trazo = Trazo::Solido;
    double x0 = 0, x1 = 0, y = 0;  // la muestra de línea
};

struct Eje_plan {
    Lado lado = Lado::Izquierda;
    double linea_x = 0;  // dónde va la línea del eje
    Color color = Tinta_suave;
};

struct Punto_cursor {
    Color color;
    double x, y;
};

struct Plan_series {
    Composicion_series composicion;
    Medidas m;
    std::vector<Texto_plan> textos;
    std::vector<Entrada_leyenda> leyenda;
    std::vector<Eje_plan> ejes;
    int eje_rejilla = -1;  // el eje de la rejilla horizontal, -1 si ninguno
    bool sin_datos = false;
    // Cursor: la línea, la caja de lecturas con sus muestras y los puntos.
    bool hay_cursor = false;
    double cursor_x = 0;
    Caja caja_cursor;
    std::vector<Texto_plan> textos_cursor;
    std::vector<Entrada_leyenda> muestras_cursor;
    std::vector<Punto_cursor> puntos_cursor;
};

bool Componer(const Grafico_series& grafico, const Lienzo& lienzo, Medidor& medidor,
              Plan_series& plan, std::string& error);

// resolucion: columnas de recorte de las series por píxel lógico. El
// cursor, si hay, va al final, encima de todo.
void Dibujar(Superficie_dibujo& sup, const Grafico_series& grafico, const Plan_series& plan,
             double resolucion);

// Solo el cursor (nada si el plan no tiene).
void Dibujar_cursor(Superficie_dibujo& sup, const Plan_series& plan);

}  // namespace figuras
