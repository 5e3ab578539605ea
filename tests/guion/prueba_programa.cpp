// El guion sobre el programa de verdad: arranque con Ventana_nivel activa,
// carga de Ventana_pH, y la lectura del archivo o de la entrada estándar.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/nucleo/guion.h"

namespace {

using namespace std::string_literals;

struct Resultado {
    int codigo;
    std::string salida, errores;
};

Resultado correr(std::string_view guion) {
    std::ostringstream salida, errores;
    const int codigo = app::Ejecutar_guion(guion, salida, errores);
    return {codigo, salida.str(), errores.str()};
}

std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> v;
    std::istringstream entrada(texto);
    for (std::string l; std::getline(entrada, l);) v.push_back(l);
    return v;
}

// Toda línea lleva el prefijo de la ventana y los nombres van en orden de bytes.
void exigir_listado(const std::string& salida, const std::string& ventana) {
    const std::vector<std::string> v = lineas(salida);
    ASSERT_FALSE(v.empty());
    std::string anterior;
    for (const std::string& l : v) {
        ASSERT_EQ(l.rfind(ventana + ".", 0), 0u) << l;
        const std::string nombre = l.substr(0, l.find('='));
        ASSERT_NE(l.find('='), std::string::npos) << l;
        EXPECT_LT(anterior, nombre);
        anterior = nombre;
    }
}

TEST(Programa, ArrancaConVentanaNivelActiva) {
    const Resultado r = correr("mostrar\n");
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.errores, "");
    exigir_listado(r.salida, "Ventana_nivel");
    EXPECT_NE(r.salida.find("Ventana_nivel.Timer1=105\nVentana_nivel.Timer2=120\n"),
              std::string::npos);
}

TEST(Programa, VentanaPHSeCargaAlPedirla) {
    const Resultado r = correr("ventana nivel\nventana ph\nmostrar\n");
    EXPECT_EQ(r.codigo, 0);
    exigir_listado(r.salida, "Ventana_pH");
    EXPECT_NE(r.salida.find("Ventana_pH.Timer1=240\nVentana_pH.Timer2=720\n"), std::string::npos);
}

TEST(Programa, EstadoOrdenadoDeLaVentanaActiva) {
    const Resultado r = correr("estado\nventana ph\nestado\n");
    EXPECT_EQ(r.codigo, 0);
    const std::size_t ph = r.salida.find("Ventana_pH.");
    exigir_listado(r.salida.substr(0, ph), "Ventana_nivel");
    if (ph != std::string::npos) exigir_listado(r.salida.substr(ph), "Ventana_pH");
}

TEST(Programa, SoloNivelYPh) {
    for (const char* linea : {"ventana Nivel", "ventana pH", "ventana PH", "ventana Ventana_pH"}) {
        const Resultado r = correr(linea);
        EXPECT_EQ(r.codigo, 2) << linea;
        EXPECT_EQ(r.errores.rfind("guion:1: ", 0), 0u) << r.errores;
    }
}

TEST(Archivo, UnArchivoQueNoSePuedeLeerEsLaLinea0) {
    for (const char* ruta : {"/no/existe/guion.txt", "/"}) {
        std::ostringstream salida, errores;
        EXPECT_EQ(app::Ejecutar_guion_archivo(ruta, salida, errores), 2) << ruta;
        EXPECT_EQ(errores.str().rfind("guion:0: ", 0), 0u) << errores.str();
        EXPECT_EQ(salida.str(), "");
    }
}

TEST(Archivo, SeLeeEnteroComoBytes) {
    const std::string ruta = testing::TempDir() + "guion_de_prueba.txt";
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Un byte nulo en un comentario no corta la lectura: la línea 3 sigue contando.
    const std::string contenido = "# a\0b\r\nesperar 0\r\nmal\r\n"s;
    std::fwrite(contenido.data(), 1, contenido.size(), f);
    std::fclose(f);
    std::ostringstream salida, errores;
    EXPECT_EQ(app::Ejecutar_guion_archivo(ruta.c_str(), salida, errores), 2);
    EXPECT_EQ(errores.str().rfind("guion:3: ", 0), 0u) << errores.str();
    std::remove(ruta.c_str());
}

}  // namespace
