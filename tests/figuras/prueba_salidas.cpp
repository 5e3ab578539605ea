// Las salidas: PNG, SVG y PDF válidos y del tamaño pedido, el texto del PDF
// legible como texto (con acentos y símbolos), la trama para la pantalla en
// el formato documentado e igual al PNG, y varios hilos a la vez.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/figuras/paleta.h"
#include "tests/apoyo/texto_pdf.h"
#include "tests/png_leido.h"
#include "trama_de_prueba.h"

namespace {

using namespace prueba_figuras;
using figuras::Formato;
using figuras::Grafico_series;
using figuras::Lienzo;

// 201 samples, one per second, of a wave between about 30 and 70.
struct Datos {
    std::vector<double> t, v;
    Datos() {
        for (int i = 0; i <= 200; ++i) {
            t.push_back(i);
            v.push_back(50 + 20 * std::sin(i / 15.0));
        }
    }
};

// Two series over the same samples but on different axes, so both axes and both units take part.
// The accents, the middle dot and the superscript are needed by the PDF text test.
Grafico_series Figura(const Datos& d) {
    Grafico_series g;
    g.titulo = "Ventana de nivel · corrida 2";
    g.subtitulo = "válvula con banda muerta de 2 %";
    g.ejes = {{"Nivel", "%", figuras::Lado::Izquierda, {}}, {"Caudal", "m³/s", figuras::Lado::Derecha, {}}};
    figuras::Serie s;
    s.nombre = "Nivel PV";
    s.unidad = "%";
    s.color = figuras::Color_serie(0);
    s.tiempos = d.t;
    s.valores = d.v;
    // Copying first keeps times and values shared; only the name, unit, axis and colour differ.
    figuras::Serie q = s;
    q.nombre = "Flujo de salida";
    q.unidad = "m³/s";
    // Index into g.ejes, so this series is drawn against the right-hand axis.
    q.eje = 1;
    q.color = figuras::Color_serie(1);
    g.series = {s, q};
    return g;
}

// Draws to memory. A failure is reported with EXPECT because ASSERT cannot be used in a function
// that returns a value, so the caller carries on with whatever bytes there are.
std::string Archivo(const Grafico_series& g, Formato f, const Lienzo& l = {}) {
    std::string bytes, error;
    EXPECT_TRUE(Dibujante().archivo(g, f, l, bytes, error)) << error;
    return bytes;
}

TEST(Salidas, PngDelTamanoPedidoYALaEscalaPedida) {
    const Datos d;
    // The third field multiplies the canvas: 800 × 450 at 2 gives 1600 × 900 pixels, and 1600 ×
    // 900 at 1.5 gives 2400 × 1350.
    for (const auto& [l, ancho, alto] : {std::tuple{Lienzo{}, 1600, 900}, std::tuple{Lienzo{800, 450, 2, 0}, 1600, 900},
                                         std::tuple{Lienzo{1600, 900, 1.5, 0}, 2400, 1350}}) {
        const std::string png = Archivo(Figura(d), Formato::Png, l);
        ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        const prueba::Png_leido leido = prueba::Leer_png(png);
        EXPECT_EQ(leido.ancho, ancho);
        EXPECT_EQ(leido.alto, alto);
    }
}

TEST(Salidas, LaTramaEsArgb32OpacaYTieneLosMismosPixelesQueElPng) {
    const Datos d;
    figuras::Trama_argb t;
    std::string error;
    ASSERT_TRUE(Dibujante().trama(Figura(d), Lienzo{}, t, nullptr, error)) << error;
    EXPECT_EQ(t.ancho, 1600);
    EXPECT_EQ(t.alto, 900);
    // Cairo decides the row stride, which need not be the width times four in general; readers
    // must advance by paso.
    EXPECT_EQ(t.paso, cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, 1600));
    ASSERT_EQ(t.datos.size(), std::size_t(t.paso) * 900);
    const std::vector<std::uint32_t> png = prueba::Leer_png(Archivo(Figura(d), Formato::Png)).rgb;
    // The pixel loop indexes this vector, so a wrong size has to end the test here.
    ASSERT_EQ(png.size(), 1600u * 900u);
    // Differences are counted rather than checked one by one, since 1.44 million failing
    // expectations would bury the report.
    std::size_t distintos = 0, transparentes = 0;
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 1600; ++x) {
            std::uint32_t argb;
            // Cairo stores ARGB32 as a native 32-bit integer. Copying the bytes avoids reading an
            // unsigned char buffer through a pointer of another type.
            std::memcpy(&argb, t.datos.data() + std::size_t(y) * t.paso + 4 * std::size_t(x), 4);
            // Full opacity also makes the comparison with the PNG valid: Cairo's colours are
            // premultiplied by alpha, and only at 0xFF do they equal the plain ones.
            transparentes += (argb >> 24) != 0xFF;
            distintos += (argb & 0xFFFFFF) != png[std::size_t(y) * 1600 + x];
        }
    EXPECT_EQ(transparentes, 0u);
    EXPECT_EQ(distintos, 0u) << "la pantalla y el PNG deben verse iguales";
    // Volver a dibujar en la misma trama reusa su memoria.
    const unsigned char* antes = t.datos.data();
    ASSERT_TRUE(Dibujante().trama(Figura(d), Lienzo{}, t, nullptr, error)) << error;
    // The same address shows that the second drawing did not reallocate the buffer.
    EXPECT_EQ(t.datos.data(), antes);
}

