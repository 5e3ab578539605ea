// Dónde quedó cada cosa de una figura compuesta: el área de trazado, los
// rangos visibles, las marcas y cada texto con su caja, en píxeles lógicos
// del lienzo (origen arriba a la izquierda, y hacia abajo). Con ella quien
// muestra la figura convierte el píxel del ratón en tiempo y valor (cursor,
// zoom) o en una celda del mapa, sin volver a dibujar.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/figuras/modelo.h"

namespace figuras {

struct Caja {
    double x = 0, y = 0, ancho = 0, alto = 0;
    double derecha() const { return x + ancho; }
    double abajo() const { return y + alto; }
    // Con los bordes de la izquierda y de arriba adentro y los otros dos afuera.
    bool contiene(double px, double py) const {
        return px >= x && px < x + ancho && py >= y && py < y + alto;
    }
};

// Un texto dibujado y la caja que ocupa (la de su renglón, girada si el
// texto va vertical).
struct Texto_colocado {
    std::string texto;
    Caja caja;
};

// Un eje ya compuesto: su rango visible, sus marcas con los rótulos, y el
// tramo de píxeles que ocupa (de desde a hasta del rango).
struct Eje_compuesto {
    Rango rango;
    std::vector<double> marcas;
    std::vector<std::string> rotulos;
    double pixel_desde = 0, pixel_hasta = 1;
    bool logaritmico = false;

    double pixel(double valor) const;
    double valor(double pixel) const;
};

struct Composicion_series {
    Lienzo lienzo;
    Caja area;  // área de trazado: las series quedan recortadas a ella
    // Tiempo en s: rango visible, marcas y los píxeles de sus extremos.
    Eje_compuesto tiempo;
    // Unidad en que se rotula el tiempo ("s" o "h") y cuántos s vale.
    std::string unidad_tiempo = "s";
    double segundos_por_unidad = 1;
    std::vector<Eje_compuesto> ejes;  // uno por Grafico_series::ejes
    Caja leyenda;                     // vacía si no hay leyenda
    std::vector<Texto_colocado> textos;

    double x_de_tiempo(double t) const { return tiempo.pixel(t); }
    double tiempo_de_x(double x) const { return tiempo.valor(x); }
    double y_de_valor(std::size_t eje, double v) const { return ejes.at(eje).pixel(v); }
    double valor_de_y(std::size_t eje, double y) const { return ejes.at(eje).valor(y); }
};

struct Composicion_mapa {
    Lienzo lienzo;
    Caja area;  // la grilla de celdas
    std::size_t columnas = 0, filas = 0;
    std::optional<Celda> mejor;  // la de mejor valor, si alguna tiene
    Caja barra;                  // la escala de colores
    Eje_compuesto escala;        // valores de la barra (pixel: y sobre la barra)
    std::vector<Texto_colocado> textos;

    // La celda bajo el píxel, o nada si está fuera de la grilla.
    std::optional<Celda> celda_en(double x, double y) const;
    Caja caja_de(Celda celda) const;
};

// El valor de una serie que muestra el cursor en el tiempo t: el de la
// muestra más cercana, que es un valor que la corrida tuvo de verdad (el de
// su fila del CSV); entre dos muestras de una consigna que salta, interpolar
// inventaría un valor que nunca tuvo. Nada si t cae fuera de los tiempos de
// la serie o si la muestra más cercana es un hueco (NaN).
struct Lectura {
    double tiempo;  // el de la muestra
    double valor;
};
std::optional<Lectura> Leer_en(const Serie& serie, double t);

// La celda de mejor valor (el menor o el mayor según menor_es_mejor) entre
// las que tienen valor; ante un empate, la primera fila a fila desde abajo.
std::optional<Celda> Mejor_celda(const Mapa_calor& mapa);

}  // namespace figuras
