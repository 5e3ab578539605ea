/*
 * Derives the sizes of a figure from one base letter, stores measured texts with their positions,
 * and replays texts and line styles on a drawing surface. Composition appends through Textos_plan,
 * and drawing later reads the stored list without measuring again.
 */
#include "app/figuras/plan.h"

#include <algorithm>

namespace figuras {

Medidas Medidas_de(const Lienzo& l) {
    Medidas m;
    // A 1600 × 900 canvas gives min(25, 26.67) = 25.
    m.b = l.letra > 0 ? l.letra : std::min(l.alto / 36.0, l.ancho / 60.0);
    const double b = m.b;
    m.margen = 0.8 * b;
    m.titulo = 1.25 * b;
    m.subtitulo = 0.9 * b;
    m.rotulo = 0.95 * b;
    m.marca = 0.85 * b;
    m.leyenda = 0.88 * b;
    m.nota = 0.8 * b;
    m.largo_marca = 0.35 * b;
    m.separacion = 0.3 * b;
    m.linea_serie = 0.1 * b;
    m.linea_marco = 0.055 * b;
    m.linea_rejilla = 0.045 * b;
    return m;
}

std::size_t Textos_plan::agregar(const std::string& texto, Estilo_texto estilo, Color color,
                                 double x, double y, bool vertical) {
    // Callers get an index because a later push_back may reallocate the vector and invalidate
    // references; they use it to move the text once its measure is known.
    textos.push_back({texto, estilo, color, x, y, vertical, medidor_.medir(texto, estilo)});
    return textos.size() - 1;
}

void Dibujar_textos(Superficie_dibujo& s, const std::vector<Texto_plan>& textos) {
    for (const Texto_plan& t : textos)
        if (!t.texto.empty()) s.texto(t.texto, t.estilo, t.x, t.y, t.color, t.vertical);
}

std::vector<Texto_colocado> Colocados(const std::vector<Texto_plan>& textos) {
    std::vector<Texto_colocado> colocados;
    for (const Texto_plan& t : textos)
        if (!t.texto.empty()) colocados.push_back({t.texto, t.caja()});
    return colocados;
}

void Fijar_trazo(Superficie_dibujo& s, Trazo trazo, double ancho, double b, double corrido) {
    s.ancho_linea(ancho);
    s.uniones(Union_linea::Redonda);
    s.extremos(Extremo_linea::Redondo);
    switch (trazo) {
        // The empty pattern clears dashes left by an earlier stroke.
        case Trazo::Solido: s.guiones({}, 0); break;
        case Trazo::Guiones: {
            const double d[] = {0.7 * b, 0.45 * b};
            s.guiones(d, corrido);
            break;
        }
        case Trazo::Puntos: {
            // A dash of length zero shows only through the round caps set above, as a dot as wide
            // as the line.
            const double d[] = {0.0, 0.32 * b};
            s.guiones(d, corrido);
            break;
        }
        case Trazo::Guion_punto: {
            const double d[] = {0.7 * b, 0.3 * b, 0.0, 0.3 * b};
            s.guiones(d, corrido);
            break;
        }
    }
}

void Rectangulo(Superficie_dibujo& s, const Caja& c) { s.rectangulo(c.x, c.y, c.ancho, c.alto); }

}  // namespace figuras
