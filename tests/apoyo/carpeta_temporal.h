// Carpeta temporal propia de cada prueba, que se borra con todo lo que tenga,
// y la lectura y escritura de archivos enteros dentro de ella.
#pragma once

#include <string>
#include <vector>

namespace prueba {

class Carpeta_temporal {
public:
    // Una carpeta nueva bajo la carpeta temporal del sistema, o dentro de base
    // si se da; si no se puede crear lanza std::runtime_error y la prueba falla.
    explicit Carpeta_temporal(const std::string& base = std::string());
    ~Carpeta_temporal();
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
std::vector<std::string> Nombres(const std::string& carpeta);

// Bytes de un archivo entero (vacío si no se puede leer).
std::string Leer_archivo(const std::string& ruta);

// Escribe el archivo entero con esos bytes.
void Escribir_archivo(const std::string& ruta, const std::string& bytes);

}  // namespace prueba