TEST(Salidas, SvgYPdfVectorialesDelTamanoDelLienzo) {
    const Datos d;
    const std::string svg = Archivo(Figura(d), Formato::Svg);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("width=\"1600px\" height=\"900px\""), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos);
    // Trailing newlines are skipped, then the last six characters are taken.
    EXPECT_EQ(svg.substr(svg.find_last_not_of("\n") - 5, 6), "</svg>");
    const std::string pdf = Archivo(Figura(d), Formato::Pdf);
    EXPECT_EQ(pdf.rfind("%PDF-1.", 0), 0u);
    // 1600 × 0.75 = 1200 and 900 × 0.75 = 675.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 1200 675 ]"), std::string::npos) << "1600 × 900 px a 0,75 pt";
    EXPECT_EQ(pdf.substr(pdf.find_last_not_of("\n") - 4, 5), "%%EOF");
}

// El PDF lleva el texto como texto: pdftotext (poppler-utils) lo recupera.
TEST(Salidas, ElPdfTieneSusRotulosComoTexto) {
    if (!prueba::Hay_pdftotext()) GTEST_SKIP() << "falta pdftotext (paquete poppler-utils)";
    const Datos d;
    const std::string ruta = testing::TempDir() + "figura_de_prueba.pdf";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // pdftotext opens it.
    std::ofstream(ruta, std::ios::binary) << Archivo(Figura(d), Formato::Pdf);
    const std::string texto = prueba::Texto_de_pdf(ruta);
    // Removed before the checks, so a failed expectation does not leave it behind.
    std::remove(ruta.c_str());
    for (const char* esperado : {"Ventana de nivel · corrida 2", "válvula con banda muerta de 2 %", "Tiempo (s)",
                                 "Nivel (%)", "Caudal (m³/s)", "Nivel PV (%)", "Flujo de salida (m³/s)"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n--- texto del PDF:\n" << texto;
}

TEST(Salidas, VariosHilosDibujanLoMismoQueUno) {
    const Datos d;
    const std::string uno = Archivo(Figura(d), Formato::Png, Lienzo{800, 450, 1, 0});
    // Sized before the threads start: they hold references to its elements, and growing the vector
    // would move them.
    std::vector<std::string> resultados(6);
    std::vector<std::thread> hilos;
    for (std::string& r : resultados)
        hilos.emplace_back([&] {
            std::string error;
            // On failure the error text takes the place of the image, so the comparison after the
            // join fails without using test macros inside the thread.
            if (!Dibujante().archivo(Figura(d), Formato::Png, Lienzo{800, 450, 1, 0}, r, error)) r = error;
        });
    for (std::thread& h : hilos) h.join();
    // Compared as a boolean so that a mismatch does not print binary PNG data.
    for (const std::string& r : resultados) EXPECT_TRUE(r == uno);
}

// Red and blue change places on the way to the PNG: 0x123456 in the frame reads back as 0x563412.
TEST(Salidas, PngDeUnaTramaDeVentana) {
    // 0x00BBGGRR, como las superficies de las ventanas.
    const std::vector<std::uint32_t> trama = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456};
    std::string png, error;
    ASSERT_TRUE(Dibujante().png_de_trama(2, 2, trama.data(), png, error)) << error;
    EXPECT_EQ(prueba::Leer_png(png).rgb, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x563412}));
    // 32768 is one pixel over Cairo's limit for image surfaces. The frame holds only four pixels,
    // so the size has to be rejected before any are read.
    EXPECT_FALSE(Dibujante().png_de_trama(1 << 15, 1, trama.data(), png, error));
    EXPECT_FALSE(Dibujante().png_de_trama(2, 2, nullptr, png, error));
}

}  // namespace
