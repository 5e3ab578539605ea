/*
 * Runs one drawing callback against a different Cairo surface for each output. Each path validates
 * the canvas, scales the context so the callback works in canvas units, and reads the context
 * status before destroying it. PNG, SVG and PDF bytes reach the caller's string through a stream
 * callback, while the screen frame is drawn directly in the caller's buffer. Dibujar_trama only
 * sizes that buffer and then hands over to Dibujar_sobre_trama.
 */
#include "app/figuras/salidas.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cmath>
#include <new>

namespace figuras {
namespace {

// Un punto de PDF son 4/3 de píxel a 96 píxeles por pulgada.
constexpr double Puntos_por_pixel = 0.75;

// Cairo calls this through C code, which an exception must not cross, so running out of memory
// becomes a write error that Cairo reports in its status.
cairo_status_t Agregar(void* destino, const unsigned char* datos, unsigned int largo) {
    try {
        static_cast<std::string*>(destino)->append(reinterpret_cast<const char*>(datos), largo);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

// The message is written only on failure; on success error keeps whatever it held.
bool Sin_error(cairo_status_t estado, const char* que, std::string& error) {
    if (estado == CAIRO_STATUS_SUCCESS) return true;
    error = std::string("no se pudo ") + que + ": " + cairo_status_to_string(estado);
    return false;
}

// Dibuja en una superficie de documento (SVG, PDF) y la termina: lo escrito
// queda en bytes.
bool Dibujar_documento(cairo_surface_t* superficie, double escala, const Dibujo& dibujo,
                       const char* que, std::string& error) {
    cairo_t* cr = cairo_create(superficie);
    cairo_scale(cr, escala, escala);
    dibujo(cr);
    const cairo_status_t estado = cairo_status(cr);
    cairo_destroy(cr);
    // Finishing makes Cairo send the rest of the document through Agregar, so it must come before
    // the surface status is read and while the destination string is still alive.
    cairo_surface_finish(superficie);
    // The && keeps the first failure: the surface is asked only when the context ended well, so
    // its message cannot replace the drawing error.
    const bool bien = Sin_error(estado, que, error) &&
                      Sin_error(cairo_surface_status(superficie), que, error);
    cairo_surface_destroy(superficie);
    return bien;
}

}  // namespace

bool Escribir_png(cairo_surface_t* superficie, std::string& bytes, std::string& error) {
    bytes.clear();
    const cairo_status_t estado = cairo_surface_write_to_png_stream(superficie, Agregar, &bytes);
    // A failed write may have appended part of the image, which is dropped here.
    if (estado != CAIRO_STATUS_SUCCESS) bytes.clear();
    return Sin_error(estado, "escribir el PNG", error);
}

bool Dibujar_archivo(Formato formato, const Lienzo& l, const std::string& titulo,
                     const Dibujo& dibujo, std::string& bytes, std::string& error) {
    if (!Validar_lienzo(l, error)) return false;
    bytes.clear();
    switch (formato) {
        case Formato::Png: {
            // Opaca: color verdadero sin alfa en el PNG.
            cairo_surface_t* s = cairo_image_surface_create(
                CAIRO_FORMAT_RGB24, int(std::ceil(l.ancho * l.escala)), int(std::ceil(l.alto * l.escala)));
            // The image size is rounded up so a fractional edge still has pixels: 1001 units at
            // scale 1.5 need 1502.
            cairo_t* cr = cairo_create(s);
            cairo_scale(cr, l.escala, l.escala);
            dibujo(cr);
            const cairo_status_t estado = cairo_status(cr);
            cairo_destroy(cr);
            const bool bien = Sin_error(estado, "dibujar la figura", error) &&
                              Escribir_png(s, bytes, error);
            cairo_surface_destroy(s);
            return bien;
        }
        case Formato::Svg: {
            // The SVG keeps the logical size and a factor of 1, so escala has no effect on it.
            cairo_surface_t* s = cairo_svg_surface_create_for_stream(Agregar, &bytes, l.ancho, l.alto);
            cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
            return Dibujar_documento(s, 1.0, dibujo, "escribir el SVG", error);
        }
        case Formato::Pdf: {
            // A 1600 × 900 canvas becomes 1200 × 675 points; the same 0.75 goes to cairo_scale, so
            // the callback keeps drawing in pixels.
            cairo_surface_t* s = cairo_pdf_surface_create_for_stream(
                Agregar, &bytes, l.ancho * Puntos_por_pixel, l.alto * Puntos_por_pixel);
            if (!titulo.empty())
                cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, titulo.c_str());
            cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR,
                                           "Simulador de lazos de control");
            return Dibujar_documento(s, Puntos_por_pixel, dibujo, "escribir el PDF", error);
        }
    }
    // Reached only when formato holds a value outside its enumerators.
    error = "formato de figura desconocido";
    return false;
}

bool Dibujar_trama(const Lienzo& l, const Dibujo& dibujo, Trama_argb& trama, std::string& error) {
    if (!Validar_lienzo(l, error)) return false;
    trama.ancho = int(std::ceil(l.ancho * l.escala));
    trama.alto = int(std::ceil(l.alto * l.escala));
    trama.paso = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, trama.ancho);
    // Resizing a reused buffer does not clear its old bytes, so the callback has to paint the
    // background itself.
    trama.datos.resize(std::size_t(trama.paso) * std::size_t(trama.alto));
    return Dibujar_sobre_trama(l, dibujo, trama, error);
}

bool Dibujar_sobre_trama(const Lienzo& l, const Dibujo& dibujo, Trama_argb& trama,
                         std::string& error) {
    if (!Validar_lienzo(l, error)) return false;
    const int ancho = int(std::ceil(l.ancho * l.escala)), alto = int(std::ceil(l.alto * l.escala));
    const int paso = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, ancho);
    // Cairo receives a bare pointer and trusts the given size and stride, so a mismatch here would
    // mean writing outside the buffer.
    if (trama.ancho != ancho || trama.alto != alto || trama.paso != paso ||
        trama.datos.size() != std::size_t(paso) * std::size_t(alto)) {
        error = "la trama no es del tamaño de la figura";
        return false;
    }
    // The surface borrows the vector's memory; datos must not be resized until the surface is
    // destroyed.
    cairo_surface_t* s = cairo_image_surface_create_for_data(trama.datos.data(), CAIRO_FORMAT_ARGB32,
                                                             ancho, alto, paso);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, l.escala, l.escala);
    dibujo(cr);
    const cairo_status_t estado = cairo_status(cr);
    cairo_destroy(cr);
    // Flushing completes pending drawing in the buffer before the caller reads it.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return Sin_error(estado, "dibujar la figura", error);
}

}  // namespace figuras
