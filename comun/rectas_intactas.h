// Rectas horizontales o verticales que siguen enteras en una trama de
// píxeles, común a la trama de 15 twips por píxel y a la trama fina. Los
// gráficos repintan su rejilla en cada tic: una recta pedida con los mismos
// extremos que una que ningún trazo tocó desde que se dibujó no se vuelve a
// recorrer. Cada recta guarda los extremos tal como se pidieron (twips, en
// precisión simple) y el rectángulo de píxeles que cubrió.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

namespace comun {

class Rectas_intactas {
public:
    // Las que se recuerdan a la vez; la rejilla más grande tiene 34.
    static constexpr std::size_t Maximo = 64;

    // ¿Sigue entera una recta con esos extremos?
    bool contiene(float ax, float ay, float bx, float by) {
        // La rejilla llega en el mismo orden en cada tic: la búsqueda empieza
        // detrás de la última encontrada y casi siempre acierta a la primera,
        // comparando los bits de los cuatro extremos de una vez. Si no son los
        // mismos bits (o es 0 frente a -0) se compara como float.
        const std::size_t n = rectas_.size();
        if (proxima_ >= n) proxima_ = 0;
        const float pedido[4] = {ax, ay, bx, by};
        if (n > 0 && std::memcmp(&rectas_[proxima_], pedido, sizeof pedido) == 0) {
            ++proxima_;
            return true;
        }
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t i = proxima_ + k;
            if (i >= n) i -= n;
            const Recta& r = rectas_[i];
            if (r.ax == ax && r.ay == ay && r.bx == bx && r.by == by) {
                proxima_ = i + 1;
                return true;
            }
        }
        return false;
    }

    // Anota una recta recién trazada que cubrió [x0, x1) × [y0, y1), si queda
    // lugar. Solo se anota la que contiene() no encontró, así que ningún par
    // de extremos está dos veces.
    void anotar(float ax, float ay, float bx, float by, int x0, int y0, int x1, int y1) {
        if (rectas_.size() < Maximo) rectas_.push_back({ax, ay, bx, by, x0, y0, x1, y1});
    }

    // Olvida las rectas que cubren algún píxel de [x0, x1) × [y0, y1): un
    // trazo les cambió un píxel.
    void olvidar(int x0, int y0, int x1, int y1);

    // La trama se borró entera.
    void vaciar() { rectas_.clear(); }
    bool vacia() const { return rectas_.empty(); }

private:
    // Los extremos van primero: contiene() compara sus bits de una vez.
    struct Recta {
        float ax, ay, bx, by;
        int x0, y0, x1, y1;
    };
    std::vector<Recta> rectas_;
    std::size_t proxima_ = 0;  // donde empieza la búsqueda siguiente
};

}  // namespace comun
