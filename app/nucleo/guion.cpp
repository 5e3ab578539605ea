/*
 * Runs a script from memory, a file or standard input on a program with no screen.
 * Ejecutar_guion_archivo reads the bytes under a size limit and passes them to Ejecutar_guion,
 * which builds a host with its own Programa and leaves the lines to Ejecutar_lineas. The host
 * turns the orders into calls on the active window. Since each run builds a new host, nothing in
 * it carries over from one script to the next.
 */
#include "app/nucleo/guion.h"

#include <cstring>
#include <ostream>
#include <string>

#include "app/nucleo/codigos_salida.h"
#include "app/nucleo/exportar.h"
#include "app/nucleo/guion_ejecutor.h"
#include "app/nucleo/informe.h"
#include "app/nucleo/lectura_segura.h"
#include "app/nucleo/nombre_archivo.h"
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
        // An unknown name returns before activar, so the window that was active stays so.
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
        // Asked first, so a barred order fails before any trend text is built or a file is opened.
        if (!escribe_archivos(error)) return false;
        return Exportar_tendencia(programa_, *programa_.descriptor_activa(), ruta, error, dialecto);
    }
    bool informe(const std::string& ruta, std::span<const std::uint64_t> corridas,
                 std::string& error) override {
        if (!escribe_archivos(error)) return false;
        return Escribir_informe(programa_, *programa_.descriptor_activa(), ruta, corridas, error);
    }
    const Archivo_corridas* archivo_corridas() override {
        return &programa_.archivo(*programa_.descriptor_activa());
    }
    bool guardar_grafico(const std::string& ruta, std::string& error) override {
        if (!escribe_archivos(error)) return false;
        return Guardar_grafico(programa_, *programa_.descriptor_activa(), ruta, error);
    }

    // Read at the moment of each writing order, so it has to be set before the lines start
    // running.
    bool sin_archivos = false;

private:
    bool escribe_archivos(std::string& error) const {
        if (sin_archivos) error = "este guion no puede escribir archivos";
        return !sin_archivos;
    }

    Programa programa_;
};

int no_se_puede_leer(const std::string& que, const std::string& motivo, std::ostream& errores) {
    const std::string mensaje = "guion:0: no se puede leer " + que + ": " + motivo + "\n";
    errores.write(mensaje.data(), std::streamsize(mensaje.size()));
    errores.flush();
    return Codigo_uso;
}

}  // namespace

int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores,
                   const Registro_ventanas& registro, Progreso_guion* progreso) {
    Anfitrion_programa anfitrion(registro);
    return Ejecutar_lineas(contenido, anfitrion, salida, errores, progreso);
}

int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores, const Registro_ventanas& registro) {
    Anfitrion_programa anfitrion(registro);
    anfitrion.sin_archivos = true;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores);
}

int Ejecutar_guion_archivo(const char* ruta, std::ostream& salida, std::ostream& errores,
                           Progreso_guion* progreso) {
    // Only the exact text "-" means standard input; a file of that name can be reached as ./-.
    const bool entrada_estandar = std::strcmp(ruta, "-") == 0;
    std::string contenido, motivo;
    const Lectura_archivo lectura =
        entrada_estandar ? Leer_entrada_estandar_acotada(Largo_guion_maximo, contenido, motivo)
                         : Leer_archivo_acotado(ruta, Largo_guion_maximo, contenido, motivo);
    const std::string que = entrada_estandar ? "la entrada estándar" : Nombre_citado(ruta);
    // Size has its own message in place of motivo. Its 64 MiB is written by hand and must follow
    // Largo_guion_maximo if that changes.
    if (lectura == Lectura_archivo::Pasa_el_tope)
        return no_se_puede_leer(que, "pasa de 64 MiB: no es un guion", errores);
    if (lectura == Lectura_archivo::Fallo) return no_se_puede_leer(que, motivo, errores);
    // The registry is named here because progreso comes after it in the parameter list; scripts
    // read this way run on the simulator's own windows.
    return Ejecutar_guion(contenido, salida, errores, Ventanas_del_simulador(), progreso);
}

}  // namespace app
