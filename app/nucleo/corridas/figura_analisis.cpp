/*
 * Builds the drawable description of one or more runs: title, subtitle, vertical axes and one
 * series per visible column of each run. The order given by Ejes_analisis ties everything
 * together, since the figure's axes, the ranges in the framing and each series' axis index all
 * follow it. Axes are therefore built before the series, which look up their unit there. Series
 * hold spans over the runs' columns rather than copies, while time range and cursor pass through
 * from the framing unchanged.
 */
#include "app/nucleo/corridas/figura_analisis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/figuras/paleta.h"

namespace app {
namespace {

using comun::Eje_tendencia;

// Cuántas corridas nombra el subtítulo antes de resumir el resto.
constexpr std::size_t Corridas_en_subtitulo = 4;

struct Nombre_eje {
    const char* rotulo;  // si el eje lleva varias columnas
    const char* unidad;  // la de la figura (m³/s y no m3/s)
};

Nombre_eje Nombre_de(Eje_tendencia eje) {
    switch (eje) {
        case Eje_tendencia::Porcentaje: return {"Porcentaje", "%"};
        case Eje_tendencia::pH: return {"pH", ""};
        case Eje_tendencia::Caudal_l_s: return {"Caudal", "l/s"};
        case Eje_tendencia::Caudal_m3_s: return {"Caudal", "m³/s"};
        case Eje_tendencia::Tiempo: break;
    }
    // Reached by Tiempo, and by a value outside the enumeration, so the function returns something
    // on each path.
    return {"Tiempo", "s"};
}

// Color de comun (0x00BBGGRR) como lo quiere el dibujante (0xRRGGBB).
figuras::Color Color_figura(std::uint32_t bgr) {
    // Swaps the outer bytes and leaves green in place: 0x00FF8000 becomes 0x0080FF.
    const std::uint32_t r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

// Primera fila desde la que el tiempo es finito y no retrocede hasta el final.
std::size_t Desde_tiempo_valido(std::span<const double> t) {
    std::size_t i = t.size();
    // An empty column or a last time that is not finite gives t.size(), so the caller's subspan is
    // empty and nothing is traced.
    if (i == 0 || !std::isfinite(t[i - 1])) return i;
    // Walks back from the newest row while times stay ordered; equal times are accepted. For 5, 6,
    // 0, 1, 2 it stops at index 2, because 6 is greater than 0.
    --i;
    while (i > 0 && std::isfinite(t[i - 1]) && t[i - 1] <= t[i]) --i;
    return i;
}

std::string Texto_numero_corrida(const Corrida& c) { return std::to_string(c.numero()); }

// "3", "3 y 1", "3, 1 y 2".
std::string Lista_numeros(std::span<const Corrida* const> corridas) {
    std::string texto;
    for (std::size_t i = 0; i < corridas.size(); ++i) {
        if (i > 0) texto += i + 1 == corridas.size() ? " y " : ", ";
        texto += Texto_numero_corrida(*corridas[i]);
    }
    return texto;
}

std::string Texto_como(std::string_view como) {
    // Only the in-progress key is reworded; the other values are shown as they are.
    return como == Como_en_curso ? std::string("en curso") : std::string(como);
}

std::string Subtitulo(std::span<const Corrida* const> corridas) {
    if (corridas.size() == 1)
        return Texto_fecha_hora(corridas[0]->empezo()) + ", " + Texto_como(corridas[0]->como());
    std::string texto, fecha_anterior;
    for (std::size_t i = 0; i < corridas.size(); ++i) {
        // With six runs, four are described and the text ends in "y 2 más"; with exactly four the
        // loop finishes without a summary.
        if (i == Corridas_en_subtitulo) {
            texto += " · y " + std::to_string(corridas.size() - i) + " más";
            break;
        }
        const Corrida& c = *corridas[i];
        const std::string fecha_hora = Texto_fecha_hora(c.empezo());
        // Relies on the fixed layout of Texto_fecha_hora: ten characters of date, a space, then
        // the time from position 11. Changing that format means changing both cuts.
        const std::string fecha = fecha_hora.substr(0, 10);
        if (i > 0) texto += " · ";
        texto += "corrida " + Texto_numero_corrida(c) + ": ";
        // The date is omitted when it matches that of the run just before, so the second of two
        // runs from one day shows only its time.
        texto += fecha == fecha_anterior ? fecha_hora.substr(11) : fecha_hora;
        texto += ", " + Texto_como(c.como());
        fecha_anterior = fecha;
    }
    return texto;
}

}  // namespace

std::string_view Unidad_de_eje(Eje_tendencia eje) { return Nombre_de(eje).unidad; }

std::vector<Eje_tendencia> Ejes_analisis(const comun::Descriptor_ventana& d) {
    std::vector<Eje_tendencia> ejes;
    // The linear search keeps the order of first appearance, which a sorted set would lose along
    // with the meaning of the indexes in encuadre.ejes.
    for (const comun::Columna_tendencia& c : d.tendencia)
        if (c.eje != Eje_tendencia::Tiempo && std::find(ejes.begin(), ejes.end(), c.eje) == ejes.end())
            ejes.push_back(c.eje);
    return ejes;
}

std::size_t Eje_de_columna(const comun::Descriptor_ventana& d, std::size_t columna) {
    const std::vector<Eje_tendencia> ejes = Ejes_analisis(d);
    // Tiempo is never in the list, so for that column the search ends at end() and the result is
    // ejes.size(), not a usable index.
    return std::size_t(std::find(ejes.begin(), ejes.end(), d.tendencia[columna].eje) - ejes.begin());
}

figuras::Grafico_series Figura_analisis(std::span<const Corrida* const> corridas,
                                        const Encuadre_figura& encuadre) {
    figuras::Grafico_series g;
    // Needs at least one run, with a window set. Its descriptor supplies the axes for all the
    // runs, which is why they must share the window.
    const comun::Descriptor_ventana& d = *corridas.front()->ventana();
    const std::vector<Eje_tendencia> ejes = Ejes_analisis(d);

    g.titulo = std::string(d.titulo_menu) + (corridas.size() == 1 ? " · corrida " : " · corridas ") +
               Lista_numeros(corridas);
    g.subtitulo = Subtitulo(corridas);

    // Un eje con una sola columna lleva su nombre; con varias, el de su clase.
    for (std::size_t k = 0; k < ejes.size(); ++k) {
        const Nombre_eje nombre = Nombre_de(ejes[k]);
        figuras::Eje_vertical e;
        std::size_t columnas = 0;
        for (const comun::Columna_tendencia& c : d.tendencia)
            if (c.eje == ejes[k]) {
                ++columnas;
                // Each match overwrites the label, so it is kept only when there is a single one;
                // two l/s columns end up under "Caudal".
                e.rotulo = c.nombre;
            }
        if (columnas > 1) e.rotulo = nombre.rotulo;
        e.unidad = nombre.unidad;
        e.lado = k == 0 ? figuras::Lado::Izquierda : figuras::Lado::Derecha;
        // A framing with fewer ranges than axes leaves the remaining ones without a fixed range.
        if (k < encuadre.ejes.size()) e.rango = encuadre.ejes[k];
        g.ejes.push_back(std::move(e));
    }

    for (std::size_t r = 0; r < corridas.size(); ++r) {
        const Corrida& corrida = *corridas[r];
        const std::size_t t = corrida.columna_tiempo();
        // The skipped run contributes no series, though the title and subtitle still name it.
        if (t == corrida.columnas()) continue;  // sin tiempo no hay abscisa
        const std::span<const double> tiempos = corrida.columna(t);
        const std::size_t desde = Desde_tiempo_valido(tiempos);
        for (std::size_t c = 0; c < corrida.columnas(); ++c) {
            // A non-empty mask hides columns beyond its end as well: {false, true} over four
            // columns leaves only column 1.
            if (c == t || (!encuadre.columnas.empty() && (c >= encuadre.columnas.size() || !encuadre.columnas[c])))
                continue;
            const comun::Columna_tendencia& columna = corrida.declaracion(c);
            figuras::Serie s;
            s.nombre = columna.nombre;
            s.eje = Eje_de_columna(d, c);
            // The time column was skipped above, so s.eje is a real position in g.ejes.
            s.unidad = g.ejes[s.eje].unidad;
            // Cada corrida con su sintonía: lo que las distingue al superponerlas.
            if (corridas.size() > 1) {
                s.corrida = "corrida " + Texto_numero_corrida(corrida);
                if (const std::string sintonia = Texto_sintonia_corrida(corrida); !sintonia.empty())
                    s.corrida += " (" + sintonia + ")";
            }
            s.color = Color_figura(columna.color);
            // The style follows the run's position in the list, so a skipped run does not shift
            // the styles of the later ones.
            s.trazo = figuras::Trazo_corrida(r);
            // Times and values are cut at the same row to keep each pair aligned.
            s.tiempos = tiempos.subspan(desde);
            s.valores = corrida.columna(c).subspan(desde);
            g.series.push_back(std::move(s));
        }
    }
    g.tiempo = encuadre.tiempo;
    g.cursor = encuadre.cursor;
    return g;
}

std::string Texto_fecha_hora(Reloj_de_pared::time_point momento) {
    const std::time_t segundos = Reloj_de_pared::to_time_t(momento);
    std::tm local{};
    // localtime_r fills the local struct instead of the shared buffer that localtime returns.
    localtime_r(&segundos, &local);
    // Sitio para cinco enteros cualesquiera: el compilador no sabe que la
    // fecha tiene 16 caracteres, y un año de más de cuatro cifras no se corta.
    char texto[64];
    // tm_mon counts from 0 and tm_year from 1900: December 2026 arrives as 11 and 126.
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    return texto;
}

}  // namespace app
