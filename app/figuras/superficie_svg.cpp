/*
 * Turns drawing calls into an SVG document built up as text. The path methods append to camino_,
 * and trazar, rellenar and recortar turn that path into markup in cuerpo_, reading from estado_
 * the settings they need at that moment. Text becomes references to glyph outlines, whose keys
 * collect in glifos_ while drawing goes on. documento() comes last: it closes the groups still
 * open and places the outlines ahead of the body, which is why the body is kept apart until then.
 */
#include "app/figuras/superficie_svg.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace figuras {
namespace {

// Un número con a lo sumo `decimales` decimales (tres: una milésima de píxel
// no se ve y el archivo queda chico), sin ceros de cola. Con enteros, igual
// en todas las plataformas.
void Escribir_numero(std::string& destino, double v, int decimales = 3) {
    long long unidad = 1;
    for (int i = 0; i < decimales; ++i) unidad *= 10;
    // A NaN, an infinity or a value too large for long long is written as 0, since llround has no
    // usable result for them and the attribute must stay numeric.
    if (!std::isfinite(v) || std::abs(v) * double(unidad) > 9e18) v = 0;
    long long partes = std::llround(v * double(unidad));
    // The sign is tested after rounding, so -0.0001 with three decimals gives 0 and not -0.
    if (partes < 0) {
        destino += '-';
        partes = -partes;
    }
    destino += std::to_string(partes / unidad);
    long long resto = partes % unidad;
    if (resto == 0) return;
    char cifras[20];
    int largo = decimales;
    // Digits are filled from the right to keep the leading zeros: 2.005 leaves a remainder of 5,
    // stored as 005. For -1.25 the remainder 250 loses its last zero and the result is -1.25. The
    // trimming loop must stop because a zero remainder has already returned.
    for (int i = decimales - 1; i >= 0; --i) {
        cifras[i] = char('0' + resto % 10);
        resto /= 10;
    }
    while (cifras[largo - 1] == '0') --largo;
    destino += '.';
    destino.append(cifras, std::size_t(largo));
}

void Escribir_color(std::string& destino, Color c) {
    static const char* const Hex = "0123456789abcdef";
    destino += '#';
    // Takes six hex digits from the top of the low 24 bits downwards, so 0x1F77B4 becomes #1f77b4;
    // higher bits are ignored.
    for (int desplazamiento = 20; desplazamiento >= 0; desplazamiento -= 4)
        destino += Hex[(c >> desplazamiento) & 0xF];
}

// Texto dentro de un elemento o un atributo de XML.
std::string Escapado(const std::string& texto) {
    std::string salida;
    for (char c : texto) {
        // Each input character is replaced once, so the ampersands added here are not escaped
        // again. UTF-8 multibyte sequences pass through untouched because their bytes never equal
        // these ASCII characters.
        switch (c) {
            case '&': salida += "&amp;"; break;
            case '<': salida += "&lt;"; break;
            case '>': salida += "&gt;"; break;
            case '"': salida += "&quot;"; break;
            default: salida += c;
        }
    }
    return salida;
}

std::string Id_glifo(bool negrita, unsigned indice) {
    // The prefix separates equal glyph indices of the two weights, and neither letter clashes with
    // the r used for clip ids.
    return (negrita ? "b" : "n") + std::to_string(indice);
}

}  // namespace

Superficie_svg::Superficie_svg(int ancho, int alto, const std::string& titulo, Letra_libre& letra)
    : ancho_(ancho), alto_(alto), titulo_(titulo), letra_(letra) {
    cuerpo_.reserve(1 << 16);
}

void Superficie_svg::numero(double v) { Escribir_numero(camino_, v); }

void Superficie_svg::punto(double x, double y) {
    Escribir_numero(camino_, x);
    camino_ += ' ';
    Escribir_numero(camino_, y);
}

void Superficie_svg::color(Color color, double alfa) {
    estado_.color = color;
    estado_.alfa = alfa;
}

void Superficie_svg::guiones(std::span<const double> largos, double corrido) {
    estado_.guiones.assign(largos.begin(), largos.end());
    estado_.corrido = corrido;
}

void Superficie_svg::guardar() {
    // The saved copy keeps its own count of open groups. The new level starts at zero, so
    // restaurar() closes just the groups opened since this call.
    guardados_.push_back(estado_);
    estado_.grupos = 0;
}

