/*
 * Turns a set of runs into the text cells of a comparison table, and one run into a column title
 * or a list line. Filas_de first settles which rows exist, each as a title plus a function that
 * gives the cell of one run; Tabla_de_corridas then applies those functions to the runs in the
 * order received. The rows come from the window descriptor of the first run and, for option
 * groups, from that run's own options, so the runs have to share one window. Empty cells stand for
 * values a run does not have.
 */
#include "app/nucleo/corridas/tabla.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "app/nucleo/corridas/figura_analisis.h"
#include "app/nucleo/indicadores/texto_valor.h"
#include "comun/controles.h"
#include "comun/numeros.h"
#include "comun/texto_decimal.h"

namespace app {
namespace {

std::string Texto_tiempo(double s) { return std::isfinite(s) ? comun::Texto_numero(s) : std::string("—"); }

// El texto de un campo para la tabla: si es un número entero con más cifras
// de las que se leen (la consigna que en manual copia la medición, con sus
// 15 cifras), con seis significativas, como los indicadores; si no, tal cual.
std::string Texto_campo(const std::string& texto) {
    double x = 0;
    const char* fin = texto.data() + texto.size();
    const comun::Decimal_leido r = comun::Leer_decimal(texto.data(), fin, x);
    std::size_t cifras = 0;
    for (char c : texto) cifras += c >= '0' && c <= '9';
    // Text stays as written when it is not a whole decimal number or has at most six digits. The
    // count takes in leading zeros: 0.12345 has six and is kept, 0.123456 has seven and is
    // rewritten from x.
    if (r.estado != comun::Lectura_decimal::bien || r.fin != fin || cifras <= 6) return texto;
    return Texto_valor_indicador(x);
}

// "0.5", o "0.5 → 2" si cambió durante la corrida.
std::string Texto_entrada(const Entrada_corrida* e) {
    if (e == nullptr) return {};
    if (e->al_empezar == e->al_terminar) return Texto_campo(e->al_empezar);
    return Texto_campo(e->al_empezar) + " → " + Texto_campo(e->al_terminar);
}

// El título en la tabla de controles de un marco o de una opción.
std::string Titulo_en_tabla(const comun::Descriptor_ventana& d, std::string_view nombre) {
    const comun::Declaracion* fila = comun::Buscar_en_tabla(d, nombre);
    return std::string(fila != nullptr && !fila->texto.empty() ? fila->texto : nombre);
}

struct Fila {
    std::string titulo;
    std::function<std::string(const Corrida&)> valor;
};

std::vector<Fila> Filas_de(const comun::Descriptor_ventana& d, std::span<const Corrida* const> corridas) {
    std::vector<Fila> filas;
    filas.push_back({"Tiempo (s)", [](const Corrida& c) {
                         return Texto_tiempo(c.desde_s()) + " – " + Texto_tiempo(c.hasta_s());
                     }});
    filas.push_back({"Empezó", [](const Corrida& c) { return Texto_fecha_hora(c.empezo()); }});
    filas.push_back({"Se cerró con", [](const Corrida& c) {
                         return c.como() == Como_en_curso ? std::string("en curso") : std::string(c.como());
                     }});
    for (const comun::Indicador_lazo& i : d.indicadores) {
        const std::string unidad = i.unidad.empty() ? std::string() : " (" + std::string(i.unidad) + ')';
        filas.push_back({std::string(comun::Etiqueta_indicador(i)) + unidad, [nombre = i.nombre](const Corrida& c) {
                             const double v = c.indicador(nombre);
                             // NaN gives an empty cell, not the dash that Texto_tiempo uses for a
                             // time that is not finite.
                             return std::isnan(v) ? std::string() : Texto_valor_indicador(v);
                         }});
    }
    // La sintonía de cada lazo, siempre; los demás campos, si cambian.
    std::vector<std::string_view> ya;
    for (const comun::Lazo_control& lazo : d.lazos) {
        const struct {
            const char* que;
            std::string_view campo;
        } parametros[] = {{"Kc", lazo.kc}, {"Ti (min)", lazo.ti}, {"Td (min)", lazo.td}, {"Consigna", lazo.sp}};
        for (const auto& p : parametros) {
            // A loop without one of these parameters leaves its field name empty and gets no row
            // for it; the others are noted in ya so the next loop, over d.entradas, skips them.
            if (p.campo.empty()) continue;
            ya.push_back(p.campo);
            filas.push_back({std::string(p.que) + " · " + std::string(lazo.titulo),
                             [campo = p.campo](const Corrida& c) { return Texto_entrada(c.entrada(campo)); }});
        }
    }
    for (std::string_view campo : d.entradas) {
        if (std::find(ya.begin(), ya.end(), campo) != ya.end()) continue;
        bool distinto = false;
        for (const Corrida* c : corridas) {
            const Entrada_corrida* e = c->entrada(campo);
            const Entrada_corrida* primera = corridas[0]->entrada(campo);
            // A row is kept if some run changed the field midway or began with another value than
            // the first run. Runs at 0.5 and 0.5 drop the row; 0.5 and 2, or 0.5 → 2 within one
            // run, keep it. If the first run lacks the field, only a change within a run counts.
            distinto = distinto || (e != nullptr && (e->al_empezar != e->al_terminar ||
                                                     (primera != nullptr && e->al_empezar != primera->al_empezar)));
        }
        if (distinto)
            filas.push_back({std::string(comun::Rotulo_de_campo(d, campo)),
                             [campo](const Corrida& c) { return Texto_entrada(c.entrada(campo)); }});
    }
    // Cada grupo de opciones por el título de su marco.
    if (!corridas.empty())
        for (const Opcion_corrida& o : corridas[0]->opciones()) {
            // The function keeps d by reference, so it may be used only while the descriptor
            // lives; Tabla_de_corridas uses it up before returning. A run without this group falls
            // out of the loop and gives an empty cell.
            filas.push_back({Titulo_en_tabla(d, o.grupo), [&d, grupo = o.grupo](const Corrida& c) {
                                 for (const Opcion_corrida& x : c.opciones()) {
                                     if (x.grupo != grupo) continue;
                                     std::string t = Titulo_en_tabla(d, x.al_empezar);
                                     if (x.al_terminar != x.al_empezar) t += " → " + Titulo_en_tabla(d, x.al_terminar);
                                     return t;
                                 }
                                 return std::string();
                             }});
        }
    return filas;
}

}  // namespace

std::vector<Fila_tabla_corridas> Tabla_de_corridas(std::span<const Corrida* const> corridas) {
    std::vector<Fila_tabla_corridas> tabla;
    if (corridas.empty()) return tabla;
    for (const Fila& f : Filas_de(*corridas[0]->ventana(), corridas)) {
        Fila_tabla_corridas fila{f.titulo, {}};
        for (const Corrida* c : corridas) fila.valores.push_back(f.valor(*c));
        tabla.push_back(std::move(fila));
    }
    return tabla;
}

std::string Titulo_columna_corrida(const Corrida& c) {
    std::string titulo = "Corrida " + std::to_string(c.numero());
    if (c.como() == Como_en_curso) titulo += " (en curso)";
    return titulo;
}

std::string Texto_lista_corrida(const Corrida& c) {
    std::string t = "Corrida " + std::to_string(c.numero());
    const std::string sintonia = Texto_sintonia_corrida(c);
    const std::string con_sintonia = sintonia.empty() ? std::string() : " · " + sintonia;
    // A run in progress returns here, without interval, closing word or start time.
    if (c.como() == Como_en_curso) return t + " · en curso" + con_sintonia;
    t += " · " + Texto_tiempo(c.desde_s()) + "–" + Texto_tiempo(c.hasta_s()) + " s · " + std::string(c.como());
    // Skips the first 11 characters of the date and time, which leaves the clock time.
    return t + " · " + Texto_fecha_hora(c.empezo()).substr(11) + con_sintonia;
}

}  // namespace app
