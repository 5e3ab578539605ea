#include "tests/apoyo/carpeta_temporal.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace prueba {

Carpeta_temporal::Carpeta_temporal() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "simulador-XXXXXX").string();
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    // Sin carpeta la prueba no sigue: las rutas caerían en la raíz.
    if (::mkdtemp(nombre.data()) == nullptr)
        throw std::runtime_error("no se pudo crear la carpeta temporal " + plantilla);
    ruta_ = nombre.data();
}

Carpeta_temporal::~Carpeta_temporal() {
    std::error_code ignorado;
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ignorado);
}

std::vector<std::string> Carpeta_temporal::contenido() const {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(ruta_))
        nombres.push_back(e.path().filename().string());
    return nombres;
}

std::string Leer_archivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Escribir_archivo(const std::string& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace prueba
