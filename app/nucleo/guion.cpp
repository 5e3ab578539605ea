#include "app/nucleo/guion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "app/nucleo/exportar.h"
#include "app/nucleo/guion_ejecutor.h"
#include "app/nucleo/programa.h"

namespace app {
namespace {

// El programa sin pantalla tal como arranca: la primera ventana del
// registro cargada y activa.
class Anfitrion_programa : public Anfitrion_guion {
public:
    explicit Anfitrion_programa(const Registro_ventanas& registro) : programa_(registro) {}

    bool activar(std::string_view nombre) override {
        const comun::Descriptor_ventana* d = programa_.registro().buscar(nombre);
        if (d == nullptr) return false;
        programa_.activar(*d);
        return true;
    }
    comun::Ventana& activa() override { return *programa_.activa(); }
    comun::Reloj& reloj() override { return programa_.reloj(); }
    comun::Registro_dibujos& registro_dibujos() override { return programa_.registro_dibujos(); }
    const Indicadores_lazo* indicadores() override {
        return programa_.indicadores(*programa_.descriptor_activa());
    }
    bool exportar_tendencia(const std::string& ruta, Dialecto_csv dialecto,
                            std::string& error) override {
        if (!escribe_archivos(error)) return false;
        return Exportar_tendencia(programa_, *programa_.descriptor_activa(), ruta, error, dialecto);
    }
    const Archivo_corridas* archivo_corridas() override {
        return &programa_.archivo(*programa_.descriptor_activa());
    }
    bool guardar_grafico(const std::string& ruta, std::string& error) override {
        if (!escribe_archivos(error)) return false;
        return Guardar_grafico(programa_, *programa_.descriptor_activa(), ruta, error);
    }

    bool sin_archivos = false;

private:
    bool escribe_archivos(std::string& error) const {
        if (sin_archivos) error = "este guion no puede escribir archivos";
        return !sin_archivos;
    }

    Programa programa_;
};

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

int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores,
                   const Registro_ventanas& registro) {
    Anfitrion_programa anfitrion(registro);
    return Ejecutar_lineas(contenido, anfitrion, salida, errores);
}

int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores, const Registro_ventanas& registro) {
    Anfitrion_programa anfitrion(registro);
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
