/*
 * Extracts the samples of one control loop between two times and scales its PV and SP to percent.
 * Leer_datos_lazo first reads the range from the window's fields, then looks for the columns in
 * the window's trend and, failing that, in the annotator's. Columns are matched by the source they
 * declare. The rows in range are copied into parallel vectors, and every failure returns false
 * with a reason in words.
 */
#include "app/nucleo/asistente/datos.h"

#include <cmath>

#include "app/sintonia/cifras.h"
#include "comun/controles.h"

namespace app {
namespace {

// The origin counts as well as the name: a field and a state record entry with the same name are
// different sources.
bool Misma_fuente(const comun::Fuente_numero& a, const comun::Fuente_numero& b) {
    return a.origen == b.origen && a.nombre == b.nombre;
}

// Gives the first matching column, or nothing if the loop declares no source or no column has it.
std::optional<std::size_t> Columna_de(const Tendencia& t, const comun::Fuente_numero& fuente) {
    if (!fuente.hay()) return std::nullopt;
    for (std::size_t c = 0; c < t.columnas(); ++c)
        if (Misma_fuente(t.declaracion(c).fuente, fuente)) return c;
    return std::nullopt;
}

}  // namespace

std::string Describir_fuente(const comun::Descriptor_ventana& d, const comun::Fuente_numero& fuente) {
    if (fuente.origen == comun::Fuente_numero::Origen::Estado)
        return std::string(fuente.nombre) + " del registro de estado";
    return comun::Rotulo_de_campo(d, fuente.nombre);
}

Columnas_lazo Buscar_columnas(const Tendencia& t, const comun::Lazo_control& lazo) {
    Columnas_lazo c;
    for (std::size_t i = 0; i < t.columnas(); ++i)
        if (t.declaracion(i).eje == comun::Eje_tendencia::Tiempo) {
            c.tiempo = i;
            break;
        }
    c.pv = Columna_de(t, lazo.pv);
    c.sp = Columna_de(t, comun::Del_campo(lazo.sp));
    c.op = Columna_de(t, comun::Del_campo(lazo.op));
    if (!lazo.valvula.empty()) c.valvula = Columna_de(t, comun::Del_campo(lazo.valvula));
    return c;
}

bool Leer_escala(const comun::Ventana& ventana, const comun::Lazo_control& lazo, Escala_pv& escala,
                 std::string& motivo) {
    // Starts from the default 0 to 100, under which a percentage passes unchanged: 50 gives (50 −
    // 0)·100/100 = 50.
    escala = {};
    if (lazo.minimo_pv.empty() || lazo.maximo_pv.empty()) return true;
    const comun::Campo* minimo = ventana.campo_si_hay(lazo.minimo_pv);
    const comun::Campo* maximo = ventana.campo_si_hay(lazo.maximo_pv);
    if (minimo != nullptr) escala.minimo = minimo->numero();
    if (maximo != nullptr) escala.maximo = maximo->numero();
    // Requiring maximum > minimum also rules out equal limits, which would make a_porcentaje
    // divide by zero. With limits 2 and 12, a reading of 7 becomes 50 %. On false, escala may
    // already hold the rejected limits.
    if (minimo == nullptr || maximo == nullptr || !std::isfinite(escala.minimo) ||
        !std::isfinite(escala.maximo) || !(escala.maximo > escala.minimo)) {
        motivo = "el rango de la medición del lazo " + std::string(lazo.titulo) +
                 " no es un intervalo: el máximo debe ser mayor que el mínimo";
        return false;
    }
    return true;
}

bool Leer_datos_lazo(const Programa& programa, const comun::Descriptor_ventana& d,
                     const comun::Lazo_control& lazo, const Anotador_lazos* anotador,
                     double desde, double hasta, Datos_lazo& datos, std::string& motivo) {
    // Cleared before any check, so a failed call leaves no samples from an earlier one.
    datos = {};
    const comun::Ventana* ventana = programa.ventana(d);
    if (ventana == nullptr) {
        motivo = "la ventana " + std::string(d.titulo_menu) + " no está cargada";
        return false;
    }
    if (!Leer_escala(*ventana, lazo, datos.escala, motivo)) return false;

    const Tendencia* fuente = nullptr;
    Columnas_lazo c;
    if (const Tendencia* t = programa.tendencia(d)) {
        c = Buscar_columnas(*t, lazo);
        // Time, PV and OP are indispensable; SP and valve may be missing, and their vectors then
        // stay empty.
        if (c.tiempo && c.pv && c.op) {
            fuente = t;
            datos.origen = "la tendencia";
        }
    }
    if (fuente == nullptr && anotador != nullptr) {
        if (const Tendencia* t = anotador->tendencia(d)) {
            // The search is repeated because column indices are valid only for the trend they were
            // found in; c must always belong to fuente.
            c = Buscar_columnas(*t, lazo);
            if (c.tiempo && c.pv && c.op) {
                fuente = t;
                datos.origen = "lo anotado por el asistente";
            }
        }
    }
    if (fuente == nullptr) {
        motivo = "la PV del lazo " + std::string(lazo.titulo) + " (" + Describir_fuente(d, lazo.pv) +
                 ") o su OP (" + comun::Rotulo_de_campo(d, lazo.op) +
                 ") no es una columna de la tendencia, y el asistente no los anotó en esta corrida";
        return false;
    }
    for (std::size_t f = 0; f < fuente->filas(); ++f) {
        const double t = fuente->valor(f, *c.tiempo);
        // Written as a negation so that a NaN time is dropped too. Both ends of the interval are
        // included.
        if (!(t >= desde && t <= hasta)) continue;
        const double pv = fuente->valor(f, *c.pv);
        // One value per accepted row goes into each vector, so the same index is the same instant
        // in all of them. sp and valvula are either as long as t or empty.
        datos.t.push_back(t);
        datos.pv_unidad.push_back(pv);
        datos.pv.push_back(datos.escala.a_porcentaje(pv));
        datos.op.push_back(fuente->valor(f, *c.op));
        if (c.sp) datos.sp.push_back(datos.escala.a_porcentaje(fuente->valor(f, *c.sp)));
        if (c.valvula) datos.valvula.push_back(fuente->valor(f, *c.valvula));
    }
    // No samples counts as failure, so after true callers can use t.back() without checking.
    if (datos.t.empty()) {
        motivo = "no hay muestras entre " + sintonia::Texto_cifras(desde, 6) + " s y " +
                 sintonia::Texto_cifras(hasta, 6) + " s en la corrida en curso";
        return false;
    }
    return true;
}

}  // namespace app
