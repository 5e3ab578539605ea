// Seguir el avance de una corrida no la cambia: cada caso dorado corrido con
// un observador que mira a cada rato da la misma salida, byte a byte, que sin
// él, y el observador ve las líneas y el tiempo virtual avanzar.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/nucleo/guion/guion.h"
#include "app/nucleo/guion/progreso.h"

namespace {

class Progreso_anotado : public app::Progreso_guion {
public:
    void empezar(std::size_t n) override { lineas = n; }
    void linea(std::size_t numero, std::int64_t ms) override {
        EXPECT_EQ(numero, ultima_linea + 1);
        ultima_linea = numero;
        ver(ms);
    }
    void tiempo(std::int64_t ms) override {
        ++esperas;
        ver(ms);
    }
    void borrar() override { ++borrados; }

    std::size_t lineas = 0, ultima_linea = 0;
    int esperas = 0, borrados = 0;
    std::int64_t ultimo_ms = 0;

private:
    void ver(std::int64_t ms) {
        EXPECT_GE(ms, ultimo_ms);
        ultimo_ms = ms;
    }
};

TEST(Progreso, SeguirElAvanceNoCambiaNingunCasoDorado) {
    int casos = 0, con_esperas_largas = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(CASOS_GUION)) {
        if (entrada.path().extension() != ".guion") continue;
        ++casos;
        const std::filesystem::path ruta = entrada.path();
        std::ostringstream salida_sola, errores_solos, salida, errores;
        const int codigo_solo =
            app::Ejecutar_guion_archivo(ruta.c_str(), salida_sola, errores_solos);
        Progreso_anotado progreso;
        const int codigo = app::Ejecutar_guion_archivo(ruta.c_str(), salida, errores, &progreso);
        EXPECT_EQ(codigo, codigo_solo) << ruta;
        EXPECT_EQ(salida.str(), salida_sola.str()) << ruta;
        EXPECT_EQ(errores.str(), errores_solos.str()) << ruta;
        EXPECT_GE(progreso.borrados, 1) << ruta;
        if (codigo == 0) {
            EXPECT_EQ(progreso.ultima_linea, progreso.lineas) << ruta;
        }
        if (progreso.esperas > 0) ++con_esperas_largas;
    }
    EXPECT_GT(casos, 50);
    EXPECT_GT(con_esperas_largas, 0);
}

// Una corrida larga, con miles de miradas dentro de cada "esperar": las dos
// ventanas en marcha a la vez, con sus registros y dibujos impresos.
TEST(Progreso, SeguirElAvanceDeUnaCorridaLargaNoLaCambia) {
    const std::string guion =
        "dibujos si\nclic Opcion_auto\nclic RUN\nventana ph\nescribir Text2 \"1\"\n"
        "clic Command1\nesperar 20000\nestado\nventana nivel\nesperar 20000\nestado\n"
        "ventana ph\nmostrar\nesperar 20000\nindicadores\nestado\n";
    std::ostringstream salida_sola, errores_solos, salida, errores;
    ASSERT_EQ(app::Ejecutar_guion(guion, salida_sola, errores_solos), 0) << errores_solos.str();
    Progreso_anotado progreso;
    ASSERT_EQ(app::Ejecutar_guion(guion, salida, errores, app::Ventanas_del_simulador(), &progreso), 0) << errores.str();
    EXPECT_EQ(salida.str(), salida_sola.str());
    EXPECT_GT(progreso.esperas, 5);
    EXPECT_EQ(progreso.ultimo_ms, 60000);
}

}  // namespace
