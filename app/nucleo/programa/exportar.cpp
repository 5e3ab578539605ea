/*
 * Writes a window's trend as CSV, or its chart as PNG. Both functions check that there is
 * something to export and build the whole content in memory before Escribir_archivo_entero gets
 * the path, so a refusal or a failed encoding never reaches the file.
 */
#include "app/nucleo/programa/exportar.h"

#include "app/nucleo/tendencia/csv.h"
#include "app/nucleo/archivos/escritor_seguro.h"
#include "app/nucleo/tendencia/png.h"

namespace app {

bool Exportar_tendencia(Programa& programa, const comun::Descriptor_ventana& d,
                        const std::string& ruta, std::string& error, Dialecto_csv dialecto) {
    if (programa.ventana(d) == nullptr) {
        error = "la ventana no está abierta";
        return false;
    }
    const Tendencia* tendencia = programa.tendencia(d);
    // The window is loaded here, so null means that the options leave trends out or that its
    // descriptor names no chart.
    if (tendencia == nullptr) {
        error = "la ventana no tiene tendencia";
        return false;
    }
    return Escribir_archivo_entero(ruta, Texto_csv(*tendencia, dialecto), error);
}

bool Guardar_grafico(Programa& programa, const comun::Descriptor_ventana& d,
                     const std::string& ruta, std::string& error) {
    comun::Ventana* v = programa.ventana(d);
    if (v == nullptr || d.grafico.empty()) {
        error = "la ventana no tiene un gráfico abierto";
        return false;
    }
    std::string png;
    if (!Codificar_png(v->superficie(d.grafico), png, error)) return false;
    return Escribir_archivo_entero(ruta, png, error);
}

}  // namespace app
