// Dos figuras hechas a mano (un gráfico de dos corridas con una serie de
// valores conocidos y un mapa de calor con una celda sin valor), escritas en
// SVG por el dibujante que da Dibujante_cargado, con su composición en texto.
// Se construye en el escritorio (el dibujante de Cairo) y en la edición para
// el navegador (el de SVG); prueba_figuras_svg.py compara las dos.
//
//   figuras_de_prueba CARPETA          grafico.svg, mapa.svg, composicion.txt
//   figuras_de_prueba --medir N [svg]  N veces el SVG de un gráfico de dos
//                                      corridas de 30 000 filas; imprime ms
//                                      (svg: con el dibujante de SVG también
//                                      en el escritorio)
//   figuras_de_prueba --marcas         las marcas y rótulos de 3000 rangos
//                                      (los mismos dígitos en las dos)
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/figuras/carga.h"
#include "app/figuras/dibujante_svg.h"
#include "app/figuras/marcas.h"
#include "app/figuras/textos.h"
#include "tests/figuras/mapa_de_prueba.h"

namespace {

using namespace figuras;

// La serie de valores conocidos: t = 2·i s, v = (3·i mod 11) contra un eje
// de 0 a 10 en un tiempo visible de 0 a 80 s (menos muestras que columnas:
// se dibujan todas).
struct Datos {
    std::vector<double> t, v, t2, v2;
    Datos() {
        for (int i = 0; i < 40; ++i) {
            t.push_back(2.0 * i);
            v.push_back(double((3 * i) % 11));
        }
        for (int i = 0; i <= 160; ++i) {
            t2.push_back(0.5 * i);
            v2.push_back(i == 60 ? std::numeric_limits<double>::quiet_NaN() : 5 + 4 * std::sin(i / 9.0));
        }
    }
};

Grafico_series Grafico(const Datos& d) {
    Grafico_series g;
    g.titulo = "Control de nivel · corridas 1 y 2";
    g.ejes = {{"Nivel", "%", Lado::Izquierda, Rango{0, 10}}};
    g.tiempo = Rango{0, 80};
    g.series = {{"Nivel PV", "%", "corrida 1", 0, 0x123456, Trazo::Solido, d.t, d.v},
                {"Nivel PV", "%", "corrida 2", 0, 0x123456, Trazo::Guiones, d.t2, d.v2}};
    return g;
}


void Caja_en(std::FILE* f, const char* que, const Caja& c) {
    std::fprintf(f, "%s %.6f %.6f %.6f %.6f\n", que, c.x, c.y, c.ancho, c.alto);
}

void Eje_en(std::FILE* f, const char* que, const Eje_compuesto& e) {
    for (std::size_t i = 0; i < e.marcas.size(); ++i)
        std::fprintf(f, "%s %.6f %s\n", que, e.pixel(e.marcas[i]), e.rotulos[i].c_str());
}

void Textos_en(std::FILE* f, const std::vector<Texto_colocado>& textos) {
    for (const Texto_colocado& t : textos)
        std::fprintf(f, "texto %.6f %.6f %.6f %.6f %s\n", t.caja.x, t.caja.y, t.caja.ancho, t.caja.alto,
                     t.texto.c_str());
}

bool Escribir(const std::string& ruta, const std::string& bytes) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (f == nullptr) return false;
    const bool bien = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && bien;
}

int Fallar(const std::string& error) {
    std::fprintf(stderr, "figuras_de_prueba: %s\n", error.c_str());
    return 1;
}

// El gráfico de análisis de dos corridas de 30 000 filas con cuatro series.
int Medir(const Dibujante& d, int veces) {
    std::vector<double> t, a, b, c, e;
    for (int i = 0; i < 30000; ++i) {
        t.push_back(0.1 * i);
        a.push_back(50 + 30 * std::sin(i / 700.0) + 0.5 * std::sin(i * 1.7));
        b.push_back(48 + 28 * std::sin(i / 650.0) + 0.5 * std::cos(i * 1.3));
        c.push_back(10 + 2 * std::cos(i / 300.0));
        e.push_back(11 + 2 * std::cos(i / 280.0));
    }
    Grafico_series g;
    g.titulo = "Control de nivel · corridas 1 y 2";
    g.ejes = {{"Nivel", "%", Lado::Izquierda, {}}, {"Caudal", "m³/s", Lado::Derecha, {}}};
    g.series = {{"Nivel PV", "%", "corrida 1", 0, 0x0072B2, Trazo::Solido, t, a},
                {"Nivel PV", "%", "corrida 2", 0, 0x0072B2, Trazo::Guiones, t, b},
                {"Caudal", "m³/s", "corrida 1", 1, 0xD55E00, Trazo::Solido, t, c},
                {"Caudal", "m³/s", "corrida 2", 1, 0xD55E00, Trazo::Guiones, t, e}};
    std::string bytes, error;
    if (!d.archivo(g, Formato::Svg, Lienzo{}, bytes, error)) return Fallar(error);  // la letra, cargada
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < veces; ++i)
        if (!d.archivo(g, Formato::Svg, Lienzo{}, bytes, error)) return Fallar(error);
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - inicio;
    std::printf("%.2f ms por SVG (%zu bytes)\n", ms.count() / veces, bytes.size());
    return 0;
}

