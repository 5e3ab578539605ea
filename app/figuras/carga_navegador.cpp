// El cargador de la edición para el navegador: allí no está el dibujante con
// Cairo y Pango, así que pedir una figura da su motivo, como cuando falta la
// biblioteca en el escritorio.
#include "app/figuras/carga.h"

namespace figuras {

const Dibujante* Dibujante_cargado(std::string& error) {
    error = "la edición para el navegador no dibuja figuras en archivos";
    return nullptr;
}

}  // namespace figuras
