#include "comun/ajuste_titulos.h"

#include <algorithm>
#include <limits>

namespace comun {
namespace {

using Clase = Pieza_ajuste::Clase;

// ¿Es el marco `quizas` uno de los que contienen a la pieza i?
bool Contiene(std::span<const Pieza_ajuste> piezas, int quizas, std::size_t i) {
    for (int m = piezas[i].marco; m >= 0; m = piezas[std::size_t(m)].marco)
        if (m == quizas) return true;
    return false;
}

// Ancho (px) desde el borde izquierdo del título hasta el primer control que
// empieza a su derecha en la franja [y, y + alto), de su marco o de otro (un
// marco vecino puede montarse sobre el borde del suyo), o hasta lo de dentro
// del recuadro de su marco. En el área no hay borde: el área crece con lo que
// contiene.
int Ancho_libre(std::span<const Pieza_ajuste> piezas, std::size_t i, int alto) {
    const Rect_px& t = piezas[i].lugar;
    long long limite = std::numeric_limits<int>::max();
    if (piezas[i].marco >= 0) limite = piezas[std::size_t(piezas[i].marco)].interior_derecha;
    for (std::size_t j = 0; j < piezas.size(); ++j) {
        if (j == i || Contiene(piezas, int(j), i)) continue;
        const Rect_px& o = piezas[j].lugar;
        if (o.x <= t.x) continue;
        if (o.abajo() <= t.y || o.y >= t.y + alto) continue;
        limite = std::min<long long>(limite, o.x);
    }
    return int(std::clamp<long long>(limite - t.x, 0, std::numeric_limits<int>::max()));
}

// La letra más grande, de letra_px hacia abajo de a un píxel y nunca por
// debajo de 1, con la que el título cabe.
template <typename Cabe>
int Letra_que_cabe(int letra_px, Cabe cabe) {
    int tamano = letra_px;
    while (tamano > 1 && !cabe(tamano)) --tamano;
    return tamano;
}

int Bajada_marco(std::span<const Pieza_ajuste> piezas, std::size_t i) {
    const Pieza_ajuste& marco = piezas[i];
    if (marco.titulo.ancho <= 0 || marco.titulo.alto <= 0) return 0;
    // La franja del título, desde arriba del marco hasta el pie del título.
    const Rect_px franja{marco.titulo.x, marco.lugar.y, marco.titulo.ancho,
                         marco.titulo.abajo() - marco.lugar.y};
    int bajada = 0;
    for (std::size_t j = 0; j < piezas.size(); ++j) {
        if (j == i || Contiene(piezas, int(j), i) || Contiene(piezas, int(i), j)) continue;
        const Rect_px& o = piezas[j].lugar;
        const bool cruza = o.x < franja.derecha() && franja.x < o.derecha() && o.y < franja.abajo() &&
                           franja.y < o.abajo() && o.ancho > 0 && o.alto > 0;
        if (!cruza || o.y >= franja.y) continue;
        const int encima = o.abajo() - franja.y;
        if (encima <= marco.alto_letra / 2) bajada = std::max(bajada, encima);
    }
    return bajada;
}

}  // namespace

std::vector<Ajuste_titulo> Ajustar_titulos(std::span<const Pieza_ajuste> piezas, int letra_px,
                                           const Medir_titulo& medir) {
    std::vector<Ajuste_titulo> ajustes;
    ajustes.reserve(piezas.size());
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        const Pieza_ajuste& p = piezas[i];
        Ajuste_titulo a{p.lugar, letra_px, 0};
        switch (p.clase) {
        case Clase::Etiqueta: {
            const int alto = std::max(p.lugar.alto, medir(i, letra_px).alto);
            const int libre = Ancho_libre(piezas, i, alto);
            a.letra_px = Letra_que_cabe(letra_px, [&](int px) { return medir(i, px).ancho <= libre; });
            const Medida_titulo necesario = medir(i, a.letra_px);
            a.lugar.ancho = std::max(p.lugar.ancho, necesario.ancho);
            a.lugar.alto = std::max(p.lugar.alto, necesario.alto);
            break;
        }
        case Clase::Opcion: {
            // Las opciones solo crecen a lo ancho: van apiladas a 15 px y
            // crecer hacia abajo taparía la de abajo. Si su título no cabe a
            // lo ancho, o su letra no cabe a lo alto, la letra se achica.
            const int libre = Ancho_libre(piezas, i, p.lugar.alto);
            a.letra_px = Letra_que_cabe(letra_px, [&](int px) {
                const Medida_titulo m = medir(i, px);
                return m.ancho <= libre && m.alto_letra <= p.lugar.alto;
            });
            a.lugar.ancho = std::max(p.lugar.ancho, medir(i, a.letra_px).ancho);
            break;
        }
        case Clase::Marco:
            a.bajada = Bajada_marco(piezas, i);
            break;
        case Clase::Otro:
            break;
        }
        ajustes.push_back(a);
    }
    return ajustes;
}

}  // namespace comun
