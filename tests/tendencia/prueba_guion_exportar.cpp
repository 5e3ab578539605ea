// Las órdenes "exportar" y "grafico" del guion: escriben sin cambiar nada de
// la corrida, y una ruta que no se puede escribir para el guion con código 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/nucleo/tendencia/png.h"
#include "app/nucleo/programa/programa.h"
#include "nivel/descriptor_nivel.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/correr_guion.h"
#include "tests/apoyo/texto.h"

namespace {

using prueba::Correr_guion;
using prueba::Corrida;

// El texto del guion para una ruta (las rutas de prueba no llevan comillas).
std::string Entre_comillas(const std::string& ruta) { return "\"" + ruta + "\""; }

TEST(Guion_exportar, UnaCorridaConExportacionesEnMedioEsIgualAUnaSinEllas) {
    prueba::Carpeta_temporal carpeta;
    const std::string nivel_csv = carpeta / "nivel.csv", nivel_png = carpeta / "nivel.png";
    const std::string ph_csv = carpeta / "ph.csv", ph_png = carpeta / "ph.png";
    // Cada "@" se sustituye por una exportación o por nada.
    const std::vector<std::string> partes = {
        "dibujos si\nclic Opcion_auto\nesperar 12000\n",
        "estado\nmostrar\nesperar 24000\nestado\nmostrar\nventana ph\nclic Opcion_cascada_esclavo\n"
        "esperar 20000\n",
        "clic Command3\nesperar 5000\nestado\nmostrar\nventana nivel\nclic RESET\nesperar 1000\n"
        "estado\nmostrar\n"};
    const std::string con = partes[0] + "exportar " + Entre_comillas(nivel_csv) + "\ngrafico " +
                            Entre_comillas(nivel_png) + "\n" + partes[1] + "exportar " +
                            Entre_comillas(ph_csv) + "\ngrafico " + Entre_comillas(ph_png) + "\n" +
                            partes[2];
    const std::string sin = partes[0] + partes[1] + partes[2];
    const Corrida a = Correr_guion(con), b = Correr_guion(sin);
    EXPECT_EQ(a.codigo, 0);
    EXPECT_EQ(a.errores, "");
    EXPECT_EQ(a.salida, b.salida);
    EXPECT_NE(a.salida.find("Grafico PSet"), std::string::npos);
    // Los cuatro archivos quedaron, y nada más en la carpeta.
    std::vector<std::string> hay = carpeta.contenido();
    std::sort(hay.begin(), hay.end());
    EXPECT_EQ(hay, (std::vector<std::string>{"nivel.csv", "nivel.png", "ph.csv", "ph.png"}));
    // 12 s a 120 ms el tic: 100 tics de nivel desde la activación.
    EXPECT_EQ(prueba::Lineas(prueba::Leer_archivo(nivel_csv)).size(), 1u + 100u);
    EXPECT_EQ(prueba::Leer_archivo(nivel_png).substr(1, 3), "PNG");
    EXPECT_EQ(prueba::Leer_archivo(ph_csv).substr(0, 11), "Tiempo (s),");
}

TEST(Guion_exportar, CsvDeLaCorridaPorOmisionYPngComoElDelPrograma) {
    prueba::Carpeta_temporal carpeta;
    const Corrida r = Correr_guion("esperar 60000\nexportar " + Entre_comillas(carpeta / "t.csv") +
                                   "\ngrafico " + Entre_comillas(carpeta / "g.png") + "\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::vector<std::string> lineas = prueba::Lineas(prueba::Leer_archivo(carpeta / "t.csv"));
    ASSERT_EQ(lineas.size(), 1u + 301u);
    EXPECT_EQ(lineas.back().substr(0, 4), "301,");

    // El mismo programa, sin guion: el mismo gráfico byte a byte.
    app::Programa p;
    p.reloj().avanzar_hasta(60000);
    std::string png, error;
    ASSERT_TRUE(app::Codificar_png(p.ventana(nivel::Descriptor_nivel)->superficie("Grafico"), png, error));
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "g.png"), png);
}

TEST(Guion_exportar, SinArchivosNoEscribeNadaYLaLineaEsMala) {
    prueba::Carpeta_temporal carpeta;
    for (const char* orden : {"exportar", "grafico"}) {
        const std::string guion = "mostrar\n" + std::string(orden) + " " +
                                  Entre_comillas(carpeta / "x") + "\nmostrar\n";
        const Corrida r = prueba::Correr_guion_sin_archivos(guion);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_EQ(r.errores, "guion:2: este guion no puede escribir archivos\n");
    }
    EXPECT_TRUE(carpeta.contenido().empty());
}

struct Caso_error {
    const char* nombre;
    std::string guion;
    std::string comienzo_error;  // comienzo exacto de la línea de error
};

class Guion_exportar_error : public ::testing::TestWithParam<Caso_error> {};

TEST_P(Guion_exportar_error, ParaConCodigo2YLaLinea) {
    const Corrida r = Correr_guion(GetParam().guion);
    EXPECT_EQ(r.codigo, 2);
    EXPECT_EQ(r.errores.substr(0, GetParam().comienzo_error.size()), GetParam().comienzo_error)
        << r.errores;
    EXPECT_EQ(r.errores.back(), '\n');
    // Lo que se mostró antes de la línea mala quedó en la salida.
    EXPECT_NE(r.salida.find("Ventana_nivel.Setpoint="), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Guion_exportar_error,
    ::testing::Values(
        Caso_error{"csv_en_carpeta_inexistente",
                   "mostrar\nesperar 1000\nexportar \"/no/existe/t.csv\"\nmostrar\n",
                   "guion:3: no se puede escribir \"/no/existe/t.csv\": "},
        Caso_error{"png_en_carpeta_inexistente", "mostrar\ngrafico \"/no/existe/g.png\"\n",
                   "guion:2: no se puede escribir \"/no/existe/g.png\": "},
        Caso_error{"ruta_vacia", "mostrar\nexportar \"\"\n", "guion:2: no se puede escribir \"\": "},
        Caso_error{"sin_ruta", "mostrar\nexportar\n", "guion:2: falta el texto entre comillas"},
        Caso_error{"ruta_sin_comillas", "mostrar\ngrafico g.png\n",
                   "guion:2: el texto va entre comillas"},
        Caso_error{"dos_rutas", "mostrar\nexportar \"a.csv\" \"b.csv\"\n",
                   "guion:2: sobra un texto entre comillas"}),
    [](const ::testing::TestParamInfo<Caso_error>& info) { return std::string(info.param.nombre); });

}  // namespace
