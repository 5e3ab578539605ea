/*
 * Writes the run listing by building each line in a string and handing it whole to the output.
 * Archived runs go first, in the order the archive holds them, and the run in progress follows if
 * there is one.
 */
#include "app/nucleo/guion/salida_corridas.h"

#include <charconv>
#include <cmath>
#include <string>

#include "comun/numeros.h"

namespace app {
namespace {

void Agregar_tiempo(double segundos, std::string& linea) {
    linea += ' ';
    // A time that is not finite has no number to print; the dash keeps the line at the same number
    // of columns.
    if (!std::isfinite(segundos)) {
        linea += '-';
        return;
    }
    char texto[comun::Largo_texto_numero];
    linea.append(texto, comun::Texto_numero(segundos, texto));
}

void Agregar_linea(std::uint64_t numero, double desde, double hasta, std::string_view como,
                   Salida_guion& salida) {
    std::string linea = "corrida ";
    // An unsigned 64-bit number has at most 20 digits, so 24 bytes are enough.
    char cifras[24];
    const auto r = std::to_chars(cifras, cifras + sizeof cifras, numero);
    linea.append(cifras, r.ptr);
    Agregar_tiempo(desde, linea);
    Agregar_tiempo(hasta, linea);
    linea += ' ';
    linea += como;
    linea += '\n';
    salida.agregar(linea);
}

}  // namespace

void Agregar_corridas(const Archivo_corridas& archivo, Salida_guion& salida) {
    for (const Corrida& c : archivo.corridas())
        Agregar_linea(c.numero(), c.desde_s(), c.hasta_s(), c.como(), salida);
    if (archivo.hay_en_curso())
        Agregar_linea(archivo.numero_en_curso(), archivo.desde_en_curso_s(),
                      archivo.hasta_en_curso_s(), Como_en_curso, salida);
}

}  // namespace app
