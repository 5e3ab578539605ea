// El dibujante de SVG (sin Cairo ni Pango) contra el de Cairo y contra la
// figura misma: la composición, medida con FreeType, es la de Pango a
// centésimas de píxel y con los mismos rótulos; el SVG, leído con tinyxml2,
// lleva cada muestra de una serie donde la pone la aritmética del eje hecha
// a mano, cada texto en su lugar con sus glifos definidos, y los formatos
// que no hace fallan con su motivo.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/figuras/dibujante_svg.h"
#include "tests/figuras/mapa_de_prueba.h"
#include "trama_de_prueba.h"

namespace {

using namespace figuras;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Datos {
    std::vector<double> t, a, b;
    Datos() {
        for (int i = 0; i < 3000; ++i) {
            t.push_back(i * 0.5);
            a.push_back(50 + 40 * std::sin(i / 90.0));
            b.push_back(i % 700 == 0 ? NaN : 0.2 + 0.1 * std::cos(i / 40.0));
        }
    }
};

// Dos corridas, dos ejes y cursor; el título con pares que la letra acerca
// (interletraje: "AV", "To", "Ta").
Grafico_series Dos_corridas(const Datos& d) {
    Grafico_series g;
    g.titulo = "AVANCE: Tanque · Toma de datos";
    g.subtitulo = "3 de enero · Kc = 2.5, Ti = 0.1 min";
    g.ejes = {{"Nivel", "%", Lado::Izquierda, {}}, {"Caudal", "m³/s", Lado::Derecha, {}}};
    g.series = {{"Nivel PV", "%", "corrida 1", 0, 0x0072B2, Trazo::Solido, d.t, d.a},
                {"Nivel PV", "%", "corrida 2", 0, 0x0072B2, Trazo::Guiones, d.t, d.b},
                {"Caudal", "m³/s", "corrida 1", 1, 0xD55E00, Trazo::Puntos, d.t, d.b}};
    g.cursor = 612.25;
    return g;
}

Mapa_calor Mapa() {
    Mapa_calor m = prueba_figuras::Mapa_de_prueba();
    m.senalada = Celda{3, 1};
    return m;
}

const Dibujante& Svg() { return Dibujante_svg(); }

void Igual_composicion(const std::vector<Texto_colocado>& cairo, const std::vector<Texto_colocado>& svg,
                       double tolerancia) {
    ASSERT_EQ(cairo.size(), svg.size());
    for (std::size_t i = 0; i < cairo.size(); ++i) {
        SCOPED_TRACE(cairo[i].texto);
        EXPECT_EQ(cairo[i].texto, svg[i].texto);
        EXPECT_NEAR(cairo[i].caja.x, svg[i].caja.x, tolerancia);
        EXPECT_NEAR(cairo[i].caja.y, svg[i].caja.y, tolerancia);
        EXPECT_NEAR(cairo[i].caja.ancho, svg[i].caja.ancho, tolerancia);
        EXPECT_NEAR(cairo[i].caja.alto, svg[i].caja.alto, tolerancia);
    }
}

void Igual_eje(const Eje_compuesto& cairo, const Eje_compuesto& svg) {
    EXPECT_EQ(cairo.rotulos, svg.rotulos);
    ASSERT_EQ(cairo.marcas.size(), svg.marcas.size());
    for (std::size_t i = 0; i < cairo.marcas.size(); ++i)
        EXPECT_NEAR(cairo.pixel(cairo.marcas[i]), svg.pixel(svg.marcas[i]), 0.05);
}

// Pango y FreeType leen la misma letra sin ajuste a la rejilla: las cajas
// difieren en lo que Pango redondea (1/1024 de unidad), y los rótulos, que
// no dependen de la letra sino de cuántos caben, son los mismos.
TEST(Dibujante_svg, ComponeComoElDeCairoEnVariosLienzos) {
    const Datos d;
    const Grafico_series g = Dos_corridas(d);
    const Mapa_calor m = Mapa();
    const Lienzo lienzos[] = {{}, {800, 450, 2.0, 0}, {640, 900, 1.0, 0}, {1600, 900, 1.0, 14}};
    for (const Lienzo& l : lienzos) {
        SCOPED_TRACE(std::to_string(l.ancho) + "x" + std::to_string(l.alto));
        std::string error;
        Composicion_series cs_cairo, cs_svg;
        ASSERT_TRUE(prueba_figuras::Dibujante().componer(g, l, cs_cairo, error)) << error;
        ASSERT_TRUE(Svg().componer(g, l, cs_svg, error)) << error;
        EXPECT_NEAR(cs_cairo.area.x, cs_svg.area.x, 0.05);
        EXPECT_NEAR(cs_cairo.area.y, cs_svg.area.y, 0.05);
        EXPECT_NEAR(cs_cairo.area.ancho, cs_svg.area.ancho, 0.05);
        EXPECT_NEAR(cs_cairo.area.alto, cs_svg.area.alto, 0.05);
        Igual_eje(cs_cairo.tiempo, cs_svg.tiempo);
        ASSERT_EQ(cs_cairo.ejes.size(), cs_svg.ejes.size());
        for (std::size_t k = 0; k < cs_cairo.ejes.size(); ++k) Igual_eje(cs_cairo.ejes[k], cs_svg.ejes[k]);
        Igual_composicion(cs_cairo.textos, cs_svg.textos, 0.05);

        Composicion_mapa cm_cairo, cm_svg;
        ASSERT_TRUE(prueba_figuras::Dibujante().componer(m, l, cm_cairo, error)) << error;
        ASSERT_TRUE(Svg().componer(m, l, cm_svg, error)) << error;
        EXPECT_NEAR(cm_cairo.area.x, cm_svg.area.x, 0.05);
        EXPECT_NEAR(cm_cairo.area.ancho, cm_svg.area.ancho, 0.05);
        EXPECT_NEAR(cm_cairo.barra.x, cm_svg.barra.x, 0.05);
        Igual_eje(cm_cairo.escala, cm_svg.escala);
        Igual_composicion(cm_cairo.textos, cm_svg.textos, 0.05);
    }
}

// --- Lectura del SVG ---

std::vector<double> Numeros(const char* texto) {
    std::vector<double> v;
    std::string s(texto != nullptr ? texto : "");
    for (char& c : s)
        if (std::isalpha(static_cast<unsigned char>(c)) || c == ',' || c == '(' || c == ')') c = ' ';
    std::istringstream e(s);
    double x;
    while (e >> x) v.push_back(x);
    return v;
}

void Recorrer(const tinyxml2::XMLElement* e, const std::function<void(const tinyxml2::XMLElement&)>& f) {
    for (; e != nullptr; e = e->NextSiblingElement()) {
        f(*e);
        Recorrer(e->FirstChildElement(), f);
    }
}

struct Svg_leido {
    tinyxml2::XMLDocument doc;
    std::map<std::string, const tinyxml2::XMLElement*> por_id;
    explicit Svg_leido(const std::string& bytes) {
        EXPECT_EQ(doc.Parse(bytes.data(), bytes.size()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
        Recorrer(doc.RootElement(), [&](const tinyxml2::XMLElement& e) {
            if (const char* id = e.Attribute("id")) por_id[id] = &e;
        });
    }
    const tinyxml2::XMLElement& raiz() const { return *doc.RootElement(); }
    std::vector<const tinyxml2::XMLElement*> todos(const char* nombre) const {
        std::vector<const tinyxml2::XMLElement*> v;
        Recorrer(doc.RootElement(), [&](const tinyxml2::XMLElement& e) {
            if (std::string(e.Name()) == nombre) v.push_back(&e);
        });
        return v;
    }
};

std::string Archivo(const Grafico_series& g, const Lienzo& l = {}) {
    std::string bytes, error;
    EXPECT_TRUE(Svg().archivo(g, Formato::Svg, l, bytes, error)) << error;
    return bytes;
}

// 40 muestras en rangos fijos, menos que columnas: se dibujan todas, en
// orden, cada una en area.x + t/80·ancho, area.abajo − v/10·alto.
TEST(Dibujante_svg, CadaMuestraVaDondeLaPonenSusEjes) {
    std::vector<double> t, v;
    for (int i = 0; i < 40; ++i) {
        t.push_back(2.0 * i);
        v.push_back(double((i * 3) % 11));
    }
    Grafico_series g;
    g.ejes = {{"Nivel", "%", Lado::Izquierda, Rango{0, 10}}};
    g.tiempo = Rango{0, 80};
    g.series = {{"Nivel PV", "%", "", 0, 0x123456, Trazo::Solido, t, v}};
    Composicion_series c;
    std::string error;
    ASSERT_TRUE(prueba_figuras::Dibujante().componer(g, Lienzo{}, c, error)) << error;

    const Svg_leido svg(Archivo(g));
    EXPECT_STREQ(svg.raiz().Attribute("width"), "1600px");
    EXPECT_STREQ(svg.raiz().Attribute("height"), "900px");
    // Las series van dentro del recorte del área (la muestra de la leyenda,
    // del mismo color, afuera).
    std::vector<std::pair<double, double>> puntos;
    for (const tinyxml2::XMLElement* p : svg.todos("path")) {
        const auto* padre = p->Parent()->ToElement();
        if (padre == nullptr || padre->Attribute("clip-path") == nullptr) continue;
        if (p->Attribute("stroke") == nullptr || std::string(p->Attribute("stroke")) != "#123456") continue;
        const std::vector<double> n = Numeros(p->Attribute("d"));
        for (std::size_t i = 0; i + 1 < n.size(); i += 2)
            if (puntos.empty() || puntos.back() != std::pair{n[i], n[i + 1]}) puntos.push_back({n[i], n[i + 1]});
    }
    ASSERT_EQ(puntos.size(), t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_NEAR(puntos[i].first, c.area.x + t[i] / 80 * c.area.ancho, 0.002) << i;
        EXPECT_NEAR(puntos[i].second, c.area.abajo() - v[i] / 10 * c.area.alto, 0.002) << i;
    }
}

// Cada texto compuesto está en el SVG con su texto en aria-label, en su
// lugar (la línea de base a ascenso·tamaño de arriba de la caja: 1901/2048
// em en DejaVu Sans) y con un glifo definido por letra que no es espacio.
TEST(Dibujante_svg, CadaTextoEnSuLugarConSusGlifos) {
    const Datos d;
    const Grafico_series g = Dos_corridas(d);
    Composicion_series c;
    std::string error;
    ASSERT_TRUE(Svg().componer(g, Lienzo{}, c, error)) << error;
    const Svg_leido svg(Archivo(g));
    std::multimap<std::string, const tinyxml2::XMLElement*> textos;
    for (const tinyxml2::XMLElement* e : svg.todos("g"))
        if (const char* t = e->Attribute("aria-label")) textos.insert({t, e});
    ASSERT_EQ(textos.size(), c.textos.size());
    for (const Texto_colocado& t : c.textos) {
        SCOPED_TRACE(t.texto);
        bool encontrado = false;
        const auto [desde, hasta] = textos.equal_range(t.texto);
        for (auto i = desde; i != hasta && !encontrado; ++i) {
            const std::vector<double> m = Numeros(i->second->Attribute("transform"));
            if (m.size() != 6) continue;
            const bool vertical = m[0] == 0;
            const double tamano = std::abs(vertical ? m[1] : m[0]) * 2048;
            const double base = 1901.0 / 2048 * tamano;
            const double x = vertical ? m[4] - base : m[4];
            const double y = vertical ? m[5] - t.caja.alto : m[5] - base;
            encontrado = std::abs(x - t.caja.x) < 0.01 && std::abs(y - t.caja.y) < 0.01;
            if (!encontrado) continue;
            int letras = 0;
            for (const tinyxml2::XMLElement* u = i->second->FirstChildElement("use"); u != nullptr;
                 u = u->NextSiblingElement("use")) {
                ++letras;
                const std::string ref = u->Attribute("xlink:href");
                ASSERT_EQ(ref[0], '#');
                EXPECT_TRUE(svg.por_id.count(ref.substr(1))) << ref;
            }
            // Una letra por carácter, menos los blancos (el espacio y el
            // espacio fino de los miles), que no tienen contorno.
            int esperadas = 0;
            for (std::size_t k = 0; k < t.texto.size(); ++k) {
                const unsigned char ch = static_cast<unsigned char>(t.texto[k]);
                esperadas += (ch & 0xC0) != 0x80 && ch != ' ';
                if (t.texto.compare(k, 3, "\u2009") == 0) --esperadas;
            }
            EXPECT_EQ(letras, esperadas);
        }
        EXPECT_TRUE(encontrado);
    }
}

// Lo que escribe el usuario (un título, un nombre de corrida) puede traer los
// caracteres de XML: el SVG se sigue leyendo y dice el texto tal cual.
TEST(Dibujante_svg, LosCaracteresDeXmlDeUnTextoSeEscapan) {
    const Datos d;
    Grafico_series g = Dos_corridas(d);
    g.titulo = "Caudal < 5 & \"nivel\" > 2";
    g.series[1].corrida = "corrida <2>";
    const Svg_leido svg(Archivo(g));
    ASSERT_NE(svg.doc.RootElement(), nullptr);
    EXPECT_STREQ(svg.raiz().FirstChildElement("title")->GetText(), g.titulo.c_str());
    std::vector<std::string> textos;
    for (const tinyxml2::XMLElement* e : svg.todos("g"))
        if (const char* t = e->Attribute("aria-label")) textos.push_back(t);
    EXPECT_NE(std::find(textos.begin(), textos.end(), g.titulo), textos.end());
    EXPECT_NE(std::find(textos.begin(), textos.end(), "corrida <2>"), textos.end());
}

TEST(Dibujante_svg, ElMapaEscribeCadaCeldaConValorYRayaLaQueNoTiene) {
    const Mapa_calor m = Mapa();
    Composicion_mapa c;
    std::string bytes, error;
    ASSERT_TRUE(Svg().componer(m, Lienzo{}, c, error)) << error;
    ASSERT_TRUE(Svg().archivo(m, Formato::Svg, Lienzo{}, bytes, error)) << error;
    const Svg_leido svg(bytes);
    // Las celdas: rellenos sin suavizado con un pelo de más (0,5 px) que
    // empiezan en la esquina de cada celda con valor.
    int celdas = 0;
    for (const tinyxml2::XMLElement* p : svg.todos("path")) {
        if (p->Attribute("shape-rendering") == nullptr || p->Attribute("fill") == nullptr) continue;
        const std::vector<double> n = Numeros(p->Attribute("d"));
        for (std::size_t i = 0; i < m.valores.size(); ++i) {
            const Caja caja = c.caja_de({i % c.columnas, i / c.columnas});
            if (n.size() >= 4 && std::abs(n[0] - caja.x) < 0.002 && std::abs(n[1] - caja.y) < 0.002 &&
                std::abs(n[2] - (caja.ancho + 0.5)) < 0.002) {
                EXPECT_TRUE(std::isfinite(m.valores[i])) << i;
                ++celdas;
            }
        }
    }
    EXPECT_EQ(celdas, 19);
    // La celda sin valor: un recorte con su caja.
    const Caja sin_valor = c.caja_de({1, 1});
    int recortes = 0;
    for (const tinyxml2::XMLElement* r : svg.todos("clipPath")) {
        const std::vector<double> n = Numeros(r->FirstChildElement("path")->Attribute("d"));
        recortes += n.size() >= 2 && std::abs(n[0] - sin_valor.x) < 0.002 && std::abs(n[1] - sin_valor.y) < 0.002;
    }
    EXPECT_EQ(recortes, 1);
}

// FreeType no admite dos hilos sobre una cara y la letra guarda lo que leyó
// de cada glifo: varios hilos a la vez, cada uno con figuras distintas,
// escriben lo mismo que uno solo.
TEST(Dibujante_svg, VariosHilosEscribenLoMismoQueUno) {
    const Datos d;
    const Grafico_series g = Dos_corridas(d);
    const Mapa_calor m = Mapa();
    const std::string grafico = Archivo(g), mapa = [&] {
        std::string bytes, error;
        Svg().archivo(m, Formato::Svg, Lienzo{}, bytes, error);
        return bytes;
    }();
    std::vector<std::string> resultados(8);
    std::vector<std::thread> hilos;
    for (std::size_t i = 0; i < resultados.size(); ++i)
        hilos.emplace_back([&, i] {
            std::string error;
            const bool bien = i % 2 == 0 ? Svg().archivo(g, Formato::Svg, Lienzo{}, resultados[i], error)
                                         : Svg().archivo(m, Formato::Svg, Lienzo{}, resultados[i], error);
            if (!bien) resultados[i] = error;
        });
    for (std::thread& h : hilos) h.join();
    for (std::size_t i = 0; i < resultados.size(); ++i)
        EXPECT_TRUE(resultados[i] == (i % 2 == 0 ? grafico : mapa)) << i;
}

TEST(Dibujante_svg, LoQueNoEsSvgFallaConSuMotivo) {
    const Datos d;
    const Grafico_series g = Dos_corridas(d);
    std::string bytes, error;
    for (Formato f : {Formato::Png, Formato::Pdf}) {
        error.clear();
        EXPECT_FALSE(Svg().archivo(g, f, Lienzo{}, bytes, error));
        EXPECT_NE(error.find("solo en SVG"), std::string::npos) << error;
    }
    Trama_argb t;
    EXPECT_FALSE(Svg().trama(g, Lienzo{}, t, nullptr, error));
    EXPECT_NE(error.find("trama"), std::string::npos) << error;
    const std::uint32_t pixeles[4] = {};
    EXPECT_FALSE(Svg().png_de_trama(2, 2, pixeles, bytes, error));
    EXPECT_NE(error.find("PNG"), std::string::npos) << error;
    // Una figura mal formada, con el motivo del de Cairo.
    Grafico_series mala = g;
    mala.series[0].eje = 5;
    std::string error_cairo;
    EXPECT_FALSE(Svg().archivo(mala, Formato::Svg, Lienzo{}, bytes, error));
    EXPECT_FALSE(prueba_figuras::Dibujante().archivo(mala, Formato::Svg, Lienzo{}, bytes, error_cairo));
    EXPECT_EQ(error, error_cairo);
    EXPECT_FALSE(Svg().archivo(g, Formato::Svg, Lienzo{100, 50, 1, 0}, bytes, error));
}

}  // namespace
