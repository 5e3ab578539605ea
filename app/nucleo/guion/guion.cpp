#include "app/nucleo/guion/guion.h"

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/archivos/codigos_salida.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/guion/lector.h"
#include "app/nucleo/archivos/lectura_segura.h"
#include "app/nucleo/archivos/nombre_archivo.h"
#include "app/nucleo/programa/programa.h"

namespace app {
namespace {

// Alguna línea del guion es una orden que lee la tendencia: "exportar" (el
// CSV), "corridas" (el archivo guarda la tendencia de cada corrida, toma de
// ella desde y hasta, y sin filas no archiva nada) o "informe" (la figura).
bool Lee_tendencia(std::string_view contenido) {
    return Usa_orden_que(contenido, &Orden_guion::lee_tendencia);
}

// Solo "grafico" lee las tramas de las superficies (el PNG del gráfico); sin
// vista y sin él, no se rasterizan (programa/programa.h).
bool Lee_tramas(std::string_view contenido) { return Usa_orden(contenido, {"grafico"}); }

constexpr const char* Motivo_guion_largo = "pasa de 64 MiB: no es un guion";

int No_se_puede_leer(const std::string& que, const std::string& motivo, std::ostream& errores) {
    const std::string mensaje = "guion:0: no se puede leer " + que + ": " + motivo + "\n";
    errores.write(mensaje.data(), std::streamsize(mensaje.size()));
    errores.flush();
    return Codigo_uso;
}

}  // namespace

// Cada una corre sobre un programa recién arrancado: la primera ventana del
// registro cargada y activa. El asistente anota los lazos desde el arranque
// solo si el guion lo usa ("identificar"): lo anotado no cambia la corrida.
int Ejecutar_guion(std::string_view contenido, std::ostream& salida, std::ostream& errores,
                   const Registro_ventanas& registro, Progreso_guion* progreso,
                   const std::atomic<bool>* cancelar) {
    Opciones_programa del_programa;
    del_programa.tramas = Lee_tramas(contenido);
    Programa programa(registro, del_programa);
    Anfitrion_programa anfitrion(programa, Usa_orden(contenido, {"identificar"}));
    Opciones_guion opciones;
    opciones.progreso = progreso;
    opciones.cancelar = cancelar;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores, opciones);
}

int Ejecutar_guion_sin_archivos(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores, const Registro_ventanas& registro) {
    Programa programa(registro);
    Anfitrion_programa anfitrion(programa, Usa_orden(contenido, {"identificar"}));
    anfitrion.sin_archivos = true;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores);
}

int Ejecutar_guion_cancelable(std::string_view contenido, std::ostream& salida,
                              std::ostream& errores, const std::atomic<bool>& cancelar) {
    Opciones_programa del_programa;
    del_programa.tendencias = Lee_tendencia(contenido);
    del_programa.tramas = Lee_tramas(contenido);
    Programa programa(Ventanas_del_simulador(), del_programa);
    Anfitrion_programa anfitrion(programa, Usa_orden(contenido, {"identificar"}));
    Opciones_guion opciones;
    opciones.cancelar = &cancelar;
    return Ejecutar_lineas(contenido, anfitrion, salida, errores, opciones);
}

int Comprobar_guion(std::string_view contenido, std::ostream& errores) {
    Opciones_programa del_programa;
    del_programa.tendencias = false;  // nada corre: nada se anota
    Programa programa(Ventanas_del_simulador(), del_programa);
    Anfitrion_programa anfitrion(programa);
    anfitrion.sin_archivos = true;  // por si acaso: en este modo nada escribe
    Opciones_guion opciones;
    opciones.modo = Modo_guion::Comprobar;
    std::ostringstream nada;  // el modo Comprobar no imprime
    return Ejecutar_lineas(contenido, anfitrion, nada, errores, opciones);
}

bool Leer_guion_archivo(const char* ruta, std::string& contenido, std::ostream& errores) {
    const bool entrada_estandar = std::strcmp(ruta, "-") == 0;
    std::string motivo;
    contenido.clear();
    const Lectura_archivo lectura =
        entrada_estandar ? Leer_entrada_estandar_acotada(Largo_guion_maximo, contenido, motivo)
                         : Leer_archivo_acotado(ruta, Largo_guion_maximo, contenido, motivo);
    const std::string que = entrada_estandar ? "la entrada estándar" : Nombre_citado(ruta);
    if (lectura == Lectura_archivo::Leido) return true;
    if (lectura == Lectura_archivo::Pasa_el_tope) motivo = Motivo_guion_largo;
    No_se_puede_leer(que, motivo, errores);
    return false;
}

int Ejecutar_guion_como_entrada(std::string_view contenido, std::ostream& salida,
                                std::ostream& errores, Progreso_guion* progreso,
                                const std::atomic<bool>* cancelar) {
    if (contenido.size() > Largo_guion_maximo)
        return No_se_puede_leer("la entrada estándar", Motivo_guion_largo, errores);
    return Ejecutar_guion(contenido, salida, errores, Ventanas_del_simulador(), progreso, cancelar);
}

int Ejecutar_guion_archivo(const char* ruta, std::ostream& salida, std::ostream& errores,
                           Progreso_guion* progreso) {
    std::string contenido;
    if (!Leer_guion_archivo(ruta, contenido, errores)) return Codigo_uso;
    return Ejecutar_guion(contenido, salida, errores, Ventanas_del_simulador(), progreso);
}

}  // namespace app
