// El dibujante con Cairo y Pango, y la función que exporta la biblioteca.
#include <cairo.h>

#include <exception>
#include <mutex>
#include <new>

#include "app/figuras/dibujante.h"
#include "app/figuras/letra.h"
#include "app/figuras/mapa.h"
#include "app/figuras/salidas.h"
#include "app/figuras/series.h"
#include "app/figuras/superficie_cairo.h"

namespace figuras {
namespace {

// Pango y fontconfig no admiten dos hilos a la vez sobre el mismo mapa de
// fuentes: todo lo que compone o dibuja texto pasa de a uno.
std::mutex& Cerrojo_texto() {
    // One mutex shared by every instantiation of the templates below, which is why it lives in a
    // plain function and not inside Con_letra.
    static std::mutex cerrojo;
    return cerrojo;
}

// Corre trabajo con la letra cargada, el cerrojo tomado y las excepciones
// (memoria) convertidas en un error.
template <class Trabajo>
bool Con_letra(std::string& error, Trabajo&& trabajo) {
    try {
        // The font is obtained before the lock is taken. Its one-time loading is already
        // serialised by the static initialisation inside Comun.
        const Letra* letra = Letra::Comun(error);
        if (letra == nullptr) return false;
        std::lock_guard<std::mutex> cerrojo(Cerrojo_texto());
        // Declared after the lock, so it is destroyed before the lock is released: the Pango
        // objects are created, used and freed with the mutex held.
        Renglon renglon(*letra);
        return trabajo(renglon);
    } catch (const std::bad_alloc&) {
        error = "no hay memoria para dibujar la figura";
    } catch (const std::exception& e) {
        error = std::string("no se pudo dibujar la figura: ") + e.what();
    }
    return false;
}

// Maps each kind of figure to the plan its Componer fills, so that Con_plan can be written once.
// The general template has no body, and another figure type fails to compile until it gets its own
// specialisation.
template <class Figura> struct Plan_de;
template <> struct Plan_de<Grafico_series> { using Tipo = Plan_series; };
template <> struct Plan_de<Mapa_calor> { using Tipo = Plan_mapa; };

// Compone la figura y le pasa el plan a hacer, que lo dibuja o lo entrega.
template <class Figura, class Hacer>
bool Con_plan(const Figura& figura, const Lienzo& l, std::string& error, Hacer&& hacer) {
    // The canvas is checked first, so an impossible size fails without loading the font or waiting
    // for the lock.
    if (!Validar_lienzo(l, error)) return false;
    return Con_letra(error, [&](Renglon& r) {
        typename Plan_de<Figura>::Tipo plan;
        // hacer runs only if the composition succeeded. The plan is local to this call, so hacer
        // may move pieces out of it but must not keep references to it.
        return Componer(figura, l, r, plan, error) && hacer(r, plan);
    });
}

template <class Figura, class Composicion>
bool Componer_figura(const Figura& figura, const Lienzo& l, Composicion& c, std::string& error) {
    return Con_plan(figura, l, error, [&](Renglon&, auto& plan) {
        // The caller's composition is replaced only on success; after a failure in an earlier step
        // it keeps what it had.
        c = std::move(plan.composicion);
        return true;
    });
}

template <class Figura>
bool Archivo_de(const Figura& figura, Formato f, const Lienzo& l, std::string& bytes,
                std::string& error) {
    // The drawing is passed as a function because Dibujar_archivo supplies the Cairo context for
    // the chosen format. The lambda holds the text line and the plan by reference, which is enough
    // while both calls are nested inside Con_plan.
    return Con_plan(figura, l, error, [&](Renglon& r, auto& plan) {
        const auto dibujo = [&](cairo_t* cr) {
            Superficie_cairo s(cr, r);
            Dibujar(s, figura, plan, Resolucion(f, l));
        };
        return Dibujar_archivo(f, l, figura.titulo, dibujo, bytes, error);
    });
}

template <class Figura, class Composicion>
bool Trama_de(const Figura& figura, const Lienzo& l, Trama_argb& t, Composicion* c,
              std::string& error) {
    return Con_plan(figura, l, error, [&](Renglon& r, auto& plan) {
        const auto dibujo = [&](cairo_t* cr) {
            Superficie_cairo s(cr, r);
            Dibujar(s, figura, plan, l.escala);
        };
        if (!Dibujar_trama(l, dibujo, t, error)) return false;
        // Moved out only after drawing, since dibujo reads the same plan by reference.
        if (c != nullptr) *c = std::move(plan.composicion);
        return true;
    });
}

// Keeps no data of its own: each method passes its arguments to the templates above, and overload
// resolution picks the plan type. That is what lets one constant instance serve all callers.
class Dibujante_cairo final : public Dibujante {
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
    bool trama(const Grafico_series& g, const Lienzo& l, Trama_argb& t, Composicion_series* c,
               std::string& error) const override {
        return Trama_de(g, l, t, c, error);
    }
    bool trama(const Mapa_calor& m, const Lienzo& l, Trama_argb& t, Composicion_mapa* c,
               std::string& error) const override {
        return Trama_de(m, l, t, c, error);
    }

