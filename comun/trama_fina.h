// Trama fina de una superficie de dibujo, para que la vista la muestre
// ampliada sin perder nitidez: Factor × Factor píxeles finos por cada píxel
// de la trama gruesa (la de 15 twips por píxel). Un punto o una recta tienen
// el grosor de un píxel grueso, como en la trama gruesa, pero se colocan con
// la precisión del píxel fino: ampliados, los trazos siguen siendo delgados
// en proporción y caen donde deben.
//
// Coincidencia con la trama gruesa. El pincel (Factor × Factor píxeles finos)
// se apoya con su esquina de arriba a la izquierda en el píxel fino del punto,
// que está dentro del píxel grueso del punto: Factor es potencia de 2, así que
// twips ÷ (15 ÷ Factor) es exactamente Factor veces twips ÷ 15 y el redondeo
// hacia abajo no separa los dos. Un pincel apoyado en el píxel grueso (m, n)
// nunca llega al último píxel fino del grueso siguiente, de modo que el píxel
// fino (Factor·m + Factor − 1, Factor·n + Factor − 1) solo lo pintan los trazos
// del píxel grueso (m, n), en el mismo orden: vale siempre lo mismo que él.
// Tomada en esos píxeles, la trama fina es la gruesa, píxel por píxel. Esto
// vale para puntos y rectas horizontales o verticales; una recta oblicua se
// traza con Bresenham sobre la trama fina y cerca de sus extremos puede tocar
// un píxel grueso vecino del que toca en la gruesa.
#pragma once

#include <cstdint>
#include <vector>

#include "comun/rectas_intactas.h"
#include "comun/superficie.h"  // Rectangulo_px

namespace comun {

class Trama_fina {
public:
    static constexpr int Factor = 4;

    // Del tamaño de la trama gruesa por Factor, con lo que ya tenga dibujado
    // (cada píxel grueso copiado a su bloque de píxeles finos).
    Trama_fina(int ancho_grueso, int alto_grueso, double twips_por_pixel_grueso,
               std::uint32_t fondo, const std::vector<std::uint32_t>& gruesa);

    int ancho_px() const { return ancho_; }
    int alto_px() const { return alto_; }
    double twips_por_pixel() const { return twips_por_pixel_; }
    // Píxeles 0x00BBGGRR, fila a fila.
    const std::vector<std::uint32_t>& pixeles() const { return pixeles_; }
    std::uint32_t pixel(int x, int y) const {
        return pixeles_[std::size_t(y) * std::size_t(ancho_) + std::size_t(x)];
    }
    // Región cambiada (píxeles finos) desde la llamada anterior.
    Rectangulo_px tomar_region_cambiada();

    // Las operaciones de la superficie, en twips; true si algún píxel cambió.
    bool borrar();
    bool punto(float x, float y, std::uint32_t color);
    bool recta(float x1, float y1, float x2, float y2, std::uint32_t color);

private:
    int a_fino(float twips) const;
    // Pinta el rectángulo [x0, x1) × [y0, y1), recortado a la trama.
    bool pintar(int x0, int y0, int x1, int y1, std::uint32_t color);

    int ancho_, alto_;
    double twips_por_pixel_;
    std::uint32_t fondo_;
    std::vector<std::uint32_t> pixeles_;
    Rectangulo_px cambiada_;

    // La rejilla que los gráficos repintan en cada tic no se vuelve a
    // recorrer mientras ningún píxel de su rectángulo cambie.
    Rectas_intactas intactas_;
};

}  // namespace comun
