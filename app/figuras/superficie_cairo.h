// La superficie de dibujo sobre un cairo_t: cada operación es la llamada de
// Cairo del mismo nombre, y el texto lo dibuja Pango con el renglón de la
// figura.
#pragma once

#include <cairo.h>

#include "app/figuras/letra.h"
#include "app/figuras/superficie_dibujo.h"

namespace figuras {

// Borrows both the cairo_t and the Renglon, so they must outlive this object, which releases
// neither. It keeps no drawing state of its own: color, dashes, clip and path live in the context,
// and other code drawing on the same cairo_t shares them.
class Superficie_cairo final : public Superficie_dibujo {
public:
    Superficie_cairo(cairo_t* cr, Renglon& renglon) : cr_(cr), renglon_(renglon) {}

    void color(Color color, double alfa) override { Fijar_color(cr_, color, alfa); }
    void ancho_linea(double ancho) override { cairo_set_line_width(cr_, ancho); }
    void extremos(Extremo_linea extremo) override;
    void uniones(Union_linea union_linea) override;
    void guiones(std::span<const double> largos, double corrido) override {
        // Cairo turns dashing off when the count is 0, so an empty span gives a solid line and its
        // data pointer is not used.
        cairo_set_dash(cr_, largos.empty() ? nullptr : largos.data(), int(largos.size()), corrido);
    }
    void suavizado(bool con_suavizado) override {
        cairo_set_antialias(cr_, con_suavizado ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    }
    // cairo_save covers the clip as well as the line and color settings, but not the current path.
    void guardar() override { cairo_save(cr_); }
    void restaurar() override { cairo_restore(cr_); }
    void mover(double x, double y) override { cairo_move_to(cr_, x, y); }
    void linea(double x, double y) override { cairo_line_to(cr_, x, y); }
    void rectangulo(double x, double y, double ancho, double alto) override {
        cairo_rectangle(cr_, x, y, ancho, alto);
    }
    void arco(double x, double y, double radio, double a0, double a1) override {
        // Without a new subpath, cairo_arc would join the current point to the start of the arc
        // with a straight line.
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, x, y, radio, a0, a1);
    }
    void trazar(bool conservar) override { conservar ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_); }
    void rellenar(bool conservar) override { conservar ? cairo_fill_preserve(cr_) : cairo_fill(cr_); }
    void recortar() override { cairo_clip(cr_); }
    void pintar() override { cairo_paint(cr_); }
    void texto(const std::string& texto, Estilo_texto estilo, double x, double y, Color color,
               bool vertical) override {
        renglon_.dibujar(cr_, texto, estilo, x, y, color, vertical);
    }

private:
    cairo_t* cr_;
    Renglon& renglon_;
};

}  // namespace figuras
