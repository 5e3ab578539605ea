// Dónde dibuja una figura: un camino (mover, línea, rectángulo, arco) que se
// traza o se rellena con el estado vigente (color, ancho y guiones de línea,
// extremos, uniones, suavizado), un recorte y el texto. Es lo que el dibujo
// de las figuras (series.cpp, mapa.cpp) pide, con el modelo de Cairo: el
// dibujante de Cairo lo pasa tal cual a un cairo_t y el de SVG lo escribe
// como elementos. Así un solo código dibuja las dos salidas.
#pragma once

#include <span>
#include <string>

#include "app/figuras/medidor.h"
#include "app/figuras/modelo.h"

namespace figuras {

enum class Extremo_linea { Plano, Redondo, Cuadrado };
enum class Union_linea { Inglete, Redonda };

class Superficie_dibujo {
public:
    virtual ~Superficie_dibujo() = default;

    // Estado: se guarda y se restaura con guardar() y restaurar(), junto
    // con el recorte. Al empezar: negro, línea de 2, sin guiones, extremos
    // planos, uniones en inglete y suavizado.
    virtual void color(Color color, double alfa = 1.0) = 0;
    virtual void ancho_linea(double ancho) = 0;
    virtual void extremos(Extremo_linea extremo) = 0;
    virtual void uniones(Union_linea union_linea) = 0;
    // Largos alternados de trazo y hueco, empezados desde corrido; vacío:
    // línea continua.
    virtual void guiones(std::span<const double> largos, double corrido) = 0;
    // Sin suavizado: bordes de píxel entero (las celdas del mapa y la barra).
    virtual void suavizado(bool con_suavizado) = 0;
    virtual void guardar() = 0;
    virtual void restaurar() = 0;

    // Camino.
    virtual void mover(double x, double y) = 0;
    virtual void linea(double x, double y) = 0;
    virtual void rectangulo(double x, double y, double ancho, double alto) = 0;
    // Un subcamino nuevo con el arco de centro (x, y) de a0 a a1 (radianes,
    // crecientes hacia abajo del lienzo).
    virtual void arco(double x, double y, double radio, double a0, double a1) = 0;

    // Trazar y rellenar vacían el camino, salvo con conservar.
    virtual void trazar(bool conservar = false) = 0;
    virtual void rellenar(bool conservar = false) = 0;
    // Limita lo que sigue al camino (que se vacía) hasta restaurar().
    virtual void recortar() = 0;
    // Todo el recorte vigente del color vigente.
    virtual void pintar() = 0;

    // El renglón con la esquina de arriba a la izquierda en (x, y); vertical:
    // girado un cuarto de vuelta a la izquierda (se lee de abajo hacia
    // arriba) con la esquina de arriba a la izquierda de su caja girada en
    // (x, y). El color es el del texto, no cambia el vigente.
    virtual void texto(const std::string& texto, Estilo_texto estilo, double x, double y,
                       Color color, bool vertical) = 0;
};

}  // namespace figuras
