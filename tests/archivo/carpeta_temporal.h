// Carpeta temporal propia de cada prueba, que se borra con todo lo que tenga.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace prueba {

class Carpeta_temporal {
public:
    // En la carpeta temporal del sistema, o dentro de base si se da.
    explicit Carpeta_temporal(const std::string& base = std::string()) {
        const std::filesystem::path donde =
            base.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(base);
        std::string plantilla = (donde / "archivo-XXXXXX").string();
        std::vector<char> nombre(plantilla.begin(), plantilla.end());
        nombre.push_back('\0');
        if (::mkdtemp(nombre.data()) != nullptr) ruta_ = nombre.data();
    }
    ~Carpeta_temporal() {
        std::error_code ignorado;
        if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ignorado);
    }
    Carpeta_temporal(const Carpeta_temporal&) = delete;
    Carpeta_temporal& operator=(const Carpeta_temporal&) = delete;

    // Ruta de un archivo dentro de la carpeta.
    std::string operator/(const std::string& nombre) const { return ruta_ + "/" + nombre; }
    const std::string& ruta() const { return ruta_; }
    // Nombres de lo que hay dentro, en cualquier orden.
    std::vector<std::string> contenido() const;

private:
    std::string ruta_;
};

// Nombres de lo que hay en una carpeta, en cualquier orden.
inline std::vector<std::string> Nombres(const std::string& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        nombres.push_back(e.path().filename().string());
    return nombres;
}

inline std::vector<std::string> Carpeta_temporal::contenido() const { return Nombres(ruta_); }

// Bytes de un archivo entero (vacío si no se puede leer).
inline std::string Leer_archivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void Escribir_archivo(const std::string& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

// Parte un texto en líneas terminadas en '\n' (la última sin salto, si la hay).
inline std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        const std::size_t salto = texto.find('\n', desde);
        if (salto == std::string::npos) {
            lineas.push_back(texto.substr(desde));
            break;
        }
        lineas.push_back(texto.substr(desde, salto - desde));
        desde = salto + 1;
    }
    return lineas;
}

// Celdas de una fila de CSV sin comillas.
inline std::vector<std::string> Celdas(const std::string& fila) {
    std::vector<std::string> celdas;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t coma = fila.find(',', desde);
        celdas.push_back(fila.substr(desde, coma == std::string::npos ? std::string::npos : coma - desde));
        if (coma == std::string::npos) return celdas;
        desde = coma + 1;
    }
}

}  // namespace prueba
