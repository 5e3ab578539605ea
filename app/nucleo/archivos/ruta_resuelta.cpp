/*
 * Gives a name a resolved path by resolving its folder, remembering that result in carpetas_, and
 * then following the last component if it is a link.
 */
#include "app/nucleo/archivos/ruta_resuelta.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

namespace app {
namespace {

// realpath de ruta, o vacío si no se puede.
std::string Real(const std::string& ruta) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(ruta.c_str(), nullptr),
                                                           &std::free);
    return real != nullptr ? std::string(real.get()) : std::string();
}

}  // namespace

std::string Rutas_resueltas::resolver(const std::string& nombre) {
    // "a/b" splits into "a" and "b", "/b" into "/" and "b", and plain "b" into "." and "b".
    const std::size_t barra = nombre.rfind('/');
    const std::string carpeta = barra == std::string::npos ? std::string(".")
                                : barra == 0               ? std::string("/")
                                                           : nombre.substr(0, barra);
    const std::string final = barra == std::string::npos ? nombre : nombre.substr(barra + 1);
    auto vista = carpetas_.find(carpeta);
    // A failed resolution is stored too, as an empty string, so that folder is not retried while
    // its entry remains.
    if (vista == carpetas_.end()) vista = carpetas_.emplace(carpeta, Real(carpeta)).first;
    if (vista->second.empty() || final.empty() || final == "." || final == "..") return nombre;
    std::string ruta = vista->second;
    if (ruta.back() != '/') ruta += '/';
    ruta += final;
    struct stat datos {};
    if (::lstat(ruta.c_str(), &datos) == 0 && S_ISLNK(datos.st_mode)) {
        const std::string seguido = Real(ruta);
        // A link whose target cannot be resolved keeps its own path inside the resolved folder.
        if (!seguido.empty()) return seguido;
    }
    return ruta;
}

}  // namespace app
