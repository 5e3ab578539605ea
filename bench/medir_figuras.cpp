// Las figuras: lo que cuesta a la vista de análisis volver a dibujar el
// gráfico (un zoom o un desplazamiento), mover el cursor sobre la trama ya
// dibujada, componerlo solo, y exportarlo; y el mapa de calor de 20 × 20. Las series son las de dos
// corridas de pH de 30000 s (cuatro variables por corrida, 30001 filas).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/figuras/carga.h"
#include "app/figuras/dibujante_svg.h"
#include "app/figuras/paleta.h"

namespace {

using namespace figuras;

// The samples come from a formula, not from a simulation, so every benchmark draws identical data.
// Columns 0 to 3 belong to the first run and 4 to 7 to the second, the split that Grafico relies
// on. Each benchmark builds this before its loop, which keeps it out of the measured time.
struct Corridas {
    std::vector<double> t;
    std::vector<std::vector<double>> columnas;
    Corridas() {
        for (int i = 0; i <= 30000; ++i) t.push_back(i);
        for (int c = 0; c < 8; ++c) {
            std::vector<double> v;
            // A decaying oscillation around 7 whose time constant grows from 3000 for column 0 to
            // 6500 for column 7, so the curves separate. The small second sine advances 12.9898
            // rad per sample, which is two turns plus about 0.42 rad, and so repeats roughly every
            // 15 samples: fine ripple along the whole curve.
            for (int i = 0; i <= 30000; ++i)
                v.push_back(7 + 2 * std::exp(-i / (3000.0 + 500 * c)) * std::sin(i / 700.0) +
                            0.05 * std::sin(i * 12.9898 + c));
            columnas.push_back(std::move(v));
        }
    }
};

// The column number encodes both variable and run: c % 4 picks name, unit, axis and colour, c / 4
// picks run and stroke. Column 6, for example, is the pH setpoint of run 2.
Grafico_series Grafico(const Corridas& d, double cursor) {
    Grafico_series g;
    g.titulo = "Ventana de pH · corridas 1 y 2";
    g.subtitulo = "cascada pH / caudal";
    g.ejes = {{"pH", "pH", Lado::Izquierda, Rango{0, 14}}, {"Caudal", "l/s", Lado::Derecha, {}}};
    const char* nombres[] = {"pH del efluente", "pH del analizador", "Consigna de pH", "Neutralizante"};
    for (int c = 0; c < 8; ++c) {
        Serie s;
        s.nombre = nombres[c % 4];
        s.unidad = c % 4 == 3 ? "l/s" : "pH";
        s.corrida = c < 4 ? "corrida 1" : "corrida 2";
        // Position in g.ejes: columns 3 and 7, the flows, go to the right-hand axis and the rest
        // to the pH axis.
        s.eje = c % 4 == 3 ? 1 : 0;
        s.color = Color_serie(std::size_t(c % 4));
        s.trazo = Trazo_corrida(std::size_t(c / 4));
        s.tiempos = d.t;
        s.valores = d.columnas[std::size_t(c)];
        g.series.push_back(s);
    }
    g.cursor = cursor;
    return g;
}

// From here on the unqualified name means this function, which hides the type figuras::Dibujante
// inside this namespace.
const Dibujante& Dibujante() {
    std::string error;
    return *Dibujante_cargado(error);
}

void Figura_trama_1600x900(benchmark::State& e) {
    const Corridas d;
    Trama_argb t;
    Composicion_series c;
    std::string error;
    double cursor = 100;
    for (auto _ : e) {
        // The cursor moves on every pass, from 100 up to 29082 in steps of 337, then returns to
        // 100, so it stays inside the 0 to 30000 data range.
        cursor = cursor > 29000 ? 100 : cursor + 337;
        if (!Dibujante().trama(Grafico(d, cursor), Lienzo{}, t, &c, error)) e.SkipWithError(error.c_str());
    }
}

// Con cada movimiento del ratón: el cursor sobre la trama ya dibujada.
void Figura_cursor_sobre_trama(benchmark::State& e) {
    const Corridas d;
    Grafico_series g = Grafico(d, 0);
    // Grafico always sets a cursor, and 0 is a real position, so it must be cleared for the base
    // frame to be drawn without one.
    g.cursor.reset();
    Trama_argb base, t;
    std::string error;
    Dibujante().trama(g, Lienzo{}, base, nullptr, error);
    double cursor = 100;
    for (auto _ : e) {
        cursor = cursor > 29000 ? 100 : cursor + 337;
        // Only the cursor changes here; the chart and base frame are prepared once, outside the
        // timing.
        g.cursor = cursor;
        if (!Dibujante().trama_con_cursor(g, Lienzo{}, base, t, nullptr, error)) e.SkipWithError(error.c_str());
    }
}

void Figura_componer(benchmark::State& e) {
    const Corridas d;
    Composicion_series c;
    std::string error;
    for (auto _ : e)
        if (!Dibujante().componer(Grafico(d, 15000), Lienzo{}, c, error)) e.SkipWithError(error.c_str());
}

void Figura_archivo(benchmark::State& e, Formato f) {
    const Corridas d;
    std::string bytes, error;
    for (auto _ : e)
        if (!Dibujante().archivo(Grafico(d, 15000), f, Lienzo{}, bytes, error)) e.SkipWithError(error.c_str());
    e.counters["bytes"] = double(bytes.size());
}

// El dibujante sin Cairo (el del navegador), la misma figura en SVG.
void Figura_archivo_svg_sin_cairo(benchmark::State& e) {
    const Corridas d;
    std::string bytes, error;
    for (auto _ : e)
        if (!Dibujante_svg().archivo(Grafico(d, 15000), Formato::Svg, Lienzo{}, bytes, error))
            e.SkipWithError(error.c_str());
    e.counters["bytes"] = double(bytes.size());
}

void Figura_mapa_20x20(benchmark::State& e) {
    Mapa_calor m;
    m.x.rotulo = "Ganancia Kc";
    m.y.rotulo = "Tiempo integral Ti";
    m.y.unidad = "s";
    m.indicador = "IAE";
    m.unidad = "pH · s";
    for (int i = 0; i < 20; ++i) {
        m.x.valores.push_back(0.25 * (i + 1));
        m.y.valores.push_back(10.0 * (i + 1));
    }
    // 11 of the 400 cells (k = 0, 37, ..., 370) are NaN, so the map also has cells without a
    // number. The others scatter between 100 and 1099: k = 1 gives 100 + 919 = 1019.
    for (int k = 0; k < 400; ++k) m.valores.push_back(k % 37 == 0 ? NAN : 100 + (k * 7919) % 1000);
    Trama_argb t;
    std::string error;
    for (auto _ : e)
        if (!Dibujante().trama(m, Lienzo{}, t, nullptr, error)) e.SkipWithError(error.c_str());
}

BENCHMARK(Figura_trama_1600x900)->Unit(benchmark::kMillisecond);
BENCHMARK(Figura_cursor_sobre_trama)->Unit(benchmark::kMillisecond);
BENCHMARK(Figura_componer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Figura_archivo, png, Formato::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Figura_archivo, svg, Formato::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Figura_archivo, pdf, Formato::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(Figura_archivo_svg_sin_cairo)->Unit(benchmark::kMillisecond);
BENCHMARK(Figura_mapa_20x20)->Unit(benchmark::kMillisecond);

}  // namespace
