// La figura de análisis de unas corridas: cada columna de la tendencia contra
// el eje de su clase, con su color, cada corrida con su estilo y sin copiar
// los datos; el dibujante la dibuja con los rótulos de los ejes y la leyenda
// (con tinta en la trama y como texto en el PDF) y el cursor lee los valores
// de la tendencia.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/figuras/carga.h"
#include "app/figuras/paleta.h"
#include "app/nucleo/corridas/archivo.h"
#include "app/nucleo/corridas/figura_analisis.h"
#include "app/nucleo/programa/programa.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "tests/apoyo/tics.h"
#include "tests/apoyo/texto_pdf.h"
#include "tests/figuras/trama_de_prueba.h"

namespace {

using app::Corrida;
using app::Programa;
using comun::Descriptor_ventana;

const Descriptor_ventana& Nivel = nivel::Descriptor_nivel;
const Descriptor_ventana& Ph = ph::Descriptor_pH;

// n tics de proceso de la ventana (activa o no), sin mover el reloj.
void Tics(Programa& p, const Descriptor_ventana& d, int n) { prueba::Tics_de_proceso(*p.ventana(d), d, n); }

// Dos sintonías de la ventana archivadas con su cierre y una tercera en curso.
struct Tres_corridas {
    Programa p;
    const Descriptor_ventana& d;
    Corrida en_curso;
    std::vector<const Corrida*> corridas;

