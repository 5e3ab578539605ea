// Una copia del programa es fiel: corrida desde el instante de la copia da
// lo mismo que el original corrido igual (cada campo, cada número del
// registro de estado y el generador), y el original no cambia por copiarlo.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/programa/copia.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/programa.h"
#include "comun/controles.h"

namespace {

// Todo lo que una corrida deja en el programa, como texto comparable.
std::string Huella(app::Programa& p) {
    std::string h = "t=" + std::to_string(p.reloj().ahora()) + "\n";
    for (std::size_t i = 0; i < p.registro().size(); ++i) {
        comun::Ventana* v = p.ventana(p.registro()[i]);
        if (v == nullptr) continue;
        for (std::size_t c = 0; c < v->tabla().size(); ++c) {
            const comun::Control& control = v->control(c);
            if (control.clase() == comun::Clase_control::Campo)
                h += std::string(control.nombre()) + "=" +
                     static_cast<const comun::Campo&>(control).texto() + "\n";
            if (control.clase() == comun::Clase_control::Opcion)
                h += std::string(control.nombre()) +
                     (static_cast<const comun::Opcion&>(control).activa() ? "=1\n" : "=0\n");
        }
        for (const comun::Valor_estado& e : v->valores_estado()) {
            char numero[40];
            std::snprintf(numero, sizeof numero, "%.17g", e.valor);
            h += std::string(e.nombre) + "=" + numero + "\n";
        }
    }
    comun::Generador g = p.generador();  // el estado siguiente, sin tocar el del programa
    h += "sorteo=" + std::to_string(g.Aleatorio()) + "\n";
    return h;
}

void Correr(app::Programa& p, std::string_view guion) {
    app::Anfitrion_programa anfitrion(p);
    std::ostringstream salida, errores;
    ASSERT_EQ(app::Ejecutar_lineas(guion, anfitrion, salida, errores), 0) << errores.str();
}

struct Caso_copia {
    const char* nombre;
    const char* antes;    // hasta el instante de la copia
    const char* despues;  // lo que corren el original y la copia
};

void PrintTo(const Caso_copia& c, std::ostream* os) { *os << c.nombre; }

class Copia_programa : public ::testing::TestWithParam<Caso_copia> {};

TEST_P(Copia_programa, CorridaDaLoMismoQueElOriginal) {
    const Caso_copia& c = GetParam();
    app::Programa original;
    Correr(original, c.antes);
    const std::string antes = Huella(original);

    std::string error;
    const auto copia = app::Copiar_programa(original, {}, error);
    ASSERT_NE(copia, nullptr) << error;
    EXPECT_EQ(Huella(original), antes) << "copiar no debe tocar el original";
    EXPECT_EQ(Huella(*copia), antes);

    Correr(original, c.despues);
    Correr(*copia, c.despues);
    EXPECT_EQ(Huella(*copia), Huella(original));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Copia_programa,
    ::testing::Values(
        // El tanque a mitad de un tic de Timer2 y con cambios de modo y de
        // parámetros después: los calendarios y el estado pasan tal cual.
        Caso_copia{"nivel_en_marcha",
                   "escribir Limite_tiempo \"5000\"\nclic RESET\nclic RUN\nesperar 123456\n",
                   "clic Opcion_auto\nescribir Setpoint \"40\"\nesperar 200000\n"
                   "clic Opcion_igual_porcentaje\nesperar 100000\n"},
        // Las dos ventanas cargadas, cada una con sus temporizadores: el
        // orden de carga decide los empates y el generador es uno solo.
        Caso_copia{"dos_ventanas",
                   "esperar 5000\nventana ph\nescribir Text2 \"1\"\nclic Command1\n"
                   "clic Opcion_automatico_esclavo\nesperar 777\n",
                   "escribir SP_flujo_en_esclavo \"0.25\"\nesperar 3000\nventana nivel\n"
                   "esperar 20000\n"},
        // La cascada de pH en automático.
        Caso_copia{"ph_cascada",
                   "clic PAUSA\nventana ph\nescribir Text2 \"1\"\nclic Command1\n"
                   "clic Opcion_cascada_esclavo\nesperar 1500\n",
                   "escribir SP_pH_efluente \"8\"\nesperar 4000\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
