/*
 * Draws a figure in memory and then writes it to disk in one go. Both overloads pass through the
 * same template, so a series and a heat map get the same steps and the same failures.
 */
#include "app/nucleo/archivos/guardar_figura.h"

#include "app/figuras/carga.h"
#include "app/figuras/formato.h"
#include "app/nucleo/archivos/escritor_seguro.h"

namespace app {
namespace {

template <class Figura>
bool Guardar(const Figura& figura, const std::string& ruta, const figuras::Lienzo& lienzo,
             std::string& error) {
    figuras::Formato formato;
    // An unusable format ends the call here, before the drawer is asked for.
    if (!figuras::Formato_de_ruta(ruta, formato, error)) return false;
    const figuras::Dibujante* dibujante = figuras::Dibujante_cargado(error);
    if (dibujante == nullptr) return false;
    std::string bytes;
    // Nothing has touched ruta yet, so a failed drawing leaves the destination unchanged.
    if (!dibujante->archivo(figura, formato, lienzo, bytes, error)) return false;
    return Escribir_archivo_entero(ruta, bytes, error);
}

}  // namespace

bool Guardar_figura(const figuras::Grafico_series& g, const std::string& ruta,
                    const figuras::Lienzo& lienzo, std::string& error) {
    return Guardar(g, ruta, lienzo, error);
}

bool Guardar_figura(const figuras::Mapa_calor& m, const std::string& ruta,
                    const figuras::Lienzo& lienzo, std::string& error) {
    return Guardar(m, ruta, lienzo, error);
}

}  // namespace app
