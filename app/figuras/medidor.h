// La medida de un texto de las figuras, sin ninguna biblioteca de letra: la
// composición (plan.h, series.h, mapa.h) mide con un Medidor y cada
// dibujante trae el suyo (Pango en el de Cairo, FreeType en el de SVG). Los
// dos leen DejaVu Sans sin ajuste a la rejilla de píxeles, así que dan las
// mismas medidas salvo diferencias chicas de cómo arman cada renglón.
#pragma once

#include <string>

namespace figuras {

struct Estilo_texto {
    double tamano = 12;  // alto de la letra (em) en unidades del lienzo
    bool negrita = false;
};

struct Medida_texto {
    double ancho = 0, alto = 0;  // el renglón
    double base = 0;             // de arriba del renglón a la línea de base
};

class Medidor {
public:
    virtual ~Medidor() = default;
    virtual Medida_texto medir(const std::string& texto, Estilo_texto estilo) = 0;
};

}  // namespace figuras
