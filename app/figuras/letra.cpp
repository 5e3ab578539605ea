/*
 * Loads the two font files into a Pango font map of its own, and measures and draws single lines
 * of text with it on Cairo. Letra::Comun builds the map once for the process, and each Renglon
 * creates a context and a layout on top of it. Both medir and dibujar start with preparar, because
 * the layout still holds the text and style of the previous call. The last functions translate
 * colours, line ends and joins into Cairo settings.
 */
#include "app/figuras/letra.h"
#include "app/figuras/superficie_cairo.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <cmath>
#include <numbers>

namespace figuras {
namespace {

// Los dos archivos que trae el paquete fonts-dejavu-core.
const char* const Archivos_letra[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// The caller owns the result and must destroy it. Grey antialiasing avoids the coloured fringes of
// subpixel rendering, which would depend on the screen.
cairo_font_options_t* Opciones_de_letra() {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    return o;
}

// Keeps either the font or the reason it is missing, so that later calls can repeat the same
// failure.
struct Carga_letra {
    const Letra* letra = nullptr;
    std::string error;
};

}  // namespace

const Letra* Letra::Comun(std::string& error) {
    // The lambda runs once, even with several threads arriving together. A failure is stored too:
    // installing the font afterwards has no effect until the process restarts.
    static const Carga_letra carga = []() -> Carga_letra {
        FcConfig* config = FcConfigCreate();
        for (const char* archivo : Archivos_letra) {
            const std::string ruta = std::string(SIMULADOR_CARPETA_LETRA) + "/" + archivo;
            // Both weights are required. The configuration still belongs to this function here, so
            // each early return has to destroy it.
            if (access(ruta.c_str(), R_OK) != 0 ||
                !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(ruta.c_str()))) {
                FcConfigDestroy(config);
                return {nullptr, "no se puede leer la letra de las figuras " + ruta +
                                     " (paquete fonts-dejavu-core)"};
            }
        }
        // The FreeType kind is requested explicitly because the cast to PANGO_FC_FONT_MAP below is
        // valid only for a map based on fontconfig.
        PangoFontMap* mapa = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (mapa == nullptr) {
            FcConfigDestroy(config);
            return {nullptr, "Pango no tiene letras de FreeType"};
        }
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mapa), config);
        FcConfigDestroy(config);  // el mapa guarda su referencia
        // Una unidad del lienzo por punto: los tamaños se dan en unidades.
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(mapa), 72.0);
        // Never deleted, so the pointer handed out remains valid for every Renglon until the
        // process ends.
        return {new Letra(mapa), {}};
    }();
    if (carga.letra == nullptr) error = carga.error;
    return carga.letra;
}

Renglon::Renglon(const Letra& letra)
    : contexto_(pango_font_map_create_context(letra.mapa())),
      descripcion_(pango_font_description_from_string("DejaVu Sans")) {
    cairo_font_options_t* opciones = Opciones_de_letra();
    pango_cairo_context_set_font_options(contexto_, opciones);
    // The context made its own copy of the options, so they can be released at once.
    cairo_font_options_destroy(opciones);
    // Without this Pango would round glyph positions to whole units, and the width of a text would
    // no longer scale in proportion to its size.
    pango_context_set_round_glyph_positions(contexto_, FALSE);
    pango_context_set_language(contexto_, pango_language_from_string("es"));
    renglon_ = pango_layout_new(contexto_);
}

Renglon::~Renglon() {
    pango_font_description_free(descripcion_);
    g_object_unref(renglon_);
    g_object_unref(contexto_);
}

void Renglon::preparar(const std::string& texto, Estilo_texto estilo) {
    // Pango counts in 1024ths of a unit: a size of 12 is passed as 12288. Being absolute, it is
    // not multiplied by the resolution of the map.
    pango_font_description_set_absolute_size(descripcion_, estilo.tamano * PANGO_SCALE);
    pango_font_description_set_weight(descripcion_,
                                      estilo.negrita ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(renglon_, descripcion_);
    pango_layout_set_text(renglon_, texto.data(), int(texto.size()));
}

Medida_texto Renglon::medir(const std::string& texto, Estilo_texto estilo) {
    preparar(texto, estilo);
    PangoRectangle logico;
    // The logical rectangle is used, not the ink: it includes spaces at the ends, and its height
    // does not depend on which letters of the font appear.
    pango_layout_get_extents(renglon_, nullptr, &logico);
    return {double(logico.width) / PANGO_SCALE, double(logico.height) / PANGO_SCALE,
            double(pango_layout_get_baseline(renglon_)) / PANGO_SCALE};
}

void Renglon::dibujar(cairo_t* cr, const std::string& texto, Estilo_texto estilo, double x,
                      double y, Color color, bool vertical) {
    preparar(texto, estilo);
    cairo_save(cr);
    if (vertical) {
        PangoRectangle logico;
        pango_layout_get_extents(renglon_, nullptr, &logico);
        // After the quarter turn the text runs upwards from its origin, so the origin moves down
        // by the width of the text. With a width of 40 at (10, 20), it starts at (10, 60) and ends
        // at y = 20.
        cairo_translate(cr, x, y + double(logico.width) / PANGO_SCALE);
        cairo_rotate(cr, -std::numbers::pi / 2);
    } else {
        cairo_translate(cr, x, y);
    }
    // El contexto toma la transformación de cr para ubicar los glifos.
    pango_cairo_update_context(cr, contexto_);
    // The layout caches its glyph positions and must be told that its context has changed, or it
    // could draw with those of the earlier transformation.
    pango_layout_context_changed(renglon_);
    Fijar_color(cr, color);
    pango_cairo_show_layout(cr, renglon_);
    // Undoes the translation, the rotation and the colour, so the caller's context is left as it
    // was.
    cairo_restore(cr);
}

void Fijar_color(cairo_t* cr, Color c, double alfa) {
    // Red is in the high byte: 0xFF8000 gives 1.0, about 0.502 and 0.0.
    cairo_set_source_rgba(cr, double((c >> 16) & 0xFF) / 255.0, double((c >> 8) & 0xFF) / 255.0,
                          double(c & 0xFF) / 255.0, alfa);
}

void Superficie_cairo::extremos(Extremo_linea extremo) {
    switch (extremo) {
        case Extremo_linea::Plano: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT); break;
        case Extremo_linea::Redondo: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND); break;
        case Extremo_linea::Cuadrado: cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE); break;
    }
}

void Superficie_cairo::uniones(Union_linea union_linea) {
    cairo_set_line_join(cr_, union_linea == Union_linea::Redonda ? CAIRO_LINE_JOIN_ROUND
                                                                 : CAIRO_LINE_JOIN_MITER);
}

}  // namespace figuras
