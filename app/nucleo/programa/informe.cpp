/*
 * Draws the run in progress of a window together with chosen archived runs and writes the figure
 * to a file. Corridas_archivadas turns run numbers into pointers owned by the archive;
 * Escribir_informe puts a copy of the current run in front of them, shifts the times if asked, and
 * passes the list on to be drawn. The numbers and the file extension are checked before anything
 * is copied.
 */
#include "app/nucleo/programa/informe.h"

#include <algorithm>

#include "app/figuras/formato.h"
#include "app/nucleo/corridas/figura_analisis.h"
#include "app/nucleo/archivos/guardar_figura.h"

namespace app {

bool Corridas_archivadas(const Archivo_corridas& archivo, std::span<const std::uint64_t> numeros,
                         std::vector<const Corrida*>& corridas, std::string& error) {
    // On failure the list may keep the runs found before the bad number, so it is only meaningful
    // when the result is true.
    corridas.clear();
    const std::string ventana(archivo.ventana().nombre);
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        const std::uint64_t n = numeros[i];
        const std::string texto = std::to_string(n);
        // Looks for the number among those before it: with 3, 5, 3 the third is searched in {3, 5}
        // and found, so the list is refused.
        if (std::find(numeros.begin(), numeros.begin() + std::ptrdiff_t(i), n) != numeros.begin() + std::ptrdiff_t(i)) {
            error = "la corrida " + texto + " está dos veces";
            return false;
        }
        if (archivo.hay_en_curso() && n == archivo.numero_en_curso()) {
            error = "la corrida " + texto + " es la que está en curso: el informe ya la lleva";
            return false;
        }
        const Corrida* c = archivo.buscar(n);
        if (c == nullptr) {
            // The message gives the range still kept, from the first and last stored runs; an
            // empty archive has neither, hence the separate text.
            const auto& guardadas = archivo.corridas();
            error = "no hay corrida " + texto + " en el archivo de " + ventana +
                    (guardadas.empty() ? std::string(" (todavía no guarda ninguna)")
                                       : " (guarda de la " + std::to_string(guardadas.front().numero()) +
                                             " a la " + std::to_string(guardadas.back().numero()) + ")");
            return false;
        }
        corridas.push_back(c);
    }
    return true;
}

bool Escribir_informe(const Programa& programa, const comun::Descriptor_ventana& d,
                      const std::string& ruta, std::span<const std::uint64_t> numeros,
                      std::string& error, const figuras::Lienzo& lienzo, bool desde_su_comienzo) {
    const Archivo_corridas& archivo = programa.archivo(d);
    std::vector<const Corrida*> superpuestas;
    if (!Corridas_archivadas(archivo, numeros, superpuestas, error)) return false;
    figuras::Formato formato;
    if (!figuras::Formato_de_ruta(ruta, formato, error)) return false;
    if (!archivo.hay_en_curso() || programa.tendencia(d) == nullptr) {
        error = "la ventana no tiene una tendencia abierta";
        return false;
    }
    Corrida en_curso;
    archivo.copiar_en_curso(en_curso);
    // The list holds plain pointers, so en_curso and corridas_desde must stay in scope until
    // Guardar_figura returns.
    std::vector<const Corrida*> corridas{&en_curso};
    corridas.insert(corridas.end(), superpuestas.begin(), superpuestas.end());
    // Desde su comienzo: copias con el tiempo corrido, que viven hasta dibujar.
    std::vector<Corrida> corridas_desde;
    if (desde_su_comienzo) {
        corridas_desde.reserve(corridas.size());
        for (const Corrida* c : corridas) corridas_desde.push_back(c->desde_su_comienzo());
        // Addresses are taken only once corridas_desde is complete, when it can no longer
        // reallocate and leave them dangling.
        for (std::size_t i = 0; i < corridas.size(); ++i) corridas[i] = &corridas_desde[i];
    }
    return Guardar_figura(Figura_analisis(corridas), ruta, lienzo, error);
}

}  // namespace app