void Superficie_svg::restaurar() {
    if (guardados_.empty()) return;
    for (int i = 0; i < estado_.grupos; ++i) cuerpo_ += "</g>\n";
    estado_ = guardados_.back();
    guardados_.pop_back();
}

void Superficie_svg::mover(double x, double y) {
    camino_ += 'M';
    punto(x, y);
}

void Superficie_svg::linea(double x, double y) {
    // With no path started, the line acts as a move, because SVG path data has to begin with M.
    camino_ += camino_.empty() ? 'M' : 'L';
    punto(x, y);
}

void Superficie_svg::rectangulo(double x, double y, double ancho, double alto) {
    camino_ += 'M';
    punto(x, y);
    camino_ += 'h';
    numero(ancho);
    camino_ += 'v';
    numero(alto);
    camino_ += 'h';
    numero(-ancho);
    camino_ += 'Z';
}

void Superficie_svg::arco(double x, double y, double radio, double a0, double a1) {
    // En tramos de a lo sumo media vuelta: un arco de SVG no da la vuelta entera.
    camino_ += 'M';
    punto(x + radio * std::cos(a0), y + radio * std::sin(a0));
    double desde = a0;
    while (desde < a1) {
        // A full circle from 0 to 2π gives two arcs, ending at π and 2π. No piece exceeds half a
        // turn, so the large-arc flag stays 0; the sweep flag 1 follows increasing angles with y
        // pointing down.
        const double hasta = std::min(a1, desde + std::numbers::pi);
        camino_ += 'A';
        punto(radio, radio);
        camino_ += " 0 0 1 ";
        punto(x + radio * std::cos(hasta), y + radio * std::sin(hasta));
        desde = hasta;
    }
}

void Superficie_svg::atributos_color(const char* que, Color color, double alfa) {
    cuerpo_ += ' ';
    cuerpo_ += que;
    cuerpo_ += "=\"";
    Escribir_color(cuerpo_, color);
    cuerpo_ += '"';
    // Full opacity is the SVG default, so the attribute is left out.
    if (alfa < 1.0) {
        cuerpo_ += ' ';
        cuerpo_ += que;
        cuerpo_ += "-opacity=\"";
        Escribir_numero(cuerpo_, alfa);
        cuerpo_ += '"';
    }
}

void Superficie_svg::vaciar_camino() { camino_.clear(); }

void Superficie_svg::trazar(bool conservar) {
    if (!camino_.empty()) {
        cuerpo_ += "<path d=\"";
        cuerpo_ += camino_;
        cuerpo_ += "\" fill=\"none\"";
        atributos_color("stroke", estado_.color, estado_.alfa);
        cuerpo_ += " stroke-width=\"";
        Escribir_numero(cuerpo_, estado_.ancho);
        cuerpo_ += '"';
        // Only settings that differ from the SVG defaults are written; flat caps and mitred joins
        // need no attribute.
        if (estado_.extremo == Extremo_linea::Redondo) cuerpo_ += " stroke-linecap=\"round\"";
        if (estado_.extremo == Extremo_linea::Cuadrado) cuerpo_ += " stroke-linecap=\"square\"";
        if (estado_.union_linea == Union_linea::Redonda) cuerpo_ += " stroke-linejoin=\"round\"";
        if (!estado_.guiones.empty()) {
            cuerpo_ += " stroke-dasharray=\"";
            for (std::size_t i = 0; i < estado_.guiones.size(); ++i) {
                if (i > 0) cuerpo_ += ' ';
                Escribir_numero(cuerpo_, estado_.guiones[i]);
            }
            cuerpo_ += "\" stroke-dashoffset=\"";
            Escribir_numero(cuerpo_, estado_.corrido);
            cuerpo_ += '"';
        }
        if (!estado_.suave) cuerpo_ += " shape-rendering=\"crispEdges\"";
        cuerpo_ += "/>\n";
    }
    if (!conservar) vaciar_camino();
}

void Superficie_svg::rellenar(bool conservar) {
    if (!camino_.empty()) {
        cuerpo_ += "<path d=\"";
        cuerpo_ += camino_;
        cuerpo_ += '"';
        atributos_color("fill", estado_.color, estado_.alfa);
        if (!estado_.suave) cuerpo_ += " shape-rendering=\"crispEdges\"";
        cuerpo_ += "/>\n";
    }
    if (!conservar) vaciar_camino();
}

