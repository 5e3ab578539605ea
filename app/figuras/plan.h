// Piezas comunes de la composición de las figuras: los tamaños que salen de
// la letra base, los textos ya medidos y ubicados, y los trazos de línea. La
// composición los decide una vez; el dibujo los sigue sin medir nada, así que
// lo dibujado es exactamente lo compuesto. No conoce ninguna biblioteca
// gráfica: mide con un Medidor y dibuja en una Superficie_dibujo.
#pragma once

#include <string>
#include <vector>

#include "app/figuras/composicion.h"
#include "app/figuras/medidor.h"
#include "app/figuras/modelo.h"
#include "app/figuras/superficie_dibujo.h"

namespace figuras {

inline constexpr Color Tinta = 0x1A1A1A;       // títulos y rótulos
inline constexpr Color Tinta_suave = 0x4D4D4D;  // subtítulos, marcas, marco
inline constexpr Color Rejilla = 0xE3E3E3;
inline constexpr Color Fondo = 0xFFFFFF;

// Tamaños de una figura, todos proporcionales a la letra base b.
struct Medidas {
    double b = 12;
    double margen = 0, titulo = 0, subtitulo = 0, rotulo = 0, marca = 0, leyenda = 0, nota = 0;
    double largo_marca = 0, separacion = 0;
    double linea_serie = 0, linea_marco = 0, linea_rejilla = 0;
};
Medidas Medidas_de(const Lienzo& lienzo);

struct Texto_plan {
    std::string texto;
    Estilo_texto estilo;
    Color color = Tinta;
    double x = 0, y = 0;
    bool vertical = false;
    Medida_texto medida;
    Caja caja() const {
        return vertical ? Caja{x, y, medida.alto, medida.ancho} : Caja{x, y, medida.ancho, medida.alto};
    }
};

// Mide y guarda los textos de una figura en el orden en que se dibujan.
class Textos_plan {
public:
    explicit Textos_plan(Medidor& medidor) : medidor_(medidor) {}
    Medida_texto medir(const std::string& texto, Estilo_texto estilo) {
        return medidor_.medir(texto, estilo);
    }
    // Agrega el texto con la esquina de su caja en (x, y); devuelve su índice.
    std::size_t agregar(const std::string& texto, Estilo_texto estilo, Color color, double x,
                        double y, bool vertical = false);
    std::vector<Texto_plan> textos;

private:
    Medidor& medidor_;
};

void Dibujar_textos(Superficie_dibujo& s, const std::vector<Texto_plan>& textos);
std::vector<Texto_colocado> Colocados(const std::vector<Texto_plan>& textos);

// El patrón de guiones de cada trazo, proporcional a la letra base, empezado
// desde corrido (unidades del lienzo recorridas del patrón).
void Fijar_trazo(Superficie_dibujo& s, Trazo trazo, double ancho, double b, double corrido = 0);

void Rectangulo(Superficie_dibujo& s, const Caja& caja);

}  // namespace figuras
