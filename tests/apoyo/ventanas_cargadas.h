// Cada ventana cargada de un programa, en el orden de su registro. Las
// pruebas que recorren el registro miran solo las que están cargadas: el
// registro puede tener más plantas que las que la prueba abrió (la
// construcción de prueba agrega una tercera).
#pragma once

#include <vector>

#include "app/nucleo/programa/programa.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace prueba {

struct Ventana_cargada {
    const comun::Descriptor_ventana& descriptor;
    comun::Ventana& ventana;
};

inline std::vector<Ventana_cargada> Ventanas_cargadas(app::Programa& programa) {
    std::vector<Ventana_cargada> cargadas;
    for (const comun::Descriptor_ventana* d : programa.registro())
        if (comun::Ventana* v = programa.ventana(*d)) cargadas.push_back({*d, *v});
    return cargadas;
}

}  // namespace prueba