    explicit Tres_corridas(const Descriptor_ventana& ventana) : d(ventana) {
        p.activar(d);
        comun::Ventana& v = *p.ventana(d);
        v.opcion(d.lazos[0].modos.automatico).seleccionar();
        const comun::Cierre_corrida& cierre = d.cierres[0];
        for (const char* ganancia : {"0.5", "3"}) {
            v.campo(d.lazos[0].kc).fijar_texto(ganancia);
            Tics(p, d, 60);
            v.boton(cierre.boton).pulsar();
        }
        Tics(p, d, 40);
        p.archivo(d).copiar_en_curso(en_curso);
        const auto& archivadas = p.archivo(d).corridas();
        corridas = {&en_curso, &archivadas[0], &archivadas[1]};
    }
};

TEST(Figura_analisis, CadaColumnaVaContraElEjeDeSuClaseConSuColorYCadaCorridaConSuEstilo) {
    const struct {
        const Descriptor_ventana* ventana;
        std::vector<std::pair<std::string, std::string>> ejes;  // rótulo y unidad
    } casos[] = {
        {&Nivel, {{"Porcentaje", "%"}, {"Caudal", "m³/s"}}},
        {&Ph, {{"pH", ""}, {"Caudal", "l/s"}, {"Salida OP del esclavo", "%"}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ventana->nombre);
        const Tres_corridas tres(*caso.ventana);
        const figuras::Grafico_series g = app::Figura_analisis(tres.corridas);
        EXPECT_EQ(g.titulo, std::string(caso.ventana->titulo_menu) + " · corridas 3, 1 y 2");
        ASSERT_EQ(g.ejes.size(), caso.ejes.size());
        for (std::size_t k = 0; k < g.ejes.size(); ++k) {
            EXPECT_EQ(g.ejes[k].rotulo, caso.ejes[k].first);
            EXPECT_EQ(g.ejes[k].unidad, caso.ejes[k].second);
            EXPECT_EQ(g.ejes[k].lado, k == 0 ? figuras::Lado::Izquierda : figuras::Lado::Derecha);
        }
        const std::size_t columnas = caso.ventana->tendencia.size();
        ASSERT_EQ(g.series.size(), (columnas - 1) * 3);
        std::size_t i = 0;
        for (std::size_t r = 0; r < 3; ++r) {
            const Corrida& c = *tres.corridas[r];
            for (std::size_t col = 1; col < columnas; ++col, ++i) {
                const figuras::Serie& s = g.series[i];
                const comun::Columna_tendencia& decl = caso.ventana->tendencia[col];
                EXPECT_EQ(s.nombre, decl.nombre);
                // Cada corrida con la sintonía de sus campos, lo que las distingue.
                EXPECT_EQ(s.corrida, "corrida " + std::to_string(c.numero()) + " (" +
                                         app::Texto_sintonia_corrida(c) + ")");
                EXPECT_EQ(s.trazo, figuras::Trazo_corrida(r));
                EXPECT_EQ(g.ejes.at(s.eje).unidad, s.unidad);
                // El mismo color en todas las corridas: el del descriptor, en 0xRRGGBB.
                const std::uint32_t bgr = decl.color;
                EXPECT_EQ(s.color, ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF));
                // Los datos de la corrida, sin copiar.
                EXPECT_EQ(s.tiempos.data(), c.columna(0).data());
                EXPECT_EQ(s.valores.data(), c.columna(col).data());
                EXPECT_EQ(s.valores.size(), c.filas());
            }
        }
    }
}

TEST(Figura_analisis, LaVistaEligeColumnasRangosYCursor) {
    const Tres_corridas tres(Nivel);
    app::Encuadre_figura vista;
    vista.tiempo = figuras::Rango{10, 30};
    vista.ejes = {figuras::Rango{0, 100}};
    vista.columnas = {false, true, false, true};  // nivel y consigna
    vista.cursor = 12.0;
    const figuras::Grafico_series g = app::Figura_analisis(std::span(tres.corridas).first(1), vista);
    EXPECT_EQ(g.titulo, "Control de nivel · corrida 3");
    ASSERT_EQ(g.series.size(), 2u);
    EXPECT_EQ(g.series[0].nombre, "Nivel PV");
    EXPECT_EQ(g.series[1].nombre, "Consigna SP");
    EXPECT_EQ(g.series[0].corrida, "");  // una sola corrida
    EXPECT_EQ(g.tiempo->desde, 10.0);
    EXPECT_EQ(g.ejes[0].rango->hasta, 100.0);
    EXPECT_FALSE(g.ejes[1].rango.has_value());
    EXPECT_EQ(*g.cursor, 12.0);
}

TEST(Figura_analisis, ElDibujanteEscribeLosRotulosDeLosEjesYLaLeyenda) {
    const Tres_corridas tres(Nivel);
    app::Encuadre_figura vista;
    vista.cursor = 20.0;
    const figuras::Grafico_series g = app::Figura_analisis(tres.corridas, vista);
    const figuras::Dibujante& dibujante = prueba_figuras::Dibujante();
    figuras::Trama_argb trama;
    figuras::Composicion_series c;
    std::string error;
    ASSERT_TRUE(dibujante.trama(g, figuras::Lienzo{}, trama, &c, error)) << error;
    ASSERT_EQ(trama.ancho, 1600);
    ASSERT_EQ(trama.alto, 900);
    // Cada rótulo y cada entrada de la leyenda están en la composición y
    // tienen tinta en la trama.
    std::vector<std::string> textos = {"Control de nivel · corridas 3, 1 y 2", "Tiempo (s)", "Porcentaje (%)",
                                       "Caudal (m³/s)", "Nivel PV (%)", "Consigna SP (%)",
                                       "Flujo de salida (m³/s)"};
    for (const Corrida* r : tres.corridas)
        textos.push_back("corrida " + std::to_string(r->numero()) + " (" + app::Texto_sintonia_corrida(*r) + ")");
    for (const std::string& texto : textos) {
        SCOPED_TRACE(texto);
        const figuras::Texto_colocado* t = prueba_figuras::Buscar(c.textos, texto);
        ASSERT_NE(t, nullptr);
        EXPECT_GT(prueba_figuras::Tinta_en(trama, t->caja), 20);
    }
    EXPECT_FALSE(c.leyenda.ancho == 0);
    // La consigna se traza en azul dentro del área: hay píxeles de su color.
    EXPECT_GT(prueba_figuras::Con_color(trama, c.area, 0x0000FF, 60), 100);

    // El PDF lleva esos mismos textos como texto.
    if (!prueba::Hay_pdftotext()) GTEST_SKIP() << "falta pdftotext (paquete poppler-utils)";
    std::string pdf;
    ASSERT_TRUE(dibujante.archivo(g, figuras::Formato::Pdf, figuras::Lienzo{}, pdf, error)) << error;
    const std::string ruta = testing::TempDir() + "figura_analisis.pdf";
    std::ofstream(ruta, std::ios::binary) << pdf;
    const std::string texto = prueba::Texto_de_pdf(ruta);
    std::remove(ruta.c_str());
    for (const char* esperado : {"Control de nivel · corridas 3, 1 y 2", "Porcentaje (%)", "Caudal (m³/s)",
                                 "Tiempo (s)", "Nivel PV (%)", "Posición de la válvula (%)", "corrida 2"})
        EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n--- texto del PDF:\n" << texto;
}

TEST(Figura_analisis, ElCursorLeeLosValoresDeLaTendencia) {
    const Tres_corridas tres(Ph);
    const figuras::Grafico_series g = app::Figura_analisis(tres.corridas);
    std::size_t i = 0;
    for (const Corrida* c : tres.corridas) {
        // Entre dos muestras, la más cercana: la fila cuyo tiempo es el más próximo.
        const std::size_t fila = 17;
        const double t = c->valor(fila, 0) + 0.3;
        for (std::size_t col = 1; col < c->columnas(); ++col, ++i) {
            const auto lectura = figuras::Leer_en(g.series[i], t);
            ASSERT_TRUE(lectura.has_value());
            EXPECT_EQ(lectura->tiempo, c->valor(fila, 0));
            EXPECT_EQ(lectura->valor, c->valor(fila, col));
        }
    }
}

// Una ventana cuyo campo de tiempo la prueba escribe a mano, para una
// tendencia cuyo tiempo retrocede.
constexpr comun::Declaracion Tabla_suelta[] = {
    comun::Fila_campo("T", "0", 0, 0, 100, 100),
    comun::Fila_campo("X", "0", 0, 0, 100, 100),
    comun::Fila_superficie("G", 0, 0, 300, 300, comun::Blanco),
};
constexpr comun::Columna_tendencia Columnas_sueltas[] = {
    {"Tiempo", "s", comun::Del_campo("T"), comun::Eje_tendencia::Tiempo, comun::Negro},
    {"X", "%", comun::Del_campo("X"), comun::Eje_tendencia::Porcentaje, comun::Rojo},
};
constexpr Descriptor_ventana Descriptor_suelto{
    .nombre_en_guion = "suelta",
    .nombre = "Ventana_suelta",
    .titulo = "Suelta",
    .titulo_menu = "Ventana suelta",
    .descripcion = "una ventana de prueba",
    .ancho = 300,
    .alto = 300,
    .tabla = [] { return std::span<const comun::Declaracion>(Tabla_suelta); },
    .crear = nullptr,
    .tic_proceso = {},
    .grafico = "G",
    .tendencia = Columnas_sueltas,
    .entradas = {},
    .lazos = {},
    .indicadores = {},
    .cierres = {},
    .campo_limite = {},
};

class Ventana_suelta : public comun::Ventana {
public:
    explicit Ventana_suelta(comun::Reloj& reloj) : comun::Ventana(Descriptor_suelto, reloj, nullptr) {}
    void Activar() override {}
    std::vector<comun::Valor_estado> valores_estado() const override { return {}; }
};

TEST(Figura_analisis, SiElTiempoRetrocedeSeTrazaDesdeLaUltimaVez) {
    comun::Reloj reloj;
    Ventana_suelta v(reloj);
    app::Tendencia tendencia(Descriptor_suelto.tendencia, v, v.superficie("G"));
    app::Archivo_corridas archivo(Descriptor_suelto);
    archivo.enganchar(v, &tendencia, nullptr);
    for (const char* t : {"5", "6", "7", "2", "3", " ", "8", "9", "9", "10"}) {
        v.campo("T").fijar_texto(t);
        v.campo("X").escribir(v.campo("T").numero() * 10);
        tendencia.anotar();
    }
    Corrida c;
    archivo.copiar_en_curso(c);
    const Corrida* una[] = {&c};
    const figuras::Grafico_series g = app::Figura_analisis(una);
    ASSERT_EQ(g.series.size(), 1u);
    // Desde el último hueco del tiempo: 8, 9, 9 y 10 (iguales seguidos valen).
    ASSERT_EQ(g.series[0].tiempos.size(), 4u);
    EXPECT_EQ(g.series[0].tiempos[0], 8.0);
    EXPECT_EQ(g.series[0].valores[0], 80.0);
    std::string error;
    figuras::Composicion_series composicion;
    EXPECT_TRUE(prueba_figuras::Dibujante().componer(g, figuras::Lienzo{}, composicion, error)) << error;
}

}  // namespace
