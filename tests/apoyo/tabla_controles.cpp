#include "tests/apoyo/tabla_controles.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace prueba {

namespace {

using comun::Clase_control;
using comun::Declaracion;

std::string Nombre(const Declaracion& d) {
    return std::string(d.nombre.empty() ? d.texto : d.nombre);
}

// Lo que una etiqueta no puede tapar: otra etiqueta, un campo, una opción o
// un botón de su contenedor; dentro de un marco, tampoco una figura, una
// superficie ni una caja de varias líneas. Fuera de los marcos los rótulos de
// los instrumentos van dentro de su burbuja y los de la escala junto al
// gráfico.
bool Tapable_por_etiqueta(const Declaracion& d) {
    switch (d.clase) {
        case Clase_control::Etiqueta:
        case Clase_control::Campo:
        case Clase_control::Opcion:
        case Clase_control::Boton: return true;
        case Clase_control::Figura:
        case Clase_control::Superficie:
        case Clase_control::Campo_multilinea: return !d.marco.empty();
        default: return false;
    }
}

// Donde se teclea o se pulsa.
bool Se_teclea_o_se_pulsa(const Declaracion& d) {
    return d.clase == Clase_control::Campo || d.clase == Clase_control::Boton;
}

// [x0, x1) × [y0, y1) en twips, en el sistema de su marco. Una línea va de
// (x, y) a (ancho, alto).
struct Caja {
    int x0, y0, x1, y1;
};

Caja Caja_de(const Declaracion& d) {
    if (d.clase == Clase_control::Linea)
        return {std::min(d.x, d.ancho), std::min(d.y, d.alto), std::max(d.x, d.ancho),
                std::max(d.y, d.alto)};
    return {d.x, d.y, d.x + d.ancho, d.y + d.alto};
}

bool Se_tapan(const Caja& a, const Caja& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

std::vector<std::string> Problemas_de_tabla(std::span<const Declaracion> tabla) {
    std::vector<std::string> problemas;
    std::map<std::string_view, const Declaracion*> marcos;
    std::set<std::string_view> nombres;
    for (const Declaracion& d : tabla) {
        if (!d.nombre.empty() && !nombres.insert(d.nombre).second)
            problemas.push_back(Nombre(d) + ": nombre repetido");
        if (d.clase == Clase_control::Marco) marcos[d.nombre] = &d;
    }

    for (const Declaracion& d : tabla) {
        if (d.clase == Clase_control::Temporizador) continue;
        const Caja c = Caja_de(d);
        if (c.x0 < 0 || c.y0 < 0) problemas.push_back(Nombre(d) + ": fuera de su contenedor");
        if ((d.clase == Clase_control::Campo || d.clase == Clase_control::Opcion) &&
            d.ayuda.size() < 20)
            problemas.push_back(Nombre(d) + ": sin ayuda");
        if (d.marco.empty()) {
            if (c.x1 > Ancho_pantalla_twips || c.y1 > Alto_pantalla_twips)
                problemas.push_back(Nombre(d) + ": no cabe en la pantalla");
            continue;
        }
        const auto m = marcos.find(d.marco);
        if (m == marcos.end()) {
            problemas.push_back(Nombre(d) + ": su marco " + std::string(d.marco) + " no existe");
            continue;
        }
        if (c.x1 > m->second->ancho || c.y1 > m->second->alto)
            problemas.push_back(Nombre(d) + ": se sale de " + std::string(d.marco));
    }

    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const Declaracion& a = tabla[i];
        for (std::size_t j = 0; j < tabla.size(); ++j) {
            const Declaracion& b = tabla[j];
            if (i == j || a.marco != b.marco || !Se_tapan(Caja_de(a), Caja_de(b))) continue;
            const bool etiqueta = a.clase == Clase_control::Etiqueta && Tapable_por_etiqueta(b);
            const bool entradas = i < j && Se_teclea_o_se_pulsa(a) && Se_teclea_o_se_pulsa(b);
            if (etiqueta || entradas) problemas.push_back(Nombre(a) + " tapa a " + Nombre(b));
        }
    }

    // Cada campo tiene a su lado, en su mismo marco, una etiqueta que dice
    // qué es o en qué unidad está: en su fila a la izquierda o a la derecha,
    // o encima en su columna.
    for (const Declaracion& campo : tabla) {
        if (campo.clase != Clase_control::Campo) continue;
        const Caja c = Caja_de(campo);
        const bool rotulado = std::any_of(tabla.begin(), tabla.end(), [&](const Declaracion& e) {
            if (e.clase != Clase_control::Etiqueta || e.marco != campo.marco) return false;
            const Caja r = Caja_de(e);
            const bool misma_fila = r.y0 < c.y1 && c.y0 < r.y1;
            const bool misma_columna = r.x0 < c.x1 && c.x0 < r.x1;
            return (misma_fila && (r.x1 <= c.x0 || r.x0 >= c.x1)) ||
                   (misma_columna && r.y1 <= c.y0);
        });
        if (!rotulado) problemas.push_back(Nombre(campo) + ": sin etiqueta a su lado");
    }
    return problemas;
}

}  // namespace prueba
