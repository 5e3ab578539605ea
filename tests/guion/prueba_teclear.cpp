// "teclear CONTROL TEXTO" escribe como una persona: la coma decimal pasa a ser
// un punto; "escribir" deja el texto exacto. Sobre el programa de verdad.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/nucleo/guion/guion.h"

namespace {

std::string Correr(const std::string& guion) {
    std::ostringstream salida, errores;
    const int codigo = app::Ejecutar_guion(guion, salida, errores);
    EXPECT_EQ(codigo, 0) << errores.str();
    return salida.str();
}

// La línea de "mostrar" de un control de Ventana_nivel.
std::string Linea_de(const std::string& salida, const std::string& control) {
    const std::string prefijo = "Ventana_nivel." + control + "=";
    const std::size_t desde = salida.find(prefijo);
    if (desde == std::string::npos) return {};
    return salida.substr(desde + prefijo.size(), salida.find('\n', desde) - desde - prefijo.size());
}

struct Caso_teclear {
    std::string texto;     // entre las comillas del guion
    std::string tecleado;  // lo que queda en el campo con teclear
};

class Teclear : public testing::TestWithParam<Caso_teclear> {};

TEST_P(Teclear, CambiaSoloLaComaDecimalYEscribirNada) {
    const Caso_teclear& c = GetParam();
    const std::string tecleado = Correr("teclear Ganancia \"" + c.texto + "\"\nmostrar\n");
    EXPECT_EQ(Linea_de(tecleado, "Ganancia"), "\"" + c.tecleado + "\"");
    const std::string escrito = Correr("escribir Ganancia \"" + c.texto + "\"\nmostrar\n");
    EXPECT_EQ(Linea_de(escrito, "Ganancia"), "\"" + c.texto + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Textos, Teclear,
    testing::Values(
        // Comas decimales.
        Caso_teclear{"0,5", "0.5"}, Caso_teclear{",5", ".5"}, Caso_teclear{"-0,25", "-0.25"},
        Caso_teclear{"1,5E-3", "1.5E-3"}, Caso_teclear{" 2,5 ", " 2.5 "},
        Caso_teclear{"\\t-,5", "\\t-.5"}, Caso_teclear{"1,000", "1.000"},
        // Puntos: nada que cambiar.
        Caso_teclear{"0.5", "0.5"}, Caso_teclear{"1.5E-3", "1.5E-3"}, Caso_teclear{"", ""},
        // Mezclados: la primera coma es decimal si, al teclearla, lo anterior
        // es el comienzo de un número; las demás quedan.
        Caso_teclear{"1,000.5", "1.000.5"}, Caso_teclear{"1.000,5", "1.000,5"},
        Caso_teclear{"1,2,3", "1.2,3"}, Caso_teclear{"0,5 m3/s", "0.5 m3/s"},
        Caso_teclear{"abc,5", "abc,5"}, Caso_teclear{"1 ,5", "1 ,5"}));

// Lo tecleado es lo que lee la simulación: "0,6" ms por tic da 1 ms al
// redondear, y escrito tal cual se lee 0 y RUN detiene los temporizadores.
TEST(Teclear_lo_que_lee, LaVelocidadConComa) {
    const std::string tecleado = Correr("teclear Tiempo_simulacion \"0,6\"\nclic RUN\nmostrar\n");
    EXPECT_EQ(Linea_de(tecleado, "Timer2"), "1");
    const std::string escrito = Correr("escribir Tiempo_simulacion \"0,6\"\nclic RUN\nmostrar\n");
    EXPECT_EQ(Linea_de(escrito, "Timer2"), "0");
}

// Una corrida entera con "teclear" y comas es, cifra por cifra, la misma que
// con "escribir" y puntos: teclear no toca la simulación.
TEST(Teclear_lo_que_lee, UnaCorridaConComasEsLaDeLosPuntos) {
    const std::string con_comas = Correr(
        "clic Opcion_auto\nteclear Setpoint \"62,5\"\nteclear Ganancia \"0,75\"\n"
        "teclear Tiempo_integral \"0,5\"\nesperar 20000\nmostrar\nestado\n");
    const std::string con_puntos = Correr(
        "clic Opcion_auto\nescribir Setpoint \"62.5\"\nescribir Ganancia \"0.75\"\n"
        "escribir Tiempo_integral \"0.5\"\nesperar 20000\nmostrar\nestado\n");
    EXPECT_EQ(con_comas, con_puntos);
    EXPECT_EQ(Linea_de(con_comas, "Setpoint"), "\"62.5\"");
}

}  // namespace
