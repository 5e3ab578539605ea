/*
 * Forgets lines whose half-open pixel rectangle overlaps the given one; shared edges don't count.
 */
#include "comun/rectas_intactas.h"

namespace comun {

void Rectas_intactas::olvidar(int x0, int y0, int x1, int y1) {
    std::erase_if(rectas_, [&](const Recta& r) {
        return r.x0 < x1 && x0 < r.x1 && r.y0 < y1 && y0 < r.y1;
    });
}

}  // namespace comun
