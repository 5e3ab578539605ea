#include "app/qt/controles/muestreo_rejilla.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace app::qt {
namespace {

constexpr int Muestras = 16;
constexpr int Minimo_de_linea = Muestras * 3 / 4;

// La muestra i de una recta de "largo" píxeles: en el medio de su dieciseisavo.
int Muestra(int i, int largo) { return int(static_cast<long long>(2 * i + 1) * largo / (2 * Muestras)); }

// ¿No son fondo casi todas las muestras a lo largo de la recta?
template <typename Pixel>
bool Casi_entera(int largo, std::uint32_t fondo, Pixel pixel) {
    if (largo <= 0) return false;
    int trazadas = 0;
    for (int i = 0; i < Muestras; ++i) trazadas += pixel(Muestra(i, largo)) != fondo;
    return trazadas >= Minimo_de_linea;
}

}  // namespace

bool Alguna_muestra_en(int largo, int desde, int hasta) {
    for (int i = 0; i < Muestras; ++i) {
        const int en = Muestra(i, largo);
        if (en >= desde && en < hasta) return true;
    }
    return false;
}

bool Columna_es_linea(const std::uint32_t* pixeles, int ancho, int alto, int x,
                      std::uint32_t fondo) {
    return Casi_entera(alto, fondo, [&](int y) {
        return pixeles[std::size_t(y) * std::size_t(ancho) + std::size_t(x)];
    });
}

bool Fila_es_linea(const std::uint32_t* pixeles, int ancho, int alto, int y, std::uint32_t fondo) {
    (void)alto;
    const std::uint32_t* fila = pixeles + std::size_t(y) * std::size_t(ancho);
    return Casi_entera(ancho, fondo, [&](int x) { return fila[x]; });
}

std::vector<Tramo> Tramos(const std::vector<char>& es_linea) {
    std::vector<Tramo> tramos;
    const int n = int(es_linea.size());
    for (int i = 0; i < n;) {
        if (!es_linea[std::size_t(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && es_linea[std::size_t(j)]) ++j;
        tramos.push_back({i, j});
        i = j;
    }
    return tramos;
}

std::vector<int> Muestreo(int finos, int pantalla, double escala, int factor,
                          const std::vector<Tramo>& lineas) {
    std::vector<int> fino(std::size_t(std::max(0, pantalla)));
    if (finos <= 0) return fino;
    // El píxel de pantalla p cubre los finos [p·F/s, (p+1)·F/s): toma el último.
    for (int p = 0; p < pantalla; ++p)
        fino[std::size_t(p)] =
            std::clamp(int(std::ceil((p + 1) * double(factor) / escala)) - 1, 0, finos - 1);
    std::vector<char> tocado(fino.size(), 0);
    // Píxeles de pantalla que se pueden pasar a una línea o sacar de ella sin
    // tocar otra: ni ya ajustados ni de otra línea.
    const auto libre = [&](int p, const Tramo& propia) {
        if (p < 0 || p >= pantalla || tocado[std::size_t(p)]) return false;
        const int f = fino[std::size_t(p)];
        for (const Tramo& t : lineas)
            if (&t != &propia && f >= t.desde - 1 && f <= t.hasta) return false;
        return true;
    };
    for (const Tramo& t : lineas) {
        // Los píxeles de pantalla que caen en la línea: [p0, p1).
        const int p0 = int(std::lower_bound(fino.begin(), fino.end(), t.desde) - fino.begin());
        const int p1 = int(std::lower_bound(fino.begin(), fino.end(), t.hasta) - fino.begin());
        const int grosor = std::max(1, int(std::lround((t.hasta - t.desde) * escala / factor)));
        // Centro de la línea en píxeles de pantalla, con el mismo corrimiento
        // que el muestreo (cada píxel toma el último fino que cubre).
        const double centro = (t.desde + t.hasta) / 2.0 * escala / factor - 0.5;
        int a = p0, b = p1;
        const auto sacar_derecha = [&] {
            if (t.hasta >= finos || !libre(b - 1, t)) return false;
            --b;
            fino[std::size_t(b)] = t.hasta;
            tocado[std::size_t(b)] = 1;
            return true;
        };
        const auto sacar_izquierda = [&] {
            if (t.desde <= 0 || !libre(a, t)) return false;
            fino[std::size_t(a)] = t.desde - 1;
            tocado[std::size_t(a)] = 1;
            ++a;
            return true;
        };
        while (b - a > grosor) {
            // Sale el píxel del borde más lejano al centro; pasa al fondo vecino.
            const bool por_la_derecha = (a + b) / 2.0 > centro;
            if (!(por_la_derecha ? sacar_derecha() || sacar_izquierda()
                                 : sacar_izquierda() || sacar_derecha()))
                break;
        }
        const auto entrar_derecha = [&] {
            if (!libre(b, t)) return false;
            fino[std::size_t(b)] = t.hasta - 1;
            tocado[std::size_t(b)] = 1;
            ++b;
            return true;
        };
        const auto entrar_izquierda = [&] {
            if (!libre(a - 1, t)) return false;
            --a;
            fino[std::size_t(a)] = t.desde;
            tocado[std::size_t(a)] = 1;
            return true;
        };
        while (b - a < grosor) {
            // Entra el píxel vecino del lado más cercano al centro.
            const bool por_la_derecha = (a + b) / 2.0 < centro;
            if (!(por_la_derecha ? entrar_derecha() || entrar_izquierda()
                                 : entrar_izquierda() || entrar_derecha()))
                break;
        }
    }
    return fino;
}

}  // namespace app::qt
