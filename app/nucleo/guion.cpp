#include "app/nucleo/guion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "app/nucleo/anfitrion_programa.h"
#include "app/nucleo/guion_ejecutor.h"
#include "app/nucleo/programa.h"

namespace app {
namespace {

// Lee todo el flujo; false (con errno) si falla la lectura.
bool leer_todo(std::FILE* archivo, std::string& contenido) {
    char trozo[1 << 16];
    for (;;) {
        const std::size_t leidos = std::fread(trozo, 1, sizeof trozo, archivo);
        contenido.append(trozo, leidos);
        if (leidos < sizeof trozo) return std::ferror(archivo) == 0;
    }
}

int no_se_puede_leer(const char* ruta, int error, std::ostream& errores) {
    std::string mensaje = "guion:0: no se puede leer ";
    mensaje += ruta;
    mensaje += ": ";
    mensaje += std::strerror(error);
    mensaje += '\n';
    errores.write(mensaje.data(), std::streamsize(mensaje.size()));
    errores.flush();
    return 2;
}

}  // namespace

// El programa sin pantalla tal como arranca: la primera ventana del
// registro cargada y activa.
int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores,
                   const Registro_ventanas& registro) {
    Programa programa(registro);
    Anfitrion_programa anfitrion(programa);
    return Ejecutar_lineas(contenido, anfitrion, salida, errores);
}

int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores, const Registro_ventanas& registro) {
    Programa programa(registro);
    Anfitrion_programa anfitrion(programa);
    anfitrion.sin_archivos = true;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores);
}

int Ejecutar_guion_archivo(const char* ruta, std::ostream& salida, std::ostream& errores) {
    const bool entrada_estandar = std::strcmp(ruta, "-") == 0;
    std::FILE* archivo = entrada_estandar ? stdin : std::fopen(ruta, "rb");
    if (archivo == nullptr) return no_se_puede_leer(ruta, errno, errores);
    std::string contenido;
    errno = 0;
    const bool leido = leer_todo(archivo, contenido);
    const int error = errno != 0 ? errno : EIO;
    if (!entrada_estandar) std::fclose(archivo);
    if (!leido) return no_se_puede_leer(entrada_estandar ? "la entrada estándar" : ruta, error, errores);
    return Ejecutar_guion(contenido, salida, errores);
}

}  // namespace app
