// El cargador de la edición para el navegador: allí no hay Cairo ni
// bibliotecas que abrir, así que el dibujante es el de SVG, enlazado en el
// módulo (dibujante_svg.h).
#include "app/figuras/carga.h"
#include "app/figuras/dibujante_svg.h"

namespace figuras {

const Dibujante* Dibujante_cargado(std::string&) { return &Dibujante_svg(); }

}  // namespace figuras
