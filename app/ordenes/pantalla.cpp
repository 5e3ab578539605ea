/*
 * Decides from environment variables alone whether a window could open, and writes the message for
 * when it cannot. Hay_pantalla walks the list in QT_QPA_PLATFORM, if there is one, and asks
 * Plataforma_con_pantalla about its entries; otherwise either session variable is enough. No
 * display is contacted, so true does not promise that it will respond.
 */
#include "app/ordenes/pantalla.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/nucleo/archivos/codigos_salida.h"
#include "app/nucleo/archivos/nombre_archivo.h"
#include "app/nucleo/archivos/salida_verificada.h"

namespace app {
namespace {

// A variable set to an empty text counts as missing.
bool Definida(const char* variable) {
    const char* valor = std::getenv(variable);
    return valor != nullptr && *valor != '\0';
}

bool Plataforma_con_pantalla(std::string_view plataforma) {
    if (plataforma == "xcb") return Definida("DISPLAY");
    // Comparing seven letters also covers names such as wayland-egl.
    if (plataforma.substr(0, 7) == "wayland") return Definida("WAYLAND_DISPLAY");
    return true;
}

}  // namespace

bool Hay_pantalla() {
    const char* pedida = std::getenv("QT_QPA_PLATFORM");
    if (pedida == nullptr || *pedida == '\0') return Definida("DISPLAY") || Definida("WAYLAND_DISPLAY");
    // Qt prueba las plataformas de la lista en orden: basta con una.
    std::string_view lista = pedida;
    while (!lista.empty()) {
        const std::size_t punto_y_coma = lista.find(';');
        const std::string_view una = lista.substr(0, punto_y_coma);
        // "xcb:x" is judged as "xcb". Empty entries are skipped, so ";" alone ends in false.
        if (!una.empty() && Plataforma_con_pantalla(una.substr(0, una.find(':')))) return true;
        lista = punto_y_coma == std::string_view::npos ? std::string_view()
                                                       : lista.substr(punto_y_coma + 1);
    }
    return false;
}

int Avisar_sin_pantalla() {
    const char* display = std::getenv("DISPLAY");
    const std::string cual = display != nullptr && *display != '\0'
                                 ? "no se pudo abrir la pantalla " + Nombre_citado(display)
                                 : std::string("no hay pantalla");
    const std::string texto = "simulador: " + cual + "; use --guion para correr sin ella\n";
    Salidas_verificadas salidas;
    salidas.errores().write(texto.data(), std::streamsize(texto.size()));
    return salidas.terminar(Codigo_sin_pantalla);
}

}  // namespace app
