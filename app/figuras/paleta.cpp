/*
 * Chooses series colours and run line styles by cycling through fixed tables, and builds the heat
 * map scale by mixing neighbouring stops in Oklab. A stop goes from sRGB bytes to linear light and
 * then to Oklab, where the mix happens, and returns by the inverse steps. Nothing is kept between
 * calls, so their order does not matter.
 */
#include "app/figuras/paleta.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "comun/matematica.h"

namespace figuras {
namespace {

struct Lab {
    double l, a, b;
};

double Lineal(double c) { return c <= 0.04045 ? c / 12.92 : comun::Pow((c + 0.055) / 1.055, 2.4); }
double Gamma(double c) {
    // Mixed colours can land slightly outside the sRGB gamut; without this clamp a channel could
    // leave 0 to 255 and spill into its neighbour when De_oklab shifts it.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * comun::Pow(c, 1 / 2.4) - 0.055;
}

// sRGB ↔ Oklab.
Lab A_oklab(Color c) {
    const double r = Lineal(((c >> 16) & 0xFF) / 255.0), g = Lineal(((c >> 8) & 0xFF) / 255.0),
                 b = Lineal((c & 0xFF) / 255.0);
    // The cube roots here are undone by the cubes in De_oklab, so both sets of coefficients must
    // change together.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Color De_oklab(Lab c) {
    const double l = comun::Pow(c.l + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = comun::Pow(c.l - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = comun::Pow(c.l - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    const double r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
    const double g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
    const double b = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
    const auto byte = [](double v) { return Color(std::lround(Gamma(v) * 255.0)); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Puntos de paso de la escala, de luminosidad creciente.
constexpr std::array<Color, 5> Paso_escala = {0x440154, 0x3B528B, 0x21918C, 0x5EC962, 0xFDE725};

}  // namespace

Color Color_serie(std::size_t i) {
    static constexpr std::array<Color, 8> colores = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7,
                                                     0xE69F00, 0x56B4E9, 0x4D4D4D, 0xB8A000};
    return colores[i % colores.size()];
}

Trazo Trazo_corrida(std::size_t k) {
    static constexpr std::array<Trazo, 4> trazos = {Trazo::Solido, Trazo::Guiones, Trazo::Puntos,
                                                    Trazo::Guion_punto};
    return trazos[k % trazos.size()];
}

Color Color_escala(double u) {
    // clamp lets NaN through, and NaN cannot be converted to an index; infinities of either sign
    // also take the dark end.
    if (!std::isfinite(u)) u = 0;
    u = std::clamp(u, 0.0, 1.0) * double(Paso_escala.size() - 1);
    // The cap keeps i + 1 inside the table: u = 1 gives 4, so i = 3 and f = 1, exactly the last
    // stop. For u = 0.6 the product is 2.4, so i = 2 and f = 0.4.
    const std::size_t i = std::min(std::size_t(u), Paso_escala.size() - 2);
    const double f = u - double(i);
    const Lab a = A_oklab(Paso_escala[i]), b = A_oklab(Paso_escala[i + 1]);
    return De_oklab({a.l + (b.l - a.l) * f, a.a + (b.a - a.a) * f, a.b + (b.b - a.b) * f});
}

double Luminosidad(Color c) {
    return 0.2126 * Lineal(((c >> 16) & 0xFF) / 255.0) + 0.7152 * Lineal(((c >> 8) & 0xFF) / 255.0) +
           0.0722 * Lineal((c & 0xFF) / 255.0);
}

}  // namespace figuras
