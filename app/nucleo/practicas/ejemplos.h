// Las prácticas de ejemplo que trae el programa: archivos de práctica
// (*.guion) en una carpeta que se busca a partir de la del ejecutable, sin
// rutas fijas: practicas/ a su lado en el árbol de construcción, y la
// carpeta de datos del programa instalado (share/simulador/practicas, en el
// mismo lugar relativo a bin/ que eligió la instalación).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct Practica_ejemplo {
    std::string titulo;          // la primera línea de comentario, sin "#"
    std::filesystem::path ruta;
};

// La carpeta de las prácticas de ejemplo de un programa que está en
// carpeta_programa, o vacía si no hay ninguna.
std::filesystem::path Carpeta_practicas_ejemplo(const std::filesystem::path& carpeta_programa);

// Las prácticas (*.guion) de la carpeta, por nombre de archivo. El título de
// cada una es su primera línea de comentario ("# Sintonía del lazo de
// nivel"); si no empieza con un comentario, el nombre del archivo sin ".guion".
std::vector<Practica_ejemplo> Practicas_en(const std::filesystem::path& carpeta);

}  // namespace app
