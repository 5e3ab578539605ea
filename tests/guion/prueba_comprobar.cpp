// Comprobar un guion sin correrlo: cada caso dorado da el mismo código y el
// mismo mensaje, en la misma línea, que al correrlo; y comprobar no corre
// ninguna orden.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/nucleo/guion/guion.h"
#include "tests/apoyo/carpeta_temporal.h"

namespace {

TEST(Comprobar_guion, CadaCasoDoradoDaLoMismoQueAlCorrerlo) {
    std::size_t casos = 0, malos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(CASOS_GUION)) {
        if (entrada.path().extension() != ".guion") continue;
        const std::string guion = prueba::Leer_archivo(entrada.path().string());
        std::ostringstream salida, errores_corrida, errores_comprobacion;
        const int corrida = app::Ejecutar_guion_sin_archivos(guion, salida, errores_corrida);
        const int comprobacion = app::Comprobar_guion(guion, errores_comprobacion);
        EXPECT_EQ(comprobacion, corrida) << entrada.path();
        EXPECT_EQ(errores_comprobacion.str(), errores_corrida.str()) << entrada.path();
        ++casos;
        if (corrida != 0) ++malos;
    }
    // Que la carpeta se encontró y tiene casos buenos y malos.
    EXPECT_GT(casos, 40u);
    EXPECT_GT(malos, 20u);
    EXPECT_LT(malos, casos);
}

TEST(Comprobar_guion, NoCorreNiEscribeNada) {
    prueba::Carpeta_temporal carpeta;
    // Corrido, tardaría siglos y dejaría dos archivos.
    const std::string guion = "ventana ph\n"
                              "clic Command1\n"
                              "tic Timer1 9223372036854775807\n"
                              "esperar 9223372036854775807\n"
                              "exportar \"" + carpeta / "t.csv" + "\"\n"
                              "grafico \"" + carpeta / "g.png" + "\"\n"
                              "ventana nivel\n"
                              "escribir Ganancia \"2\"\n";
    std::ostringstream errores;
    EXPECT_EQ(app::Comprobar_guion(guion, errores), 0) << errores.str();
    EXPECT_EQ(errores.str(), "");
    EXPECT_TRUE(carpeta.contenido().empty());
}

TEST(Comprobar_guion, BuscaLosControlesEnLaVentanaQueToca) {
    std::ostringstream errores;
    EXPECT_EQ(app::Comprobar_guion("ventana ph\nventana nivel\nventana ph\nescribir Ganancia \"1\"\n",
                                   errores),
              2);
    EXPECT_EQ(errores.str(), "guion:4: Ventana_pH no tiene el control Ganancia\n");
}

}  // namespace
