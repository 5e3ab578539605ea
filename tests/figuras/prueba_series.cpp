// El gráfico de series dibujado: que cada rótulo y la leyenda estén en la
// trama donde la composición dice, que nada se encime, los huecos, el
// cursor, el rango visible y la conversión píxel ↔ valor contra lo dibujado.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/figuras/paleta.h"
#include "trama_de_prueba.h"

namespace {

using namespace prueba_figuras;
using figuras::Caja;
using figuras::Color;
using figuras::Composicion_series;
using figuras::Grafico_series;
using figuras::Lienzo;
using figuras::Serie;
using figuras::Trama_argb;

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

// Una corrida de nivel inventada: 301 s, un escalón de consigna a los 50 s.
struct Corrida {
    std::vector<double> t, nivel, valvula, caudal;
    explicit Corrida(double amortiguamiento) {
        for (int i = 0; i <= 300; ++i) {
            t.push_back(i);
            // At 50 s the exponential is 1, so the level leaves 50 without a jump and then
            // approaches 60; `amortiguamiento` is its time constant in seconds. With 30, the level
            // at 80 s is 60 − 10/e, about 56.3.
            const double x = i < 50 ? 50 : 60 - 10 * std::exp(-(i - 50) / amortiguamiento);
            nivel.push_back(x);
            valvula.push_back(40 + (60 - x) * 2);
            // The flow stays between 0.018 and 0.022, which would look flat on the percentage
            // axis; that is why it has an axis of its own.
            caudal.push_back(0.02 + 0.002 * std::sin(i / 20.0));
        }
    }
};

// `eje` is an index into the chart's `ejes`, so the axes must exist before drawing. The designated
// initializers have to follow the order in which Serie declares its members.
Serie Nueva_serie(const char* nombre, const char* unidad, std::size_t eje, Color color,
            const std::vector<double>& t, const std::vector<double>& v) {
    return {.nombre = nombre, .unidad = unidad, .corrida = {}, .eje = eje, .color = color, .tiempos = t,
            .valores = v};
}

Grafico_series Grafico_de_nivel(const Corrida& c) {
    Grafico_series g;
    g.titulo = "Ventana de nivel · corrida 1";
    g.subtitulo = "escalón de consigna a los 50 s";
    // The empty last field leaves the axis range to be worked out from the data; tests that need
    // known pixels put a fixed Rango there instead.
    g.ejes = {{"Nivel y válvula", "%", figuras::Lado::Izquierda, {}},
              {"Caudal", "m³/s", figuras::Lado::Derecha, {}}};
    g.series = {Nueva_serie("Nivel PV", "%", 0, figuras::Color_serie(0), c.t, c.nivel),
                Nueva_serie("Válvula", "%", 0, figuras::Color_serie(1), c.t, c.valvula),
                Nueva_serie("Caudal de entrada", "m³/s", 1, figuras::Color_serie(2), c.t, c.caudal)};
    return g;
}

// EXPECT is used because a gtest ASSERT cannot appear in a function that returns a value. The
// composition comes from the same call as the raster, so its boxes can be looked up in those
// pixels.
Trama_argb Dibujar(const Grafico_series& g, const Lienzo& l, Composicion_series& c) {
    Trama_argb t;
    std::string error;
    EXPECT_TRUE(Dibujante().trama(g, l, t, &c, error)) << error;
    return t;
}

TEST(Series, CadaTextoCompuestoEstaDibujadoYLaLeyendaLlevaLaLineaDeSuSerie) {
    const Corrida corrida(30);
    const Grafico_series g = Grafico_de_nivel(corrida);
    Composicion_series c;
    const Trama_argb t = Dibujar(g, Lienzo{}, c);
    ASSERT_EQ(t.ancho, 1600);
    ASSERT_EQ(t.alto, 900);

    // Los textos que un lector busca, con tinta en su caja.
    for (const char* texto : {"Ventana de nivel · corrida 1", "escalón de consigna a los 50 s",
                              "Tiempo (s)", "Nivel y válvula (%)", "Caudal (m³/s)", "0", "300"}) {
        const figuras::Texto_colocado* x = Buscar(c.textos, texto);
        ASSERT_NE(x, nullptr) << texto;
        EXPECT_GT(Tinta_en(t, x->caja), 15) << texto;
    }
    // Y en general: ningún texto compuesto quedó sin dibujar.
    for (const figuras::Texto_colocado& x : c.textos) EXPECT_GT(Tinta_en(t, x.caja), 3) << x.texto;

    // Con dos ejes cada entrada dice su unidad; a su izquierda, la muestra
    // de línea en el color de la serie.
    for (const Serie& s : g.series) {
        const std::string texto = s.nombre + " (" + s.unidad + ")";
        const figuras::Texto_colocado* x = Buscar(c.textos, texto);
        ASSERT_NE(x, nullptr) << texto;
        EXPECT_GT(Tinta_en(t, x->caja), 30) << texto;
        // A strip 62.5 pixels wide that ends where the text begins, with the text's own height:
        // the line sample has to be inside it.
        const Caja muestra{x->caja.x - 2.5 * 25, x->caja.y, 2.5 * 25, x->caja.alto};
        EXPECT_GT(Con_color(t, muestra, s.color, 30), 20) << texto;
        EXPECT_FALSE(Se_cruzan(x->caja, c.area)) << texto;
    }
    EXPECT_FALSE(Se_cruzan(c.leyenda, c.area)) << "la leyenda tapa los datos";
}

TEST(Series, NingunTextoSeEnciamaNiSeSaleEnNingunTamano) {
    // Tres corridas superpuestas: una leyenda larga que ocupa varias filas.
    const Corrida a(20), b(40), d(80);
    Grafico_series g = Grafico_de_nivel(a);
    std::vector<Serie> otras;
    for (const Corrida* c : {&b, &d}) {
        Grafico_series h = Grafico_de_nivel(*c);
        for (Serie s : h.series) {
            // The style tells the runs apart while the colour stays with the variable. `s` is a
            // copy made by the loop, so changing it leaves `h` as it was.
            s.corrida = c == &b ? "corrida 2" : "corrida 3";
            s.trazo = c == &b ? figuras::Trazo::Guiones : figuras::Trazo::Puntos;
            otras.push_back(s);
        }
    }
    // This has to run before the insertion below: at this point `g` holds just the three series of
    // the first run, and afterwards all nine would be named "corrida 1".
    for (Serie& s : g.series) s.corrida = "corrida 1";
    g.series.insert(g.series.end(), otras.begin(), otras.end());
    g.cursor = 120;

    // The fields are width, height, screen scale and letter size. The sizes vary in proportion as
    // well as in area, from very wide to square, and the last one sets the letter to 14.
    const std::vector<Lienzo> lienzos = {{1600, 900, 1, 0}, {800, 450, 1, 0}, {640, 360, 1, 0},
                                         {2400, 700, 1, 0}, {1000, 1000, 1, 0}, {900, 600, 1, 14}};
    for (const Lienzo& l : lienzos) {
        SCOPED_TRACE(std::to_string(l.ancho) + "×" + std::to_string(l.alto));
        Composicion_series c;
        std::string error;
        ASSERT_TRUE(Dibujante().componer(g, l, c, error)) << error;
        // Los del cursor van sobre los datos a propósito: se miran aparte.
        std::vector<figuras::Texto_colocado> fijos;
        // Texts that touch the plotting area, such as the cursor readings, stay out of the overlap
        // check, but the loop below still requires them to be within the canvas.
        for (const figuras::Texto_colocado& x : c.textos)
            if (x.caja.x >= 0 && !Se_cruzan(x.caja, c.area)) fijos.push_back(x);
        for (const figuras::Texto_colocado& x : c.textos) {
            EXPECT_GE(x.caja.x, 0) << x.texto;
            EXPECT_GE(x.caja.y, 0) << x.texto;
            EXPECT_LE(x.caja.derecha(), l.ancho) << x.texto;
            EXPECT_LE(x.caja.abajo(), l.alto) << x.texto;
        }
        for (std::size_t i = 0; i < fijos.size(); ++i)
            for (std::size_t j = i + 1; j < fijos.size(); ++j)
                EXPECT_FALSE(Se_cruzan(fijos[i].caja, fijos[j].caja))
                    << "«" << fijos[i].texto << "» y «" << fijos[j].texto << "»";
        EXPECT_FALSE(Se_cruzan(c.leyenda, c.area));
        // Variables por color y corridas por estilo: seis entradas, no nueve.
        for (const char* e : {"Nivel PV (%)", "Válvula (%)", "Caudal de entrada (m³/s)", "corrida 1",
                              "corrida 2", "corrida 3"})
            EXPECT_NE(Buscar(c.textos, e), nullptr) << e;
        // The cursor is at 120 s, 70 s after the step, and run 2 has a time constant of 40: 60 −
        // 10·exp(−70/40) = 58.26.
        EXPECT_NE(Buscar(c.textos, "Nivel PV · corrida 2: 58.26 %"), nullptr);
    }
}

TEST(Series, LaEscalaDePantallaNoCambiaLaComposicion) {
    // Both canvases measure 800 × 450 and only the raster doubles, to 1600 × 900. The composition
    // stays in canvas units, so its area must be identical at either scale.
    const Corrida corrida(30);
    const Grafico_series g = Grafico_de_nivel(corrida);
    Composicion_series c1, c2;
    const Trama_argb t1 = Dibujar(g, Lienzo{800, 450, 1, 0}, c1);
    const Trama_argb t2 = Dibujar(g, Lienzo{800, 450, 2, 0}, c2);
    EXPECT_EQ(t2.ancho, 1600);
    EXPECT_EQ(t2.alto, 900);
    EXPECT_DOUBLE_EQ(c1.area.x, c2.area.x);
    EXPECT_DOUBLE_EQ(c1.area.ancho, c2.area.ancho);
    EXPECT_DOUBLE_EQ(c1.area.alto, c2.area.alto);
    ASSERT_EQ(c1.textos.size(), c2.textos.size());
}

TEST(Series, UnHuecoConNaNNoSeUneYUnaMuestraSolaQuedaComoPunto) {
    std::vector<double> t, v;
    for (int i = 0; i <= 100; ++i) {
        t.push_back(i);
        // The valid samples are 0 to 39, the lone one at 50 and 61 to 100. The value is the same
        // throughout, so a line joined across a gap would pass exactly through the pixels read
        // below.
        v.push_back((i >= 40 && i <= 60 && i != 50) ? Nan : 50.0);
    }
    Grafico_series g;
    g.ejes = {{"Nivel", "%", figuras::Lado::Izquierda, figuras::Rango{0, 100}}};
    g.series = {Nueva_serie("Nivel", "%", 0, 0xD55E00, t, v)};
    Composicion_series c;
    const Trama_argb tr = Dibujar(g, Lienzo{}, c);
    const double y = c.y_de_valor(0, 50);
    const auto color_en = [&](double tiempo) { return Pixel(tr, c.x_de_tiempo(tiempo), y); };
    EXPECT_TRUE(Parecido(color_en(20), 0xD55E00));
    EXPECT_TRUE(Parecido(color_en(80), 0xD55E00));
    // In a negative check a wider tolerance is stricter: even a colour only roughly like the
    // series one makes it fail.
    EXPECT_FALSE(Parecido(color_en(45), 0xD55E00, 80));
    EXPECT_FALSE(Parecido(color_en(55), 0xD55E00, 80));
    EXPECT_TRUE(Parecido(color_en(50), 0xD55E00, 60)) << "la muestra sola entre huecos";
}

TEST(Series, LaConversionDePixelesCoincideConLoDibujado) {
    std::vector<double> t = {0, 100}, v = {30, 30};
    Grafico_series g;
    g.ejes = {{"Válvula", "%", figuras::Lado::Izquierda, figuras::Rango{0, 100}}};
    g.series = {Nueva_serie("Válvula", "%", 0, 0x0072B2, t, v)};
    Composicion_series c;
    const Trama_argb tr = Dibujar(g, Lienzo{}, c);
    EXPECT_DOUBLE_EQ(c.x_de_tiempo(0), c.area.x);
    EXPECT_DOUBLE_EQ(c.x_de_tiempo(100), c.area.derecha());
    EXPECT_DOUBLE_EQ(c.y_de_valor(0, 0), c.area.abajo());
    EXPECT_DOUBLE_EQ(c.y_de_valor(0, 100), c.area.y);
    for (double x : {c.area.x, c.area.x + 123.4, c.area.derecha()})
        EXPECT_NEAR(c.x_de_tiempo(c.tiempo_de_x(x)), x, 1e-9);
    // El ratón sobre la línea lee 30 % y el tiempo bajo él.
    const double y = c.y_de_valor(0, 30);
    EXPECT_TRUE(Parecido(Pixel(tr, c.area.x + c.area.ancho / 3, y), 0x0072B2));
    // Eight pixels above, the colour must be gone; otherwise a filled area would pass the previous
    // check too.
    EXPECT_FALSE(Parecido(Pixel(tr, c.area.x + c.area.ancho / 3, y - 8), 0x0072B2, 80));
    EXPECT_NEAR(c.valor_de_y(0, y), 30, 1e-9);
    EXPECT_NEAR(c.tiempo_de_x(c.area.x + c.area.ancho / 4), 25, 1e-9);
}

TEST(Series, ElCursorLeeCadaSerieYLaMarcaEnLaTrama) {
    std::vector<double> t, rampa, doble;
    for (int i = 0; i <= 100; ++i) {
        t.push_back(i);
        rampa.push_back(i);
        // At 42 s this series is still a gap, so its reading is a dash. From 70 s on it runs from
        // 140 to 200, within the fixed axis.
        doble.push_back(i < 70 ? Nan : 2.0 * i);
    }
    Grafico_series g;
    g.ejes = {{"Nivel", "%", figuras::Lado::Izquierda, figuras::Rango{0, 200}}};
    g.series = {Nueva_serie("Rampa", "%", 0, 0x009E73, t, rampa), Nueva_serie("Doble", "%", 0, 0xCC79A7, t, doble)};
    g.cursor = 42.4;
    Composicion_series c;
    const Trama_argb tr = Dibujar(g, Lienzo{}, c);
    // La muestra más cercana (42), y un hueco como "—".
    for (const char* texto : {"t = 42.4 s", "Rampa: 42.00 %", "Doble: —"}) {
        const figuras::Texto_colocado* x = Buscar(c.textos, texto);
        ASSERT_NE(x, nullptr) << texto;
        EXPECT_GT(Tinta_en(tr, x->caja), 15) << texto;
    }
    // El punto sobre la línea, en la muestra leída.
    EXPECT_TRUE(Parecido(Pixel(tr, c.x_de_tiempo(42), c.y_de_valor(0, 42)), 0x009E73, 50));
    // Sin cursor no hay lecturas.
    g.cursor.reset();
    std::string error;
    Trama_argb sin_cursor;
    ASSERT_TRUE(Dibujante().trama(g, Lienzo{}, sin_cursor, &c, error)) << error;
    EXPECT_EQ(Buscar(c.textos, "Rampa: 42.00 %"), nullptr);

    // El cursor sobre la trama sin cursor, como con cada movimiento del
    // ratón, da la misma trama que dibujarlo todo.
    g.cursor = 42.4;
    Trama_argb encima;
    ASSERT_TRUE(Dibujante().trama_con_cursor(g, Lienzo{}, sin_cursor, encima, &c, error)) << error;
    EXPECT_TRUE(encima.datos == tr.datos);
    EXPECT_NE(Buscar(c.textos, "Rampa: 42.00 %"), nullptr);
    // The base must still differ from the raster with the cursor. This shows that the cursor was
    // not painted onto the base, which can then be reused for the next position, and that the
    // equality above is not trivial.
    EXPECT_FALSE(sin_cursor.datos == tr.datos);
    // The base is 1600 × 900 and this canvas asks for 800 × 450, so the call has to refuse it.
    EXPECT_FALSE(Dibujante().trama_con_cursor(g, Lienzo{800, 450, 1, 0}, sin_cursor, encima, nullptr, error));
    EXPECT_NE(error.find("no es del tamaño"), std::string::npos) << error;
}

TEST(Series, ElRangoVisibleRecortaYElEjeSeAjustaALoVisible) {
    std::vector<double> t, rampa;
    for (int i = 0; i <= 100; ++i) {
        t.push_back(i);
        rampa.push_back(i);
    }
    Grafico_series g;
    g.ejes = {{"Nivel", "%", figuras::Lado::Izquierda, {}}};
    g.series = {Nueva_serie("Rampa", "%", 0, 0xE69F00, t, rampa)};
    // The ramp's value equals its time, so showing 20 to 40 s must also fit the vertical axis to
    // 20 to 40; fitted to all the data it would be 0 to 100.
    g.tiempo = figuras::Rango{20, 40};
    Composicion_series c;
    const Trama_argb tr = Dibujar(g, Lienzo{}, c);
    EXPECT_DOUBLE_EQ(c.tiempo.rango.desde, 20);
    EXPECT_DOUBLE_EQ(c.tiempo.rango.hasta, 40);
    EXPECT_NEAR(c.ejes[0].rango.desde, 20, 1e-9);  // solo lo visible
    EXPECT_NEAR(c.ejes[0].rango.hasta, 40, 1e-9);
    // Nada de la serie fuera del área (ni a la izquierda ni debajo).
    EXPECT_EQ(Con_color(tr, Caja{0, 0, c.area.x - 3, double(tr.alto)}, 0xE69F00, 30), 0);
    // Samples before 20 s are also below 20, so an unclipped line would leave through the lower
    // left corner. The count inside the area, checked next, proves that the colour is there to be
    // found.
    EXPECT_EQ(Con_color(tr, Caja{0, c.area.abajo() + 3, double(tr.ancho), 100}, 0xE69F00, 30), 0);
    EXPECT_GT(Con_color(tr, c.area, 0xE69F00, 30), 500);
}

TEST(Series, UnaCorridaLargaSeRotulaEnHoras) {
    std::vector<double> t, v;
    for (int i = 0; i <= 30000; i += 10) {
        t.push_back(i);
        v.push_back(7 + std::sin(i / 700.0));
    }
    Grafico_series g;
    g.ejes = {{"pH", "pH", figuras::Lado::Izquierda, figuras::Rango{0, 14}}};
    g.series = {Nueva_serie("pH del efluente", "pH", 0, 0x0072B2, t, v)};
    Composicion_series c;
    std::string error;
    ASSERT_TRUE(Dibujante().componer(g, Lienzo{}, c, error)) << error;
    EXPECT_EQ(c.unidad_tiempo, "h");
    EXPECT_NE(Buscar(c.textos, "Tiempo (h)"), nullptr);
    EXPECT_NE(Buscar(c.textos, "pH"), nullptr);  // no "pH (pH)"
    ASSERT_GE(c.tiempo.marcas.size(), 4u);
    // Marks stay in seconds even when labelled in hours, so whole hours show up as multiples of
    // 3600.
    for (double m : c.tiempo.marcas) EXPECT_NEAR(std::fmod(m, 3600.0), 0, 1e-6) << m;
}

TEST(Series, SinSeriesDibujaElMarcoYLoDice) {
    Grafico_series g;
    g.titulo = "Ventana de pH · corrida 1";
    Composicion_series c;
    const Trama_argb tr = Dibujar(g, Lienzo{}, c);
    const figuras::Texto_colocado* x = Buscar(c.textos, "sin datos");
    ASSERT_NE(x, nullptr);
    EXPECT_GT(Tinta_en(tr, x->caja), 15);
}

TEST(Series, UnaFiguraMalFormadaEsUnErrorClaro) {
    const std::vector<double> dos = {0, 1}, tres = {0, 1, 2};
    struct Caso {
        const char* nombre;
        Grafico_series g;
        Lienzo l;
        const char* motivo;
    };
    Grafico_series largos;
    // One default axis is enough for index 0 to exist, so the error can only come from the
    // lengths.
    largos.ejes = {{}};
    largos.series = {Nueva_serie("Nivel", "%", 0, 0, dos, tres)};
    // Sample numbers in the messages count from 0: in {0, 2, 1} the time goes back at sample 2. In
    // the other vector the NaN is at sample 1 and cannot count as growing, since comparisons of
    // order with NaN are false.
    const std::vector<double> vuelve = {0, 2, 1}, con_nan = {0, Nan, 2};
    Grafico_series desordenada;
    desordenada.ejes = {{}};
    desordenada.series = {Nueva_serie("Nivel", "%", 0, 0, vuelve, tres)};
    Grafico_series tiempo_sin_valor = desordenada;
    tiempo_sin_valor.series = {Nueva_serie("Nivel", "%", 0, 0, con_nan, tres)};
    Grafico_series sin_eje;
    sin_eje.series = {Nueva_serie("Nivel", "%", 0, 0, dos, dos)};
    Grafico_series eje_vacio;
    eje_vacio.ejes = {{"Nivel", "%", figuras::Lado::Izquierda, figuras::Rango{5, 5}}};
    Grafico_series tiempo_nan;
    tiempo_nan.tiempo = figuras::Rango{Nan, 3};
    // Cases about the figure use the default canvas, and those about the canvas use an empty
    // chart, which is valid by itself, so the expected reason is the only one present.
    const std::vector<Caso> casos = {
        {"largos_distintos", largos, Lienzo{}, "tiene 2 tiempos y 3 valores"},
        {"tiempos_que_vuelven", desordenada, Lienzo{}, "los tiempos de la serie «Nivel» no crecen (muestra 2)"},
        {"tiempo_nan", tiempo_sin_valor, Lienzo{}, "no crecen (muestra 1)"},
        {"eje_inexistente", sin_eje, Lienzo{}, "va contra el eje 0 y la figura tiene 0"},
        {"rango_vacio", eje_vacio, Lienzo{}, "el rango del eje «Nivel (%)»"},
        {"rango_de_tiempo_nan", tiempo_nan, Lienzo{}, "el rango de tiempo"},
        {"lienzo_diminuto", Grafico_series{}, Lienzo{100, 50, 1, 0}, "tamaño posible"},
        {"escala_absurda", Grafico_series{}, Lienzo{1600, 900, 100, 0}, "tamaño posible"},
        {"letra_enorme", Grafico_series{}, Lienzo{1600, 900, 1, 200}, "demasiado chica"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        std::string error, bytes;
        Trama_argb t;
        EXPECT_FALSE(Dibujante().trama(k.g, k.l, t, nullptr, error));
        EXPECT_NE(error.find(k.motivo), std::string::npos) << error;
        // Without clearing, the message left by `trama` could satisfy the check on `archivo`.
        error.clear();
        EXPECT_FALSE(Dibujante().archivo(k.g, figuras::Formato::Png, k.l, bytes, error));
        EXPECT_NE(error.find(k.motivo), std::string::npos) << error;
    }
}

}  // namespace
