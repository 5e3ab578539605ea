/*
 * Finds the folder of example practices and lists its .guion files, each with a title for display.
 * The path from Carpeta_practicas_ejemplo can go straight to Practicas_en, where an empty one
 * gives an empty list. Folder queries report through error_code, so a missing folder does not
 * throw.
 */
#include "app/nucleo/practicas/ejemplos.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "app/nucleo/archivos/lectura_segura.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Lo que se lee de cada archivo para sacar el título: su primera línea.
constexpr std::size_t Largo_cabecera = 4096;

std::string Titulo_de(const fs::path& ruta) {
    std::string contenido, motivo;
    // A file over the limit is accepted too, since its first bytes are enough for a title; a first
    // line longer than 4096 bytes is cut there.
    if (Leer_archivo_acotado(ruta.string(), Largo_cabecera, contenido, motivo) != Lectura_archivo::Fallo) {
        std::string_view primera(contenido);
        primera = primera.substr(0, primera.find('\n'));
        if (!primera.empty() && primera.back() == '\r') primera.remove_suffix(1);
        if (primera.starts_with('#')) {
            primera.remove_prefix(1);
            while (!primera.empty() && (primera.front() == ' ' || primera.front() == '\t'))
                primera.remove_prefix(1);
            while (!primera.empty() && (primera.back() == ' ' || primera.back() == '\t'))
                primera.remove_suffix(1);
            // A bare "#" leaves nothing here and falls through to the file name, so nivel.guion
            // gives "nivel".
            if (!primera.empty()) return std::string(primera);
        }
    }
    return ruta.stem().string();
}

}  // namespace

fs::path Carpeta_practicas_ejemplo(const fs::path& carpeta_programa) {
    // SIMULADOR_PRACTICAS_INSTALADAS: la carpeta instalada, relativa a la de
    // los ejecutables instalados (la calcula CMake con las carpetas de la
    // instalación).
    for (const fs::path& candidata :
         {carpeta_programa / "practicas", carpeta_programa / SIMULADOR_PRACTICAS_INSTALADAS}) {
        std::error_code error;
        if (fs::is_directory(candidata, error)) return candidata.lexically_normal();
    }
    return {};
}

std::vector<Practica_ejemplo> Practicas_en(const fs::path& carpeta) {
    std::vector<Practica_ejemplo> practicas;
    std::error_code error;
    if (carpeta.empty()) return practicas;
    // increment overwrites any error left by is_regular_file, so a failing entry is skipped, while
    // a failure to advance ends the list with what was found.
    for (fs::directory_iterator i(carpeta, error), fin; !error && i != fin; i.increment(error)) {
        if (i->path().extension() != ".guion" || !i->is_regular_file(error)) continue;
        practicas.push_back({Titulo_de(i->path()), i->path()});
    }
    // Directory iteration has no guaranteed order.
    std::sort(practicas.begin(), practicas.end(),
              [](const Practica_ejemplo& a, const Practica_ejemplo& b) { return a.ruta < b.ruta; });
    return practicas;
}

}  // namespace app
