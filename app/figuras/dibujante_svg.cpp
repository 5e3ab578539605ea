/*
 * Composes figures by measuring text with FreeType and writes them out as an SVG document. The
 * requests it serves go through Con_plan, which checks the canvas, gets the font, fills a plan and
 * hands it to a lambda that either moves the composition out or draws the plan. Requests for other
 * file formats, for frames or for the PNG of a window are refused with a fixed reason before any
 * composing. The functions report failure by returning false with the reason in error.
 */
#include "app/figuras/dibujante_svg.h"

#include <exception>
#include <mutex>
#include <new>

#include "app/figuras/letra_libre.h"
#include "app/figuras/lienzo_valido.h"
#include "app/figuras/mapa.h"
#include "app/figuras/series.h"
#include "app/figuras/superficie_svg.h"

namespace figuras {
namespace {

constexpr const char* Solo_svg =
    "esta edición guarda las figuras solo en SVG (\".svg\"); PNG y PDF los hace el programa de escritorio";
constexpr const char* Sin_trama = "esta edición no dibuja figuras en una trama: solo en SVG";

// Chooses the plan type from the figure type, so one Con_plan serves both charts and heat maps.
template <class Figura> struct Plan_de;
template <> struct Plan_de<Grafico_series> { using Tipo = Plan_series; };
template <> struct Plan_de<Mapa_calor> { using Tipo = Plan_mapa; };

// Compone la figura con la letra cargada, de a un hilo por vez (FreeType no
// admite más sobre una cara), y le pasa el plan a hacer. Las excepciones
// (memoria) quedan como un error.
template <class Figura, class Hacer>
bool Con_plan(const Figura& figura, const Lienzo& l, std::string& error, Hacer&& hacer) {
    static std::mutex cerrojo;
    if (!Validar_lienzo(l, error)) return false;
    try {
        std::lock_guard<std::mutex> tomado(cerrojo);
        Letra_libre* letra = Letra_libre::Comun(error);
        // Comun has already written the reason in error, so there is nothing to add here.
        if (letra == nullptr) return false;
        typename Plan_de<Figura>::Tipo plan;
        // The short circuit matters: hacer must never see a plan that Componer left half filled.
        // The plan dies on return, so what the caller needs has to be moved or copied out inside
        // hacer.
        return Componer(figura, l, *letra, plan, error) && hacer(*letra, plan);
    } catch (const std::bad_alloc&) {
        error = "no hay memoria para dibujar la figura";
    } catch (const std::exception& e) {
        error = std::string("no se pudo dibujar la figura: ") + e.what();
    }
    return false;
}

template <class Figura, class Composicion>
bool Componer_figura(const Figura& figura, const Lienzo& l, Composicion& c, std::string& error) {
    return Con_plan(figura, l, error, [&](Letra_libre&, auto& plan) {
        // Runs only after a successful composition, so a failed one leaves the caller's object as
        // it was.
        c = std::move(plan.composicion);
        return true;
    });
}

template <class Figura>
bool Archivo_de(const Figura& figura, Formato f, const Lienzo& l, std::string& bytes,
                std::string& error) {
    // Checked before composing, so a request for PNG or PDF costs nothing and gets this reason
    // even if the figure itself is malformed.
    if (f != Formato::Svg) {
        error = Solo_svg;
        return false;
    }
    return Con_plan(figura, l, error, [&](Letra_libre& letra, auto& plan) {
        // The surface receives the same font that measured the text in Componer, so the glyphs
        // drawn match the space reserved for them.
        Superficie_svg s(l.ancho, l.alto, figura.titulo, letra);
        Dibujar(s, figura, plan, Resolucion(f, l));
        // bytes is assigned once the whole document exists; an earlier failure leaves its previous
        // content untouched.
        bytes = s.documento();
        return true;
    });
}

class Dibujante_solo_svg final : public Dibujante {
public:
    bool componer(const Grafico_series& g, const Lienzo& l, Composicion_series& c,
                  std::string& error) const override {
        return Componer_figura(g, l, c, error);
    }
    bool componer(const Mapa_calor& m, const Lienzo& l, Composicion_mapa& c,
                  std::string& error) const override {
        return Componer_figura(m, l, c, error);
    }
    bool archivo(const Grafico_series& g, Formato f, const Lienzo& l, std::string& bytes,
                 std::string& error) const override {
        return Archivo_de(g, f, l, bytes, error);
    }
    bool archivo(const Mapa_calor& m, Formato f, const Lienzo& l, std::string& bytes,
                 std::string& error) const override {
        return Archivo_de(m, f, l, bytes, error);
    }
    // The arguments are ignored: neither the frame nor the composition is written, so callers must
    // look at the result before using them.
    bool trama(const Grafico_series&, const Lienzo&, Trama_argb&, Composicion_series*,
               std::string& error) const override {
        error = Sin_trama;
        return false;
    }
    bool trama(const Mapa_calor&, const Lienzo&, Trama_argb&, Composicion_mapa*,
               std::string& error) const override {
        error = Sin_trama;
        return false;
    }
    bool trama_con_cursor(const Grafico_series&, const Lienzo&, const Trama_argb&, Trama_argb&,
                          Composicion_series*, std::string& error) const override {
        error = Sin_trama;
        return false;
    }
    bool png_de_trama(int, int, const std::uint32_t*, std::string&, std::string& error) const override {
        error = "esta edición no escribe el gráfico de una ventana en PNG: la página lo baja desde su lienzo";
        return false;
    }
};

}  // namespace

const Dibujante& Dibujante_svg() {
    // A single instance without data, created on first use and valid until the process ends, so
    // the reference can be kept.
    static const Dibujante_solo_svg dibujante;
    return dibujante;
}

}  // namespace figuras
