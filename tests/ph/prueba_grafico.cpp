// Gráfico de tendencia: la rejilla de cada tic, los cuatro puntos con sus
// escalas y colores, y las escalas sin valor.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "banco_ph.h"

namespace ph {
namespace {

using prueba::Banco_ph;

const std::string G = "Grafico_senal_tiempo ";

TEST(Grafico, RejillaDe33DivisionesYLineaMediaAntesDeLosPuntos) {
    Banco_ph b;
    b.activar();
    b.grabar_dibujos();
    b.ventana.Actualizar_grafico();
    ASSERT_EQ(b.dibujos.size(), 33u + 1u + 4u);
    for (int k = 1; k <= 33; ++k) {
        const std::string x = std::to_string(263 * k);
        EXPECT_EQ(b.dibujos[k - 1], G + "Line " + x + " 0 " + x + " 1215 0");
    }
    EXPECT_EQ(b.dibujos[32], G + "Line 8679 0 8679 1215 0");
    EXPECT_EQ(b.dibujos[33], G + "Line 0 606 8775 606 0");  // 606, no 607.5
    for (std::size_t i = 34; i < b.dibujos.size(); ++i)
        EXPECT_EQ(b.dibujos[i].rfind(G + "PSet ", 0), 0u) << b.dibujos[i];
}

struct Puntos {
    const char* nombre;
    double tiempo, ph, flujo;  // estado: s, pH, l/s
    const char *sp_ph, *sp_flujo, *min_ph, *max_ph, *min_flujo, *max_flujo;
    std::vector<std::string> esperados;  // rojo, azul, negro, violeta
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Puntos& x, std::ostream* os) { *os << x.nombre; }

class Puntos_del_tic : public ::testing::TestWithParam<Puntos> {};

TEST_P(Puntos_del_tic, CoordenadasEnPrecisionSimpleYColores) {
    const Puntos& p = GetParam();
    Banco_ph b;
    b.activar();
    b.e().Tiempo_simulado = p.tiempo;
    b.e().pH_efluente = p.ph;
    b.e().Flujo_neutralizante = p.flujo;
    b.escribir("SP_pH_efluente", p.sp_ph);
    b.escribir("SP_flujo_en_esclavo", p.sp_flujo);
    b.escribir("Minimo_pH_analizador", p.min_ph);
    b.escribir("Maximo_pH_analizador", p.max_ph);
    b.escribir("Minimo_flujo_neutralizante", p.min_flujo);
    b.escribir("Maximo_flujo_neutralizante", p.max_flujo);
    b.grabar_dibujos();
    b.ventana.Actualizar_grafico();
    const std::vector<std::string> puntos(b.dibujos.begin() + 34, b.dibujos.end());
    std::vector<std::string> esperados;
    for (const std::string& e : p.esperados) esperados.push_back(G + "PSet " + e);
    EXPECT_EQ(puntos, esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Grafico, Puntos_del_tic,
    ::testing::Values(
        // Media corrida, pH 7 y 0.015 l/s con las escalas por omisión.
        Puntos{"MediaCorrida", 15000, 7.0, 0.015, "7", "0.015", "0.00", "14.0", "0.00", "0.5",
               {"4387.5 607.5 255", "4387.5 1178.55005 16711680", "4387.5 607.5 0",
                "4387.5 1178.55005 16711935"}},
        // Los topes y el fondo de cada escala.
        Puntos{"Topes", 30000, 14.0, 0.5, "0", "0", "0.00", "14.0", "0.00", "0.5",
               {"8775 0 255", "8775 0 16711680", "8775 1215 0", "8775 1215 16711935"}},
        // El mínimo de caudal no entra en la escala: 0.2 de 0.5 es 729.
        Puntos{"MinimoDeCaudalNoCuenta", 0, 0.0, 0.2, "14", "0.2", "0.00", "14.0", "0.3", "0.5",
               {"0 1215 255", "0 729 16711680", "0 0 0", "0 729 16711935"}},
        // Otras escalas: pH de 4 a 10, caudal hasta 2 l/s.
        Puntos{"OtrasEscalas", 1234, 6.5, 0.3, "8", "1.2", "4", "10", "1.5", "2",
               {"360.945007 708.75 255", "360.945007 1032.75 16711680", "360.945007 405 0",
                "360.945007 486 16711935"}},
        // Fuera de rango: puntos fuera de la superficie, que no se ven.
        Puntos{"FueraDeRango", 30002, 15.0, -0.1, "7", "0.015", "0.00", "14.0", "0.00", "0.5",
               {"8775.58496 -86.7857132 255", "8775.58496 1458 16711680",
                "8775.58496 607.5 0", "8775.58496 1178.55005 16711935"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Grafico, LosPuntosSeVenDelColorDeSuTrazaSobreLaRejilla) {
    Banco_ph b;
    b.activar();
    b.e().Tiempo_simulado = 15000;
    b.e().pH_efluente = 10.5;           // y = 303.75
    b.e().Flujo_neutralizante = 0.125;  // y = 911.25
    b.escribir("SP_pH_efluente", "3.5");  // y = 911.25: mismo punto que el caudal
    b.escribir("SP_flujo_en_esclavo", "0.25");  // y = 607.5
    b.ventana.Actualizar_grafico();
    const comun::Superficie& s = b.ventana.superficie("Grafico_senal_tiempo");
    EXPECT_EQ(s.pixel(292, 20), 0x0000FFu);  // rojo
    EXPECT_EQ(s.pixel(292, 60), 0x000000u);  // negro, pintado después del azul
    EXPECT_EQ(s.pixel(292, 40), 0xFF00FFu);  // violeta
    EXPECT_EQ(s.pixel(263 / 15, 10), 0x000000u);  // rejilla
    EXPECT_EQ(s.pixel(100, 10), 0xFFFFFFu);  // fondo
}

TEST(Grafico, EscalasSinValorNoDibujanSusPuntosYElTicSigue) {
    struct Caso {
        const char *min_ph, *max_ph, *max_flujo;
        std::vector<std::string> colores;  // colores de los puntos que sí se dibujan
    };
    const Caso casos[] = {
        {"7", "7", "0.5", {"16711680", "16711935"}},
        {"0", "14", "0", {"255", "0"}},
        {"", "", "", {}},
    };
    for (const Caso& c : casos) {
        Banco_ph b;
        b.activar();
        b.escribir("Minimo_pH_analizador", c.min_ph);
        b.escribir("Maximo_pH_analizador", c.max_ph);
        b.escribir("Maximo_flujo_neutralizante", c.max_flujo);
        b.e().pH_efluente = 7.0;          // justo en el rango vacío: 0/0
        b.e().Flujo_neutralizante = 0.0;  // caudal 0 con máximo 0: 0/0
        b.escribir("SP_flujo_en_esclavo", "0");
        b.escribir("SP_pH_efluente", "7");
        b.grabar_dibujos();
        b.tic_proceso();
        std::vector<std::string> colores;
        for (const std::string& d : b.dibujos)
            if (d.rfind(G + "PSet ", 0) == 0) colores.push_back(d.substr(d.rfind(' ') + 1));
        EXPECT_EQ(colores, c.colores);
        EXPECT_EQ(b.texto("Tiempo_corrida"), "1");
    }
}

}  // namespace
}  // namespace ph
