// Ajuste de los títulos de una ventana para que se lean enteros, en una sola
// línea, con la letra de la pantalla, que no mide lo mismo que la del diseño
// en twips. La regla no sabe de ninguna biblioteca gráfica: recibe los
// lugares de los controles ya a escala (en píxeles del área de la ventana) y
// una función que mide un título con una letra de N píxeles; la usan el
// escritorio (app/qt/controles/ajuste_titulos.h, que mide con la letra de Qt)
// y la página (web/pagina, que mide en un lienzo con la letra de la página).
//
// Cada etiqueta u opción que no cabe en su ancho de diseño crece hacia la
// derecha hasta donde empieza el próximo control de su franja (de su marco o
// de un marco vecino) o hasta lo de dentro del recuadro de su marco; si ni
// así cabe, su letra se achica de a un píxel hasta que cabe. Nada se parte en
// líneas, se achica ni se mueve de su lugar. El título de un marco baja lo
// que otro control que empieza más arriba le monta encima, si es una costura
// de la tabla (menos de media línea de letra).
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace comun {

struct Rect_px {
    int x = 0, y = 0, ancho = 0, alto = 0;
    int derecha() const { return x + ancho; }  // una más allá del último píxel
    int abajo() const { return y + alto; }
    bool operator==(const Rect_px&) const = default;
};

// Un control de la ventana que puede cortar un título (las figuras del
// esquema no: llevan títulos dentro a propósito, "LT" en su círculo).
struct Pieza_ajuste {
    enum class Clase { Otro, Etiqueta, Opcion, Marco };
    Clase clase = Clase::Otro;
    Rect_px lugar;   // en el área de la ventana
    int marco = -1;  // índice de la pieza del marco que la contiene; -1: el área
    // Solo los marcos: dónde termina (una más allá) lo de dentro de su
    // recuadro, el rectángulo de su título (vacío si no lleva) con la bajada
    // en 0, en el área, y la altura de línea de su letra.
    int interior_derecha = 0;
    Rect_px titulo;
    int alto_letra = 0;
};

// Lo que necesita un título (etiqueta u opción, con su indicador) con una
// letra de N píxeles: ancho y alto, y la altura de una línea de esa letra.
struct Medida_titulo {
    int ancho = 0, alto = 0, alto_letra = 0;
};
using Medir_titulo = std::function<Medida_titulo(std::size_t pieza, int letra_px)>;

// Lo que queda de cada pieza: su lugar (crece solo a la derecha y, en las
// etiquetas, hacia abajo), su letra (la de partida si no se achicó) y, en
// los marcos, cuánto baja su título.
struct Ajuste_titulo {
    Rect_px lugar;
    int letra_px = 0;
    int bajada = 0;
};

// Las piezas en el orden en que se recorren (cada marco antes de lo suyo);
// letra_px es la letra de partida de todos los títulos.
std::vector<Ajuste_titulo> Ajustar_titulos(std::span<const Pieza_ajuste> piezas, int letra_px,
                                           const Medir_titulo& medir);

}  // namespace comun
