/*
 * Runs a script inside the test process and gathers its exit code and both output streams, so that
 * a test can compare them as plain strings.
 */
#include "tests/apoyo/correr_guion.h"

#include <sstream>

#include "app/nucleo/guion/guion.h"

namespace prueba {

namespace {

// The three entry points differ only in the function they pass; each run gets fresh streams, so no
// text carries over between runs.
template <class Ejecutar>
Corrida Correr(Ejecutar&& ejecutar) {
    std::ostringstream salida, errores;
    Corrida c;
    c.codigo = ejecutar(salida, errores);
    c.salida = salida.str();
    c.errores = errores.str();
    return c;
}

}  // namespace

Corrida Correr_guion(std::string_view guion) {
    return Correr(
        [&](std::ostream& s, std::ostream& e) { return app::Ejecutar_guion(guion, s, e); });
}

Corrida Correr_guion_sin_archivos(std::string_view guion) {
    return Correr([&](std::ostream& s, std::ostream& e) {
        return app::Ejecutar_guion_sin_archivos(guion, s, e);
    });
}

Corrida Correr_guion_archivo(const std::string& ruta) {
    return Correr([&](std::ostream& s, std::ostream& e) {
        return app::Ejecutar_guion_archivo(ruta.c_str(), s, e);
    });
}

}  // namespace prueba
