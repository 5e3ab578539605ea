#include "app/nucleo/guion.h"

#include <ostream>

namespace app {

int Ejecutar_guion(std::string_view, std::ostream&, std::ostream& errores) {
    errores << "guion:0: sin implementar\n";
    return 2;
}

int Ejecutar_guion_archivo(const char*, std::ostream& salida, std::ostream& errores) {
    return Ejecutar_guion({}, salida, errores);
}

}  // namespace app
