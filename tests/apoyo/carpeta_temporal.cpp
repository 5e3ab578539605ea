/*
 * Gives a test a uniquely named directory that lasts as long as its object, plus helpers that list
 * a directory and read or write whole files as raw bytes. The constructor either leaves a valid
 * path in ruta_ or throws, and the destructor removes the tree.
 */
#include "tests/apoyo/carpeta_temporal.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace prueba {

Carpeta_temporal::Carpeta_temporal(const std::string& base) {
    const std::filesystem::path donde =
        base.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(base);
    std::string plantilla = (donde / "simulador-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer; plantilla
    // stays intact for the error message.
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    // Sin carpeta la prueba no sigue: las rutas caerían en la raíz.
    if (::mkdtemp(nombre.data()) == nullptr)
        throw std::runtime_error("no se pudo crear la carpeta temporal " + plantilla);
    ruta_ = nombre.data();
}

Carpeta_temporal::~Carpeta_temporal() {
    // Receives any deletion failure, which would otherwise be thrown out of a destructor.
    std::error_code ignorado;
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ignorado);
}

std::vector<std::string> Nombres(const std::string& carpeta) {
    std::vector<std::string> nombres;
    // Lists one level only, without entering subdirectories, and throws if the directory cannot be
    // opened.
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        nombres.push_back(e.path().filename().string());
    return nombres;
}

std::vector<std::string> Carpeta_temporal::contenido() const { return Nombres(ruta_); }

std::string Leer_archivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Escribir_archivo(const std::string& ruta, const std::string& bytes) {
    // Opening this way truncates, so nothing of an earlier, longer file remains.
    std::ofstream f(ruta, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace prueba
