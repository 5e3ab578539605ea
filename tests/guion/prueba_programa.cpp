// El guion sobre el programa de verdad: arranque con Ventana_nivel activa,
// carga de Ventana_pH, y la lectura del archivo o de la entrada estándar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/correr_guion.h"
#include "tests/apoyo/texto.h"

namespace {

using namespace std::string_literals;

using prueba::Correr_guion;
using prueba::Corrida;

// Toda línea lleva el prefijo de la ventana y los nombres van en orden de bytes.
void Exigir_listado(const std::string& salida, const std::string& ventana) {
    const std::vector<std::string> v = prueba::Lineas(salida);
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
    const Corrida r = Correr_guion("mostrar\n");
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.errores, "");
    Exigir_listado(r.salida, "Ventana_nivel");
    EXPECT_NE(r.salida.find("Ventana_nivel.Timer1=105\nVentana_nivel.Timer2=120\n"),
              std::string::npos);
}

TEST(Programa, VentanaPHSeCargaAlPedirla) {
    const Corrida r = Correr_guion("ventana nivel\nventana ph\nmostrar\n");
    EXPECT_EQ(r.codigo, 0);
    Exigir_listado(r.salida, "Ventana_pH");
    EXPECT_NE(r.salida.find("Ventana_pH.Timer1=240\nVentana_pH.Timer2=720\n"), std::string::npos);
}

TEST(Programa, EstadoOrdenadoDeLaVentanaActiva) {
    const Corrida r = Correr_guion("estado\nventana ph\nestado\n");
    EXPECT_EQ(r.codigo, 0);
    const std::size_t ph = r.salida.find("Ventana_pH.");
    Exigir_listado(r.salida.substr(0, ph), "Ventana_nivel");
    if (ph != std::string::npos) Exigir_listado(r.salida.substr(ph), "Ventana_pH");
}

TEST(Programa, SoloNivelYPh) {
    for (const char* linea : {"ventana Nivel", "ventana pH", "ventana PH", "ventana Ventana_pH"}) {
        const Corrida r = Correr_guion(linea);
        EXPECT_EQ(r.codigo, 2) << linea;
        EXPECT_EQ(r.errores.rfind("guion:1: ", 0), 0u) << r.errores;
    }
}

TEST(Archivo, UnArchivoQueNoSePuedeLeerEsLaLinea0) {
    for (const char* ruta : {"/no/existe/guion.txt", "/"}) {
        const Corrida r = prueba::Correr_guion_archivo(ruta);
        EXPECT_EQ(r.codigo, 2) << ruta;
        EXPECT_EQ(r.errores.rfind("guion:0: ", 0), 0u) << r.errores;
        EXPECT_EQ(r.salida, "");
    }
}

TEST(Archivo, SeLeeEnteroComoBytes) {
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "guion_de_prueba.txt";
    // Un byte nulo en un comentario no corta la lectura: la línea 3 sigue contando.
    prueba::Escribir_archivo(ruta, "# a\0b\r\nesperar 0\r\nmal\r\n"s);
    const Corrida r = prueba::Correr_guion_archivo(ruta);
    EXPECT_EQ(r.codigo, 2);
    EXPECT_EQ(r.errores.rfind("guion:3: ", 0), 0u) << r.errores;
}

}  // namespace
