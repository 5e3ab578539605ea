/*
 * Carries out script orders on a Programa that belongs to the caller, and scans script text for
 * the orders it uses without running it. The writing orders first pass through escribe_archivos,
 * which refuses them when sin_archivos is set; the rest go straight to the program. The two Usa_
 * functions share one scanner and differ in the test applied to the first word of each line.
 */
#include "app/nucleo/guion/anfitrion.h"

#include "app/nucleo/programa/exportar.h"
#include "app/nucleo/guion/lector.h"
#include "app/nucleo/programa/informe.h"

namespace app {

Anfitrion_programa::Anfitrion_programa(Programa& programa, bool anotar) : programa_(programa) {
    // Without anotar the pointer stays null, and anotador() hands that null to whoever asks.
    if (anotar) anotador_ = std::make_unique<Anotador_lazos>(programa_);
}

Anfitrion_programa::~Anfitrion_programa() = default;

bool Anfitrion_programa::activar(std::string_view nombre) {
    const comun::Descriptor_ventana* d = programa_.registro().buscar(nombre);
    // Tested before activar, so an unknown name leaves the active window as it was.
    if (d == nullptr) return false;
    programa_.activar(*d);
    return true;
}

const Indicadores_lazo* Anfitrion_programa::indicadores() {
    return programa_.indicadores(*programa_.descriptor_activa());
}

bool Anfitrion_programa::exportar_tendencia(const std::string& ruta, Dialecto_csv dialecto,
                                            std::string& error) {
    if (!escribe_archivos(error)) return false;
    return Exportar_tendencia(programa_, *programa_.descriptor_activa(), ruta, error, dialecto);
}

const Archivo_corridas* Anfitrion_programa::archivo_corridas() {
    return &programa_.archivo(*programa_.descriptor_activa());
}

bool Anfitrion_programa::informe(const std::string& ruta, std::span<const std::uint64_t> corridas,
                                 bool desde_su_comienzo, std::string& error) {
    if (!escribe_archivos(error)) return false;
    return Escribir_informe(programa_, *programa_.descriptor_activa(), ruta, corridas, error, {},
                            desde_su_comienzo);
}

bool Anfitrion_programa::guardar_grafico(const std::string& ruta, std::string& error) {
    if (!escribe_archivos(error)) return false;
    return Guardar_grafico(programa_, *programa_.descriptor_activa(), ruta, error);
}

bool Anfitrion_programa::escribe_archivos(std::string& error) const {
    if (sin_archivos) error = "este guion no puede escribir archivos";
    return !sin_archivos;
}

namespace {

// Alguna línea empieza con una orden (la primera palabra, sin comillas) que
// cumple es_la.
template <class Es_la>
bool Alguna_linea_empieza_con(std::string_view contenido, Es_la es_la) {
    Lineas_guion lineas(contenido);
    std::string_view linea;
    Palabra_guion palabra;
    while (lineas.siguiente(linea)) {
        Palabras_guion palabras(linea);
        // Blank lines, comments and lines that cannot be read are passed over here; the executor
        // reports the bad ones when it reaches them. A quoted first word is no order either.
        if (palabras.siguiente(palabra) != Lectura::Palabra || palabra.entre_comillas) continue;
        if (es_la(palabra.suelta)) return true;
    }
    return false;
}

}  // namespace

bool Usa_orden(std::string_view contenido, std::initializer_list<std::string_view> ordenes) {
    return Alguna_linea_empieza_con(contenido, [&](std::string_view palabra) {
        for (std::string_view orden : ordenes)
            if (palabra == orden) return true;
        return false;
    });
}

bool Usa_orden_que(std::string_view contenido, bool Orden_guion::*atributo) {
    return Alguna_linea_empieza_con(contenido, [atributo](std::string_view palabra) {
        const Orden_guion* o = Buscar_orden_guion(palabra);
        // An unknown word gives null and counts as not having the attribute.
        return o != nullptr && o->*atributo;
    });
}

}  // namespace app
