// La prueba escalón guiada sobre el programa: pone el lazo en manual, da el
// escalón (en el maestro de la cascada, por la consigna de su esclavo),
// espera a que la medición se asiente y deja un tramo que se identifica.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/asistente/escalon.h"
#include "app/nucleo/guion/ejecutor.h"
#include "app/nucleo/programa/programa.h"
#include "comun/descriptor_ventana.h"

namespace {

struct Caso_guiado {
    const char* nombre;
    const char* preparar;  // guion: la ventana corriendo, antes de la prueba
    const char* lazo;
    double tamano;
    std::int64_t ms_por_paso;  // lo que avanza el reloj entre dos miradas
    const char* campo_del_escalon;  // donde debe quedar tecleado
    const char* valor_tecleado;
    double signo_K;
};

void PrintTo(const Caso_guiado& c, std::ostream* os) { *os << c.nombre; }

class Escalon_guiado : public ::testing::TestWithParam<Caso_guiado> {};

TEST_P(Escalon_guiado, SeAsientaYSeIdentifica) {
    const Caso_guiado& c = GetParam();
    app::Programa programa;
    app::Anfitrion_programa anfitrion(programa, true);
    const auto correr = [&](const std::string& guion) {
        std::ostringstream salida, errores;
        ASSERT_EQ(app::Ejecutar_lineas(guion, anfitrion, salida, errores), 0) << errores.str();
    };
    correr(c.preparar);
    const comun::Descriptor_ventana& d = *programa.descriptor_activa();
    const comun::Lazo_control* lazo = comun::Buscar_lazo(d, c.lazo);
    ASSERT_NE(lazo, nullptr);

    app::Prueba_escalon prueba;
    std::string motivo;
    ASSERT_TRUE(prueba.empezar(programa, anfitrion.anotador(), {&d, lazo, c.tamano, 1500.0, 60.0},
                               motivo))
        << motivo;
    EXPECT_EQ(programa.activa()->campo(c.campo_del_escalon).texto(), c.valor_tecleado);
    EXPECT_TRUE(programa.activa()->opcion(lazo->modos.manual).activa() ||
                std::string(c.nombre) == "ph_maestro");  // el esclavo lo elige en su paso

    app::Prueba_escalon::Avance a;
    for (int i = 0; i < 2000 && !a.terminada; ++i) {
        correr("esperar " + std::to_string(c.ms_por_paso) + "\n");
        a = prueba.avance(programa, anfitrion.anotador());
    }
    EXPECT_TRUE(a.asentada) << a.texto;
    EXPECT_LT(a.transcurrido, 1500.0);

    const auto id = app::Identificar_lazo(programa, anfitrion.anotador(),
                                          prueba.pedido_identificacion(programa, anfitrion.anotador()));
    ASSERT_TRUE(id) << id.mensaje;
    EXPECT_GT(id.valor->ajuste.r2, 0.85);
    EXPECT_GT(id.valor->ajuste.modelo.K * c.signo_K, 0.0);
    EXPECT_NEAR(id.valor->ajuste.modelo.tamano_escalon, c.tamano, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Escalon_guiado,
    ::testing::Values(
        // El tanque: abrir la válvula de salida baja el nivel (K < 0).
        Caso_guiado{"nivel", "escribir Limite_tiempo \"5000\"\nescribir OP_controlador \"30\"\n"
                             "clic RESET\nclic RUN\nesperar 300000\n",
                    "nivel", 20.0, 1000, "OP_controlador", "50", -1.0},
        // El maestro de pH con el esclavo en automático: el escalón va a la
        // consigna del esclavo (0.25 l/s + 2 % de 0.5 l/s).
        Caso_guiado{"ph_maestro",
                    "clic PAUSA\nventana ph\nescribir Text2 \"1\"\nclic Command1\n"
                    "clic Opcion_automatico_esclavo\nescribir SP_flujo_en_esclavo \"0.25\"\n"
                    "esperar 2000\n",
                    "ph", 4.0, 10, "SP_flujo_en_esclavo", "0.27", 1.0}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
