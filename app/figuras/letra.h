// La letra de las figuras: DejaVu Sans, cargada de sus archivos con una
// configuración de fontconfig propia y vacía, así que la salida no depende
// de las fuentes ni de la configuración de la máquina. Medidas y posiciones
// sin ajuste a la rejilla de píxeles (hint metrics apagado): el texto ocupa
// lo mismo en la trama, el PNG, el SVG y el PDF, a cualquier escala.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "app/figuras/medidor.h"
#include "app/figuras/modelo.h"

namespace figuras {

// El mapa de fuentes de DejaVu Sans, uno para todo el proceso.
class Letra {
public:
    // nullptr con el motivo si faltan los archivos de la letra.
    static const Letra* Comun(std::string& error);
    PangoFontMap* mapa() const { return mapa_; }

private:
    explicit Letra(PangoFontMap* mapa) : mapa_(mapa) {}
    PangoFontMap* mapa_;
};

// Un contexto de Pango con un renglón reutilizable, para medir y dibujar
// textos de a uno. Se usa dentro de un solo hilo y con el cerrojo de Pango.
class Renglon final : public Medidor {
public:
    explicit Renglon(const Letra& letra);
    ~Renglon() override;
    Renglon(const Renglon&) = delete;
    Renglon& operator=(const Renglon&) = delete;

    Medida_texto medir(const std::string& texto, Estilo_texto estilo) override;
    // Dibuja con la esquina de arriba a la izquierda del renglón en (x, y);
    // vertical: girado un cuarto de vuelta a la izquierda (se lee de abajo
    // hacia arriba) con la esquina de arriba a la izquierda de su caja girada
    // en (x, y).
    void dibujar(cairo_t* cr, const std::string& texto, Estilo_texto estilo, double x, double y,
                 Color color, bool vertical = false);

private:
    void preparar(const std::string& texto, Estilo_texto estilo);

    PangoContext* contexto_;
    PangoLayout* renglon_;
    PangoFontDescription* descripcion_;
};

// Color en la fuente de Cairo; alfa en [0, 1].
void Fijar_color(cairo_t* cr, Color color, double alfa = 1.0);

}  // namespace figuras
