// Las órdenes del lenguaje de guiones: la única lista de sus nombres, con lo
// que cada una hace fuera de la ventana. La recorren el ejecutor (qué orden
// corre), el guion sin pantalla (si el programa debe llevar la tendencia), la
// lectura de una práctica (qué órdenes admite y qué dice de las demás) y la
// plantilla de un barrido (qué líneas escriben archivos). Una orden nueva se
// agrega aquí y en el ejecutor; docs/guion.md la describe.
#pragma once

#include <span>
#include <string_view>

namespace app {

enum class Orden : unsigned char {
    Ventana,
    Escribir,
    Teclear,
    Clic,
    Esperar,
    Tic,
    Mostrar,
    Estado,
    Dibujos,
    Indicadores,
    Exportar,
    Grafico,
    Identificar,
    Sintonizar,
    Modelo,
    Corridas,
    Informe,
};

struct Orden_guion {
    std::string_view nombre;
    Orden orden;
    bool lee_tendencia;    // lee la tendencia de la ventana: el programa debe llevarla
    bool escribe_archivo;  // escribe un archivo (en un barrido, uno por variante)
    bool en_practica;      // una práctica la admite
};

inline constexpr Orden_guion Ordenes_guion[] = {
    // nombre        orden                tendencia archivo práctica
    {"ventana", Orden::Ventana, false, false, true},
    {"escribir", Orden::Escribir, false, false, true},
    {"teclear", Orden::Teclear, false, false, false},
    {"clic", Orden::Clic, false, false, true},
    {"esperar", Orden::Esperar, false, false, false},
    {"tic", Orden::Tic, false, false, false},
    {"mostrar", Orden::Mostrar, false, false, false},
    {"estado", Orden::Estado, false, false, false},
    {"dibujos", Orden::Dibujos, false, false, false},
    {"indicadores", Orden::Indicadores, false, false, false},
    {"exportar", Orden::Exportar, true, true, false},
    {"grafico", Orden::Grafico, false, true, false},
    {"identificar", Orden::Identificar, false, false, false},
    {"sintonizar", Orden::Sintonizar, false, false, false},
    {"modelo", Orden::Modelo, false, false, false},
    {"corridas", Orden::Corridas, true, false, false},
    {"informe", Orden::Informe, true, true, false},
};

// La orden de ese nombre, o nullptr si el lenguaje no la tiene.
constexpr const Orden_guion* Buscar_orden_guion(std::string_view nombre) {
    for (const Orden_guion& o : Ordenes_guion)
        if (o.nombre == nombre) return &o;
    return nullptr;
}

}  // namespace app
