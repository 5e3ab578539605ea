// Nombres de archivo de un guion: cómo se citan en un mensaje (siempre una
// línea, el texto UTF-8 intacto) y cuáles se rechazan antes de escribir nada.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/nucleo/guion/guion.h"
#include "app/nucleo/archivos/nombre_archivo.h"
#include "tests/apoyo/carpeta_temporal.h"

namespace {

using namespace std::string_literals;

TEST(Nombre_archivo, SeCitaEnUnaLineaConElTextoUtf8Intacto) {
    struct Caso {
        std::string nombre, citado;
    };
    const Caso casos[] = {
        {"corrida.csv", "\"corrida.csv\""},
        {"señal_ñandú.csv", "\"señal_ñandú.csv\""},
        {"a\nguion:99: falso", "\"a\\nguion:99: falso\""},
        {"tab\tretorno\r", "\"tab\\tretorno\\r\""},
        {"comilla\"barra\\", "\"comilla\\\"barra\\\\\""},
        {"nulo\0fin"s, "\"nulo\\x00fin\""},
        {"escape\x1b[31m", "\"escape\\x1B[31m\""},
        {"borrar\x7f", "\"borrar\\x7F\""},
        // U+009B, el introductor de secuencias de la terminal en 8 bits.
        {"c1\xc2\x9b", "\"c1\\xC2\\x9B\""},
        // Bytes que no son UTF-8: cada uno como \xNN.
        {"latin1_\xf1.csv", "\"latin1_\\xF1.csv\""},
        {"\xe2\x82", "\"\\xE2\\x82\""},
    };
    for (const Caso& c : casos) EXPECT_EQ(app::Nombre_citado(c.nombre), c.citado) << c.citado;

    const std::string largo(5000, 'n');
    EXPECT_EQ(app::Nombre_citado(largo), "\"" + std::string(4096, 'n') + "\"...");
}

TEST(Nombre_archivo, UnCaracterDeControlNoSeAcepta) {
    std::string motivo;
    for (const std::string& bueno : {"a.csv"s, "carpeta/señal.csv"s, "con espacio.png"s,
                                     "latin1_\xf1.csv"s})
        EXPECT_TRUE(app::Nombre_archivo_aceptable(bueno, motivo)) << bueno;
    for (const std::string& malo :
         {"a\0b.csv"s, "a\nb"s, "a\rb"s, "a\tb"s, "\x1b[2J"s, "a\x7f"s, "a\xc2\x85"s}) {
        EXPECT_FALSE(app::Nombre_archivo_aceptable(malo, motivo)) << app::Nombre_citado(malo);
        EXPECT_EQ(motivo, "el nombre de archivo " + app::Nombre_citado(malo) +
                              " tiene un carácter de control; no se escribió nada");
    }
}

// En el guion: la línea es mala (código 2), el mensaje es una sola línea y no
// se escribe nada (ni el nombre cortado en el byte nulo).
TEST(Nombre_archivo, EnUnGuionEsUnaLineaMalaYNoSeEscribeNada) {
    prueba::Carpeta_temporal carpeta;
    for (const std::string orden : {"exportar", "grafico"}) {
        for (const std::string& resto :
             {"a\0b.csv"s, "a\\nguion:99: falso.csv"s, "a\\tb.csv"s, "a\x1b]0;t\x07.csv"s,
              "a\xc2\x9b" "31m.csv"s}) {
            const std::string guion =
                "mostrar\n" + orden + " \"" + (carpeta / "") + resto + "\"\nmostrar\n";
            std::ostringstream salida, errores;
            EXPECT_EQ(app::Ejecutar_guion(guion, salida, errores), 2);
            const std::string error = errores.str();
            EXPECT_EQ(error.rfind("guion:2: el nombre de archivo \"", 0), 0u) << error;
            EXPECT_EQ(error.find('\n'), error.size() - 1) << error;
            EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
        }
    }
    EXPECT_TRUE(carpeta.contenido().empty());
}

}  // namespace