void Superficie_svg::recortar() {
    const std::string id = "r" + std::to_string(++recortes_);
    // The group stays open so that whatever is drawn next falls inside the clip, and nested groups
    // intersect their clips. The count in estado_ tells restaurar() or documento() how many to
    // close. An empty path still yields a clip, one that hides everything.
    cuerpo_ += "<clipPath id=\"" + id + "\"><path d=\"";
    cuerpo_ += camino_;
    cuerpo_ += "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    ++estado_.grupos;
    vaciar_camino();
}

void Superficie_svg::pintar() {
    // The rectangle spans the whole canvas; the clip groups already open limit it to the current
    // clip.
    cuerpo_ += "<rect width=\"" + std::to_string(ancho_) + "\" height=\"" + std::to_string(alto_) + '"';
    atributos_color("fill", estado_.color, estado_.alfa);
    cuerpo_ += "/>\n";
}

void Superficie_svg::texto(const std::string& texto, Estilo_texto estilo, double x, double y,
                           Color color, bool vertical) {
    long ancho = 0;
    const std::vector<Letra_libre::Glifo_colocado> glifos = letra_.colocar(texto, estilo.negrita, ancho);
    // Scale from font units to pixels: size 12 with 2048 units per em gives 0.005859375. Three
    // decimals would round that to 0.006 and stretch 2000 units from 11.72 to 12 pixels.
    const double k = estilo.tamano / letra_.unidades_por_em(estilo.negrita);
    const double base = letra_.ascenso(estilo.negrita) * k;
    // Los glifos en unidades de la letra, con y hacia arriba: la matriz los
    // lleva al lienzo (escala, línea de base y, si va vertical, el giro).
    double a = k, b = 0, c = 0, d = -k, e = x, f = y + base;
    if (vertical) {
        // A quarter turn left: advancing along the text lowers y on the canvas, so the origin
        // starts at the bottom, y plus the text width, and the baseline lies at x plus the ascent.
        a = 0;
        b = -k;
        c = -k;
        d = 0;
        e = x + base;
        f = y + double(ancho) * k;
    }
    // El texto mismo en aria-label: lo leen los lectores de pantalla y lo
    // encuentra quien busca en la figura, aunque se dibuje con contornos.
    cuerpo_ += "<g aria-label=\"" + Escapado(texto) + '"';
    atributos_color("fill", color, 1.0);
    cuerpo_ += " transform=\"matrix(";
    for (double v : {a, b, c, d}) {
        // La escala con más cifras: multiplica miles de unidades de la letra.
        Escribir_numero(cuerpo_, v, 9);
        cuerpo_ += ' ';
    }
    Escribir_numero(cuerpo_, e);
    cuerpo_ += ' ';
    Escribir_numero(cuerpo_, f);
    cuerpo_ += ")\">";
    for (const Letra_libre::Glifo_colocado& g : glifos) {
        // Glyphs without an outline, such as a space, draw nothing. Skipping them leaves no gap
        // error, since each glyph carries its own x, in font units that the group matrix scales.
        if (letra_.contorno(estilo.negrita, g.indice).empty()) continue;
        glifos_.insert({estilo.negrita, g.indice});
        cuerpo_ += "<use xlink:href=\"#" + Id_glifo(estilo.negrita, g.indice) + '"';
        if (g.x != 0) cuerpo_ += " x=\"" + std::to_string(g.x) + '"';
        cuerpo_ += "/>";
    }
    cuerpo_ += "</g>\n";
}

std::string Superficie_svg::documento() {
    while (!guardados_.empty()) restaurar();
    for (int i = 0; i < estado_.grupos; ++i) cuerpo_ += "</g>\n";
    estado_.grupos = 0;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"" + std::to_string(ancho_) + "px\" height=\"" + std::to_string(alto_) +
                      "px\" viewBox=\"0 0 " + std::to_string(ancho_) + " " + std::to_string(alto_) +
                      "\" version=\"1.1\">\n";
    if (!titulo_.empty()) svg += "<title>" + Escapado(titulo_) + "</title>\n";
    if (!glifos_.empty()) {
        svg += "<defs>\n";
        for (const auto& [negrita, indice] : glifos_)
            svg += "<path id=\"" + Id_glifo(negrita, indice) + "\" d=\"" + letra_.contorno(negrita, indice) + "\"/>\n";
        svg += "</defs>\n";
    }
    svg.reserve(svg.size() + cuerpo_.size() + 8);
    svg += cuerpo_;
    svg += "</svg>\n";
    return svg;
}

}  // namespace figuras
