/*
 * Encodes pixels as PNG through the figures library; the surface overload just passes on its size
 * and pixels.
 */
#include "app/nucleo/tendencia/png.h"

#include "app/figuras/carga.h"

namespace app {

bool Codificar_png(int ancho, int alto, const std::uint32_t* pixeles, std::string& png,
                   std::string& error) {
    const figuras::Dibujante* dibujante = figuras::Dibujante_cargado(error);
    // A null pointer stops the && here, before png_de_trama is called.
    return dibujante != nullptr && dibujante->png_de_trama(ancho, alto, pixeles, png, error);
}

bool Codificar_png(const comun::Superficie& s, std::string& png, std::string& error) {
    return Codificar_png(s.ancho_px(), s.alto_px(), s.pixeles().data(), png, error);
}

}  // namespace app