// Rangos de todos los tamaños, de un generador entero (el mismo en las dos
// construcciones): desde 10^-9 hasta 10^9, negativos, diminutos frente a su
// valor, de una sola década y de muchas.
int Marcas_de_rangos() {
    std::uint64_t estado = 12345;
    const auto siguiente = [&] {
        estado = estado * 6364136223846793005ULL + 1442695040888963407ULL;
        return estado >> 33;
    };
    for (int i = 0; i < 3000; ++i) {
        const int exponente = int(siguiente() % 19) - 9;
        double escala = 1;
        for (int k = 0; k < std::abs(exponente); ++k) escala = exponente > 0 ? escala * 10 : escala / 10;
        const double centro = (double(siguiente() % 2000001) - 1000000.0) / 1000.0 * escala;
        const double ancho = double(1 + siguiente() % 99999) / 997.0 * escala;
        const int maximo = 2 + int(siguiente() % 12);
        const Rango r = Rango_bonito(centro, centro + ancho, maximo);
        const double paso = Paso_marcas(r, maximo);
        std::printf("%d [%s, %s] paso %s:", i, Texto_valor(r.desde, 17).c_str(), Texto_valor(r.hasta, 17).c_str(),
                    Texto_valor(paso, 17).c_str());
        for (const std::string& t : Textos_marcas(Marcas(r, paso), paso)) std::printf(" %s", t.c_str());
        std::printf(" |");
        const Rango positivo{ancho, ancho * double(2 + siguiente() % 100000)};
        for (double v : Marcas_logaritmicas(positivo, maximo)) std::printf(" %s", Texto_corto(v).c_str());
        std::printf(" | %s %s\n", Texto_valor(centro).c_str(), Texto_fijo(ancho, int(siguiente() % 6)).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const Dibujante* d = Dibujante_cargado(error);
    if (d == nullptr) return Fallar(error);
    if (argc == 2 && std::string(argv[1]) == "--marcas") return Marcas_de_rangos();
    if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--medir")
        return Medir(argc == 4 && std::string(argv[3]) == "svg" ? Dibujante_svg() : *d,
                     std::max(1, std::atoi(argv[2])));
    if (argc != 2) return Fallar("uso: figuras_de_prueba CARPETA | --medir N");
    const std::string carpeta = argv[1];
    const Datos datos;
    const Grafico_series g = Grafico(datos);
    const Mapa_calor m = prueba_figuras::Mapa_de_prueba();
    Composicion_series cs;
    Composicion_mapa cm;
    std::string bytes;
    if (!d->componer(g, Lienzo{}, cs, error) || !d->componer(m, Lienzo{}, cm, error)) return Fallar(error);
    if (!d->archivo(g, Formato::Svg, Lienzo{}, bytes, error)) return Fallar(error);
    if (!Escribir(carpeta + "/grafico.svg", bytes)) return Fallar("no se pudo escribir grafico.svg");
    if (!d->archivo(m, Formato::Svg, Lienzo{}, bytes, error)) return Fallar(error);
    if (!Escribir(carpeta + "/mapa.svg", bytes)) return Fallar("no se pudo escribir mapa.svg");

    std::FILE* f = std::fopen((carpeta + "/composicion.txt").c_str(), "w");
    if (f == nullptr) return Fallar("no se pudo escribir composicion.txt");
    std::fprintf(f, "== grafico\n");
    Caja_en(f, "area", cs.area);
    Eje_en(f, "tiempo", cs.tiempo);
    for (const Eje_compuesto& e : cs.ejes) Eje_en(f, "eje", e);
    Textos_en(f, cs.textos);
    std::fprintf(f, "== mapa\n");
    Caja_en(f, "area", cm.area);
    Caja_en(f, "barra", cm.barra);
    std::fprintf(f, "grilla %zu %zu\n", cm.columnas, cm.filas);
    Eje_en(f, "escala", cm.escala);
    Textos_en(f, cm.textos);
    return std::fclose(f) == 0 ? 0 : 1;
}
