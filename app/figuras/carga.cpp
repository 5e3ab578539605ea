/*
 * Finds the drawing entry point at run time and keeps the outcome for the life of the process.
 * Dibujante_cargado runs Cargar once; Cargar looks first for the symbol in what the process
 * already has loaded and then tries two paths built from the executable's own folder. Either way
 * the function found goes through De_la_entrada, which asks it for the interface version compiled
 * into this code. Failures come back as a null dibujante with the reason in error.
 */
#include "app/figuras/carga.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace figuras {
namespace {

using Entrada = const Dibujante* (*)(int);
constexpr const char* Simbolo = "simulador_figuras_dibujante";

struct Carga {
    const Dibujante* dibujante = nullptr;
    std::string error;
};

Carga De_la_entrada(Entrada entrada, const std::string& donde) {
    const Dibujante* d = entrada(Version_dibujante);
    if (d == nullptr) return {nullptr, "la biblioteca de figuras " + donde + " es de otra versión del programa"};
    return {d, {}};
}

// La carpeta del ejecutable que corre, con la barra final.
bool Carpeta_del_programa(std::string& carpeta, std::string& error) {
    std::string ruta(4096, '\0');
    const ssize_t largo = readlink("/proc/self/exe", ruta.data(), ruta.size());
    // readlink cuts a long path without saying so, so a result that fills all 4096 bytes counts as
    // too long.
    if (largo <= 0 || std::size_t(largo) >= ruta.size()) {
        error = std::string("no se encuentra la carpeta del programa: ") +
                std::strerror(largo < 0 ? errno : ENAMETOOLONG);
        return false;
    }
    ruta.resize(std::size_t(largo));
    carpeta = ruta.substr(0, ruta.rfind('/') + 1);
    return true;
}

Carga Cargar() {
    // Ya en el proceso: quien enlazó la biblioteca no la abre de nuevo.
    if (void* f = dlsym(RTLD_DEFAULT, Simbolo))
        return De_la_entrada(reinterpret_cast<Entrada>(f), "enlazada");
    std::string carpeta, error;
    if (!Carpeta_del_programa(carpeta, error)) return {nullptr, error};
    const std::vector<std::string> rutas = {
        carpeta + Nombre_biblioteca,
        carpeta + SIMULADOR_FIGURAS_RELATIVA + "/" + Nombre_biblioteca,
    };
    for (const std::string& ruta : rutas) {
        // An absent file moves on to the next path, but the first one that exists decides the
        // result, and its failure is reported instead of trying the other.
        if (access(ruta.c_str(), F_OK) != 0) continue;
        void* biblioteca = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (biblioteca == nullptr) {
            const char* motivo = dlerror();
            return {nullptr, "no se pudo abrir la biblioteca de figuras " + ruta + ": " +
                                 (motivo != nullptr ? motivo : "motivo desconocido")};
        }
        void* f = dlsym(biblioteca, Simbolo);
        if (f == nullptr) return {nullptr, ruta + " no es la biblioteca de figuras del programa"};
        return De_la_entrada(reinterpret_cast<Entrada>(f), ruta);
    }
    return {nullptr, std::string("no se encuentra la biblioteca de figuras ") + Nombre_biblioteca +
                         " (se buscó en " + rutas[0] + " y " + rutas[1] + ")"};
}

}  // namespace

const Dibujante* Dibujante_cargado(std::string& error) {
    // A local static is initialised once even when several threads arrive together; the later ones
    // wait for the first.
    static const Carga carga = Cargar();
    if (carga.dibujante == nullptr) error = carga.error;
    return carga.dibujante;
}

}  // namespace figuras
