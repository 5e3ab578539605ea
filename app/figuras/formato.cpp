/*
 * Chooses a figure format by comparing the lower-cased extension of a path with the texts of
 * Extension, so that reading and writing an extension share the same names.
 */
#include "app/figuras/formato.h"

#include <cctype>

namespace figuras {

bool Formato_de_ruta(std::string_view ruta, Formato& formato, std::string& error) {
    const std::size_t barra = ruta.rfind('/');
    const std::string_view nombre = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
    const std::size_t punto = nombre.rfind('.');
    std::string extension;
    // Only the last component counts: "v1.2/curva" has no extension. A dot in first place does not
    // count either, so ".png" is refused, while "a.b.SVG" gives "svg".
    if (punto != std::string_view::npos && punto > 0)
        for (char c : nombre.substr(punto + 1))
            extension += char(std::tolower(static_cast<unsigned char>(c)));
    for (Formato f : {Formato::Png, Formato::Svg, Formato::Pdf}) {
        if (extension == Extension(f)) {
            formato = f;
            return true;
        }
    }
    error = "la figura se guarda como .png, .svg o .pdf; \"" + std::string(nombre) + "\" " +
            (extension.empty() ? std::string("no tiene extensión") : "tiene ." + extension);
    return false;
}

const char* Extension(Formato f) {
    switch (f) {
        case Formato::Png: return "png";
        case Formato::Svg: return "svg";
        case Formato::Pdf: return "pdf";
    }
    return "";
}

}  // namespace figuras