    bool trama_con_cursor(const Grafico_series& g, const Lienzo& l, const Trama_argb& sin_cursor,
                          Trama_argb& destino, Composicion_series* c,
                          std::string& error) const override {
        // The figure is composed again in full, because the cursor is drawn from the plan; what is
        // saved is the drawing of the series.
        return Con_plan(g, l, error, [&](Renglon& r, Plan_series& plan) {
            // The two frames may be the same object, and then the cursor is painted straight onto
            // it and the cursorless image is gone. The copy comes before the drawing step, so
            // destino has already changed if that step fails.
            if (&destino != &sin_cursor) destino = sin_cursor;
            const auto dibujo = [&](cairo_t* cr) {
                Superficie_cairo s(cr, r);
                Dibujar_cursor(s, plan);
            };
            if (!Dibujar_sobre_trama(l, dibujo, destino, error)) return false;
            if (c != nullptr) *c = std::move(plan.composicion);
            return true;
        });
    }

    bool png_de_trama(int ancho, int alto, const std::uint32_t* pixeles, std::string& png,
                      std::string& error) const override {
        // 16384 píxeles por lado como mucho, como cualquier figura.
        if (ancho <= 0 || alto <= 0 || ancho > (1 << 14) || alto > (1 << 14) || pixeles == nullptr) {
            error = "el gráfico no tiene un tamaño que se pueda guardar";
            return false;
        }
        // No text is involved here, so neither the font nor its mutex is needed and several
        // threads can encode at once.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ancho, alto);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            // Cairo returns an object even when creation fails, and destroying that one is valid
            // too.
            cairo_surface_destroy(s);
            error = "no hay memoria para guardar el gráfico";
            return false;
        }
        // De 0x00BBGGRR (la superficie) a 0x00RRGGBB (Cairo, en el orden
        // de bytes del sistema).
        unsigned char* datos = cairo_image_surface_get_data(s);
        // Cairo sets the length of its rows in bytes, so the destination advances by this stride,
        // while the source rows follow one another with no padding.
        const int paso = cairo_image_surface_get_stride(s);
        for (int y = 0; y < alto; ++y) {
            auto* fila = reinterpret_cast<std::uint32_t*>(datos + std::size_t(y) * std::size_t(paso));
            const std::uint32_t* origen = pixeles + std::size_t(y) * std::size_t(ancho);
            for (int x = 0; x < ancho; ++x) {
                const std::uint32_t bgr = origen[x];
                // Swaps the outer bytes and leaves green in place: 0x00332211 becomes 0x00112233.
                fila[x] = (bgr & 0xFFu) << 16 | (bgr & 0xFF00u) | (bgr >> 16 & 0xFFu);
            }
        }
        // Cairo has to be told that the pixels were written behind its back before it reads the
        // surface again.
        cairo_surface_mark_dirty(s);
        bool bien = false;
        // Catching here lets a lack of memory fall through to the destroy below, so the surface is
        // released on that path as well.
        try {
            bien = Escribir_png(s, png, error);
        } catch (const std::bad_alloc&) {
            error = "no hay memoria para guardar el gráfico";
        }
        cairo_surface_destroy(s);
        return bien;
    }
};

}  // namespace
}  // namespace figuras

extern "C" __attribute__((visibility("default"))) const figuras::Dibujante*
simulador_figuras_dibujante(int version) {
    // Built on the first call and kept until the process ends. Callers borrow the pointer and must
    // not delete it.
    static const figuras::Dibujante_cairo dibujante;
    return version == figuras::Version_dibujante ? &dibujante : nullptr;
}
