// La superficie de dibujo que escribe un SVG: cada trazo o relleno es un
// <path> con su estado (color, ancho, guiones, extremos, uniones), cada
// recorte un <clipPath> con un <g> que lo usa hasta restaurar(), y cada texto
// los contornos de sus glifos (un <path> por glifo en <defs>, un <use> por
// letra, y el texto en aria-label): el archivo se ve igual donde no está
// DejaVu Sans. Sin Cairo ni Pango; la letra es Letra_libre (FreeType).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/figuras/letra_libre.h"
#include "app/figuras/superficie_dibujo.h"

namespace figuras {

class Superficie_svg final : public Superficie_dibujo {
public:
    // Un lienzo de ancho × alto px; titulo va en <title> si no es vacío.
    Superficie_svg(int ancho, int alto, const std::string& titulo, Letra_libre& letra);

    void color(Color color, double alfa) override;
    void ancho_linea(double ancho) override { estado_.ancho = ancho; }
    void extremos(Extremo_linea extremo) override { estado_.extremo = extremo; }
    void uniones(Union_linea union_linea) override { estado_.union_linea = union_linea; }
    void guiones(std::span<const double> largos, double corrido) override;
    void suavizado(bool con_suavizado) override { estado_.suave = con_suavizado; }
    void guardar() override;
    void restaurar() override;
    void mover(double x, double y) override;
    void linea(double x, double y) override;
    void rectangulo(double x, double y, double ancho, double alto) override;
    void arco(double x, double y, double radio, double a0, double a1) override;
    void trazar(bool conservar) override;
    void rellenar(bool conservar) override;
    void recortar() override;
    void pintar() override;
    void texto(const std::string& texto, Estilo_texto estilo, double x, double y, Color color,
               bool vertical) override;

    // El documento entero; cierra los recortes que hayan quedado abiertos.
    std::string documento();

private:
    struct Estado {
        Color color = 0x000000;
        double alfa = 1.0;
        double ancho = 2.0;
        Extremo_linea extremo = Extremo_linea::Plano;
        Union_linea union_linea = Union_linea::Inglete;
        std::vector<double> guiones;
        double corrido = 0;
        bool suave = true;
        int grupos = 0;  // <g> de recorte abiertos desde el guardar() de este estado
    };
    void numero(double v);
    void punto(double x, double y);
    void atributos_color(const char* que, Color color, double alfa);
    void vaciar_camino();

    int ancho_, alto_;
    std::string titulo_;
    Letra_libre& letra_;
    Estado estado_;
    std::vector<Estado> guardados_;
    std::string cuerpo_;
    std::string camino_;
    int recortes_ = 0;
    std::set<std::pair<bool, unsigned>> glifos_;  // (negrita, índice) usados
};

}  // namespace figuras
