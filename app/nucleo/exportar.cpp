/*
 * Writes a window's trend as CSV or its chart as PNG. The contents are built whole in memory
 * before Escribir_archivo_entero is called, so a missing trend, a missing chart or a failed
 * encoding leaves the destination untouched.
 */
#include "app/nucleo/exportar.h"

#include "app/nucleo/csv_tendencia.h"
#include "app/nucleo/escritura_atomica.h"
#include "app/nucleo/png.h"

namespace app {
namespace {

// La superficie de dibujo de la ventana: cada ventana tiene un solo gráfico.
const comun::Superficie* Grafico_de(comun::Ventana& v) {
    // The class tag is tested before the static_cast, which checks nothing itself; the first
    // surface in table order is the one returned.
    for (std::size_t i = 0; i < v.tabla().size(); ++i)
        if (v.control(i).clase() == comun::Clase_control::Superficie)
            return &static_cast<const comun::Superficie&>(v.control(i));
    return nullptr;
}

}  // namespace

bool Exportar_tendencia(Programa& programa, Cual cual, const std::string& ruta,
                        std::string& error) {
    const Tendencia* tendencia = programa.tendencia(cual);
    if (tendencia == nullptr) {
        error = "la ventana no está abierta";
        return false;
    }
    return Escribir_archivo_entero(ruta, Texto_csv(*tendencia), error);
}

bool Guardar_grafico(Programa& programa, Cual cual, const std::string& ruta, std::string& error) {
    comun::Ventana* v = programa.ventana(cual);
    // A null window and a window without a surface share the message below.
    const comun::Superficie* grafico = v != nullptr ? Grafico_de(*v) : nullptr;
    if (grafico == nullptr) {
        error = "la ventana no tiene un gráfico abierto";
        return false;
    }
    std::string png;
    if (!Codificar_png(*grafico, png, error)) return false;
    return Escribir_archivo_entero(ruta, png, error);
}

}  // namespace app
