#include "app/nucleo/guion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "app/nucleo/exportar.h"
#include "app/nucleo/guion_ejecutor.h"
#include "app/nucleo/guion_lector.h"
#include "app/nucleo/programa.h"

namespace app {
namespace {

// El programa sin pantalla tal como arranca: Ventana_nivel cargada y activa.
class Anfitrion_programa : public Anfitrion_guion {
public:
    explicit Anfitrion_programa(const Opciones_programa& opciones = {}) : programa_(opciones) {}

    bool activar(std::string_view nombre) override {
        if (nombre == "nivel") programa_.activar(Cual::Nivel);
        else if (nombre == "ph") programa_.activar(Cual::PH);
        else return false;
        return true;
    }
    comun::Ventana& activa() override { return *programa_.activa(); }
    comun::Reloj& reloj() override { return programa_.reloj(); }
    comun::Registro_dibujos& registro_dibujos() override { return programa_.registro_dibujos(); }
    const Indicadores_lazo* indicadores() override {
        return programa_.indicadores(programa_.cual(*programa_.activa()));
    }
    bool exportar_tendencia(const std::string& ruta, std::string& error) override {
        if (!escribe_archivos(error)) return false;
        return Exportar_tendencia(programa_, programa_.cual(*programa_.activa()), ruta, error);
    }
    bool guardar_grafico(const std::string& ruta, std::string& error) override {
        if (!escribe_archivos(error)) return false;
        return Guardar_grafico(programa_, programa_.cual(*programa_.activa()), ruta, error);
    }

    bool sin_archivos = false;

private:
    bool escribe_archivos(std::string& error) const {
        if (sin_archivos) error = "este guion no puede escribir archivos";
        return !sin_archivos;
    }

    Programa programa_;
};

// Alguna línea del guion es una orden "exportar" (la que lee la tendencia).
bool exporta_tendencia(std::string_view contenido) {
    Lineas_guion lineas(contenido);
    std::string_view linea;
    Palabra_guion palabra;
    while (lineas.siguiente(linea)) {
        Palabras_guion palabras(linea);
        if (palabras.siguiente(palabra) == Lectura::Palabra && !palabra.entre_comillas &&
            palabra.suelta == "exportar")
            return true;
    }
    return false;
}

// Lee todo el flujo; false (con errno) si falla la lectura.
bool leer_todo(std::FILE* archivo, std::string& contenido) {
    char trozo[1 << 16];
    for (;;) {
        const std::size_t leidos = std::fread(trozo, 1, sizeof trozo, archivo);
        contenido.append(trozo, leidos);
        if (leidos < sizeof trozo) return std::ferror(archivo) == 0;
    }
}

bool no_se_puede_leer(const char* ruta, int error, std::ostream& errores) {
    std::string mensaje = "guion:0: no se puede leer ";
    mensaje += ruta;
    mensaje += ": ";
    mensaje += std::strerror(error);
    mensaje += '\n';
    errores.write(mensaje.data(), std::streamsize(mensaje.size()));
    errores.flush();
    return false;
}

}  // namespace

int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores) {
    Anfitrion_programa anfitrion;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores);
}

int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores) {
    Anfitrion_programa anfitrion;
    anfitrion.sin_archivos = true;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores);
}

int Ejecutar_guion_cancelable(std::string_view contenido, std::ostream& salida,
                              std::ostream& errores, const std::atomic<bool>& cancelar) {
    Opciones_programa programa;
    programa.tendencias = exporta_tendencia(contenido);
    Anfitrion_programa anfitrion(programa);
    Opciones_guion opciones;
    opciones.cancelar = &cancelar;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores, opciones);
}

int Comprobar_guion(std::string_view contenido, std::ostream& errores) {
    Opciones_programa programa;
    programa.tendencias = false;  // nada corre: nada se anota
    Anfitrion_programa anfitrion(programa);
    anfitrion.sin_archivos = true;  // por si acaso: en este modo nada escribe
    Opciones_guion opciones;
    opciones.modo = Modo_guion::Comprobar;
    std::ostream nada(nullptr);  // el modo Comprobar no imprime
    return Ejecutar_lineas(contenido, anfitrion, nada, errores, opciones);
}

bool Leer_guion_archivo(const char* ruta, std::string& contenido, std::ostream& errores) {
    const bool entrada_estandar = std::strcmp(ruta, "-") == 0;
    std::FILE* archivo = entrada_estandar ? stdin : std::fopen(ruta, "rb");
    if (archivo == nullptr) return no_se_puede_leer(ruta, errno, errores);
    contenido.clear();
    errno = 0;
    const bool leido = leer_todo(archivo, contenido);
    const int error = errno != 0 ? errno : EIO;
    if (!entrada_estandar) std::fclose(archivo);
    if (!leido) return no_se_puede_leer(entrada_estandar ? "la entrada estándar" : ruta, error, errores);
    return true;
}

int Ejecutar_guion_archivo(const char* ruta, std::ostream& salida, std::ostream& errores) {
    std::string contenido;
    if (!Leer_guion_archivo(ruta, contenido, errores)) return 2;
    return Ejecutar_guion(contenido, salida, errores);
}

}  // namespace app
