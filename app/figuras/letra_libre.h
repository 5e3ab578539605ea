// La letra de las figuras sin Pango ni fontconfig: DejaVu Sans leída con
// FreeType de sus dos archivos (normal y negrita), medida y escrita en
// unidades de la letra sin ajuste a la rejilla (como hace Pango con el
// ajuste de medidas apagado, letra.h), con el interletraje de su tabla
// "kern". Da los contornos de cada glifo para escribirlos como caminos: el
// SVG se ve igual en una máquina que no tiene la letra.
//
// No admite dos hilos a la vez (FreeType no lo admite sobre una misma cara):
// quien la usa pasa de a uno.
#pragma once

#include <string>
#include <vector>

#include "app/figuras/medidor.h"

namespace figuras {

class Letra_libre final : public Medidor {
public:
    // La letra del proceso, cargada la primera vez de la carpeta de la
    // letra; nullptr con el motivo si faltan los archivos o no se leen.
    static Letra_libre* Comun(std::string& error);

    Medida_texto medir(const std::string& texto, Estilo_texto estilo) override;

    // Los glifos del renglón en orden, con su comienzo en unidades de la
    // letra (unidades_por_em por em) desde el del renglón; ancho, el del
    // renglón en las mismas unidades.
    struct Glifo_colocado {
        unsigned indice = 0;
        long x = 0;
    };
    std::vector<Glifo_colocado> colocar(const std::string& texto, bool negrita, long& ancho);

    // El contorno del glifo como datos de un camino SVG en unidades de la
    // letra, con y hacia arriba desde la línea de base; vacío si el glifo
    // no tiene tinta (el espacio).
    const std::string& contorno(bool negrita, unsigned indice);

    double unidades_por_em(bool negrita) const;
    // De arriba del renglón a la línea de base, en unidades de la letra.
    double ascenso(bool negrita) const;

private:
    struct Cara;
    explicit Letra_libre(std::vector<Cara*> caras) : caras_(std::move(caras)) {}
    std::vector<Cara*> caras_;  // normal y negrita
};

}  // namespace figuras
