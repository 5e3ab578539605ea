// Controles del modelo de ventana: campos como canal de números, opciones
// agrupadas por marco, botones, figuras y la búsqueda por nombre.
#include <gtest/gtest.h>

#include <cmath>

#include <limits>
#include <string>
#include <vector>

#include "comun/declaracion.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "comun/ventana.h"

namespace {

using namespace comun;

const double Inf = std::numeric_limits<double>::infinity();
const double Nan = std::numeric_limits<double>::quiet_NaN();

// The tests depend on these rows: their order is the index used by control(i), and the last
// argument of an option names the frame that forms its group. Adding a second initially active
// option to a group would upset the load state checked below.
constexpr Declaracion Tabla_prueba[] = {
    Fila_marco("Marco_modo", "Modo", 100, 100, 2000, 900),
    Fila_opcion("Opcion_manual", "Manual", true, 100, 200, 900, 255, "Marco_modo"),
    Fila_opcion("Opcion_automatico", "Automatico", false, 100, 500, 900, 255, "Marco_modo"),
    Fila_marco("Marco_valvula", "Valvula", 2200, 100, 2000, 900),
    Fila_opcion("Lineal", "Lineal", false, 100, 200, 900, 255, "Marco_valvula"),
    Fila_opcion("Isoporcentual", "Isoporcentual", true, 100, 500, 900, 255, "Marco_valvula"),
    // Opciones sueltas en la ventana: forman su propio grupo.
    Fila_opcion("Suelta_1", "Uno", true, 100, 1100, 900, 255, {}),
    Fila_opcion("Suelta_2", "Dos", false, 100, 1400, 900, 255, {}),
    Fila_etiqueta("50%", 4000, 100, 500, 255),
    Fila_campo("Setpoint", "50", 100, 1800, 900, 285),
    Fila_campo("Altura_tanque", " 1.00", 100, 2100, 900, 285),
    Fila_campo_multilinea("Text1", "Division = 15 minutos\nRojo = pH", 100, 2400, 2000, 600),
    Fila_boton("RUN", "RUN", 4000, 500, 900, 400),
    Fila_temporizador("Timer1", 105),
    Fila_temporizador("Timer2", 120),
    Fila_superficie("Grafico", 0, 3000, 1500, 750, Blanco),
    Fila_figura("Sombra", Forma::Rectangulo, 5000, 100, 600, 1222, Azul, Negro, {}, true),
    Fila_linea("Linea1", 0, 0, 100, 100),
};

// The smallest concrete window: it does nothing on activation and reports no state values, so the
// tests exercise only the controls built from the table.
class Ventana_prueba : public Ventana {
public:
    Ventana_prueba(Reloj& reloj, const Registro_dibujos* registro)
        : Ventana("Ventana_prueba", "Prueba", 9000, 6000, Tabla_prueba, reloj, registro) {}
    void Activar() override {}
    std::vector<Valor_estado> valores_estado() const override { return {}; }
};

class Controles : public testing::Test {
protected:
    // This body runs once all the members exist, ventana included, so eco can only receive lines
    // announced after the window has been built.
    Controles() {
        registro.salida = [this](std::string_view l) { eco.emplace_back(l); };
    }
    Reloj reloj;
    Registro_dibujos registro;
    std::vector<std::string> eco;
    // Must stay below reloj and registro: members are built in declaration order and destroyed in
    // reverse, so both outlive the window that is given them.
    Ventana_prueba ventana{reloj, &registro};
};

TEST_F(Controles, CampoEmpiezaConSuTextoPorOmisionYLoLee) {
    EXPECT_EQ(ventana.campo("Setpoint").texto(), "50");
    EXPECT_EQ(ventana.campo("Setpoint").numero(), 50.0);
    EXPECT_EQ(ventana.campo("Altura_tanque").numero(), 1.0);
}

TEST_F(Controles, NumeroSigueAlTextoTrasCadaCambio) {
    Campo& c = ventana.campo("Setpoint");
    EXPECT_EQ(c.numero(), 50.0);
    c.fijar_texto("abc");
    EXPECT_EQ(c.numero(), 0.0);
    c.fijar_texto("2e3");
    EXPECT_EQ(c.numero(), 2000.0);
    c.fijar_texto(" 0.165");
    EXPECT_EQ(c.numero(), 0.165);
    // El número que pasa por el campo es el de 15 cifras, no el calculado.
    c.escribir(5 / 0.18);
    // 5 / 0.18 has more digits than the 15 that are written, so the number read back comes from
    // the shortened text and differs slightly from the quotient.
    EXPECT_EQ(c.texto(), "27.7777777777778");
    EXPECT_EQ(c.numero(), 27.7777777777778);
    c.escribir(-0.0);
    EXPECT_EQ(c.texto(), "0");
    c.fijar_texto("7");
    EXPECT_EQ(c.numero(), 7.0);
}

TEST_F(Controles, ReescribirElMismoNumeroDaSuTextoAunqueSeHayaTecleadoOtro) {
    Campo& c = ventana.campo("Setpoint");
    c.escribir(5 / 0.18);
    c.fijar_texto("abc");  // el usuario teclea entre dos escrituras del mismo número
    // The number equals the last one written, but the text is now "abc". Skipping the write
    // because the number repeats would leave the typed text in place.
    c.escribir(5 / 0.18);
    EXPECT_EQ(c.texto(), "27.7777777777778");
    EXPECT_EQ(c.numero(), 27.7777777777778);
    // Dos veces seguidas: el mismo texto y el mismo número, y la versión sube
    // con cada escritura, como con cualquier otra.
    const auto version = c.version();
    c.escribir(5 / 0.18);
    EXPECT_EQ(c.version(), version + 1);
    EXPECT_EQ(c.texto(), "27.7777777777778");
    EXPECT_EQ(c.numero(), 27.7777777777778);
    // 0 y -0 se escriben "0" y se leen +0; otro número cambia el texto.
    c.escribir(0.0);
    c.escribir(-0.0);
    EXPECT_EQ(c.texto(), "0");
    // EXPECT_EQ treats 0 and -0 as equal, so only the sign bit shows that the number was read from
    // "0" and not kept from the -0 just written.
    EXPECT_FALSE(std::signbit(c.numero()));
    c.escribir(1.5);
    EXPECT_EQ(c.texto(), "1.5");
    EXPECT_EQ(c.numero(), 1.5);
}

TEST_F(Controles, FijarElMismoTextoSubeLaVersionYNoCambiaLoQueSeLee) {
    Campo& c = ventana.campo("Setpoint");
    c.escribir(2.5);
    EXPECT_EQ(c.numero(), 2.5);
    const auto version = c.version();
    // The std::string makes an independent copy, so the argument does not depend on the field's
    // own text while that text is being replaced.
    c.fijar_texto(std::string(c.texto()));  // copia de un campo que no cambió
    EXPECT_EQ(c.version(), version + 1);
    EXPECT_EQ(c.texto(), "2.5");
    EXPECT_EQ(c.numero(), 2.5);
    // Otro texto del mismo número: la escritura siguiente vuelve a su forma.
    c.fijar_texto("2.50");
    EXPECT_EQ(c.numero(), 2.5);
    // The number is 2.5 before and after, yet the text must go from "2.50" to "2.5": an equal
    // number does not prove that the text is already right.
    c.escribir(2.5);
    EXPECT_EQ(c.texto(), "2.5");
    c.fijar_texto("x");
    EXPECT_EQ(c.numero(), 0.0);
    c.fijar_texto("x");
    EXPECT_EQ(c.numero(), 0.0);
}

// Controles already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Campo_sin_valor : public Controles, public testing::WithParamInterface<double> {};

TEST_P(Campo_sin_valor, EscribirConservaTextoYNumero) {
    Campo& c = ventana.campo("Setpoint");
    c.escribir(12.25);
    ASSERT_EQ(c.numero(), 12.25);
    const auto version = c.version();
    c.escribir(GetParam());
    EXPECT_EQ(c.texto(), "12.25");
    EXPECT_EQ(c.numero(), 12.25);
    // Unlike a repeated finite number, which raises the version, a value that is not finite leaves
    // the version as it was.
    EXPECT_EQ(c.version(), version) << "sin cambio, la vista no tiene nada que copiar";
}

INSTANTIATE_TEST_SUITE_P(Valores, Campo_sin_valor, testing::Values(Nan, -Nan, Inf, -Inf));

TEST_F(Controles, CampoMultilineaEsUnCampo) {
    Campo& t = ventana.campo("Text1");
    EXPECT_EQ(t.texto(), "Division = 15 minutos\nRojo = pH");
    t.fijar_texto("1.5\n2");
    // The line break ends the number, so only the first line counts.
    EXPECT_EQ(t.numero(), 1.5);
}

TEST_F(Controles, OpcionesAgrupadasPorMarco) {
    Opcion& manual = ventana.opcion("Opcion_manual");
    Opcion& automatico = ventana.opcion("Opcion_automatico");
    Opcion& lineal = ventana.opcion("Lineal");
    Opcion& iso = ventana.opcion("Isoporcentual");
    Opcion& suelta1 = ventana.opcion("Suelta_1");
    Opcion& suelta2 = ventana.opcion("Suelta_2");
    // Estado de carga, tal como lo declara la tabla.
    EXPECT_TRUE(manual.activa());
    EXPECT_FALSE(automatico.activa());
    EXPECT_FALSE(lineal.activa());
    EXPECT_TRUE(iso.activa());

    // Selecting turns off the other option of the same frame and no more; the checks that follow
    // look at the other two groups as well.
    automatico.seleccionar();
    EXPECT_FALSE(manual.activa());
    EXPECT_TRUE(automatico.activa());
    EXPECT_FALSE(lineal.activa()) << "otro marco no cambia";
    EXPECT_TRUE(iso.activa());
    EXPECT_TRUE(suelta1.activa());

    lineal.seleccionar();
    EXPECT_TRUE(lineal.activa());
    EXPECT_FALSE(iso.activa());
    EXPECT_TRUE(automatico.activa());

    // Options with an empty frame name exclude each other just as those inside a frame do.
    suelta2.seleccionar();
    EXPECT_FALSE(suelta1.activa());
    EXPECT_TRUE(suelta2.activa());
    EXPECT_TRUE(automatico.activa());
    EXPECT_TRUE(lineal.activa());
}

TEST_F(Controles, SeleccionarLaOpcionActivaNoCambiaNada) {
    Opcion& manual = ventana.opcion("Opcion_manual");
    Opcion& automatico = ventana.opcion("Opcion_automatico");
    const auto v_manual = manual.version(), v_auto = automatico.version();
    manual.seleccionar();
    EXPECT_TRUE(manual.activa());
    EXPECT_FALSE(automatico.activa());
    EXPECT_EQ(manual.version(), v_manual);
    EXPECT_EQ(automatico.version(), v_auto);
    // Both versions must rise, since the option that is turned off changes as much as the one
    // selected.
    automatico.seleccionar();
    EXPECT_GT(manual.version(), v_manual);
    EXPECT_GT(automatico.version(), v_auto);
}

TEST_F(Controles, BotonEjecutaSuManejadorUnaVezPorClic) {
    Boton& run = ventana.boton("RUN");
    run.pulsar();  // sin manejador no pasa nada
    int veces = 0;
    // The handler refers to the local veces, while the window belongs to the fixture and lives
    // longer: it must not be pressed after this test body ends.
    run.al_pulsar = [&] { ++veces; };
    run.pulsar();
    run.pulsar();
    // The click made before the handler was set is not kept for later, so the count is 2 and not
    // 3.
    EXPECT_EQ(veces, 2);
}

TEST_F(Controles, FiguraCambiaSuAlturaEnPrecisionSimpleYLoAnuncia) {
    Figura& sombra = ventana.figura("Sombra");
    EXPECT_EQ(sombra.alto(), 1222.0f);
    sombra.fijar_alto(1222.5);
    EXPECT_EQ(sombra.alto(), 1222.5f);
    sombra.fijar_alto(0.1);
    EXPECT_EQ(sombra.alto(), 0.1f);
    // 1222.5 is exact as a float, but 0.1 is not: its nearest float needs nine digits and is
    // announced as 0.100000001.
    const std::vector<std::string> esperado = {"Sombra Height 1222.5", "Sombra Height 0.100000001"};
    EXPECT_EQ(eco, esperado);
}

TEST_F(Controles, FiguraSinAlturaFinitaNoCambiaNiAnuncia) {
    Figura& sombra = ventana.figura("Sombra");
    sombra.fijar_alto(300.0);
    // Drops the line announced for the height of 300, so that eco holds only what the rejected
    // heights might add.
    eco.clear();
    const auto version = sombra.version();
    // 1e39 and -1e300 are finite doubles but lie beyond the largest float, about 3.4e38, so they
    // are refused like NaN and the infinities.
    for (double h : {Nan, Inf, -Inf, 1e39, -1e300}) sombra.fijar_alto(h);
    EXPECT_EQ(sombra.alto(), 300.0f);
    EXPECT_EQ(sombra.version(), version);
    EXPECT_TRUE(eco.empty());
}

TEST_F(Controles, SinEcoEncendidoNoSeAnunciaNada) {
    registro.salida = nullptr;
    ventana.figura("Sombra").fijar_alto(10.0);
    // The echo only reports the change; with no output set, the height is still stored.
    EXPECT_EQ(ventana.figura("Sombra").alto(), 10.0f);
    EXPECT_TRUE(eco.empty());
}

TEST_F(Controles, BusquedaPorNombreYOrdenDeLaTabla) {
    EXPECT_EQ(ventana.buscar("No_existe"), nullptr);
    EXPECT_EQ(ventana.buscar(""), nullptr) << "las etiquetas sin nombre no se buscan";
    ASSERT_EQ(ventana.tabla().size(), std::size(Tabla_prueba));
    for (std::size_t i = 0; i < std::size(Tabla_prueba); ++i) {
        EXPECT_EQ(ventana.control(i).clase(), Tabla_prueba[i].clase);
        // Comparing addresses requires the window to refer to the table rows themselves, not
        // copies, so a table must live as long as its windows.
        EXPECT_EQ(&ventana.control(i).declaracion(), &Tabla_prueba[i]);
        if (!Tabla_prueba[i].nombre.empty()) {
            EXPECT_EQ(ventana.buscar(Tabla_prueba[i].nombre), &ventana.control(i));
        }
    }
    EXPECT_EQ(ventana.temporizador("Timer1").intervalo(), 105);
    EXPECT_EQ(ventana.temporizador("Timer2").intervalo(), 120);
}

TEST(Controles_carga, LosTemporizadoresCuentanDesdeLaCarga) {
    Reloj reloj;
    // The clock moves before the window is built, so the first expiries are 1000 + 105 = 1105 and
    // 1000 + 120 = 1120, not 105 and 120.
    reloj.avanzar_hasta(1000);
    Ventana_prueba v(reloj, nullptr);
    EXPECT_EQ(v.temporizador("Timer1").vencimiento(), 1105);
    EXPECT_EQ(v.temporizador("Timer2").vencimiento(), 1120);
    EXPECT_EQ(reloj.proximo_vencimiento(), 1105);
}

TEST(Controles_muerte, PedirUnControlConOtraClaseEsUnErrorDelPrograma) {
    // In this style the child process runs the test again from the start up to the statement that
    // must die, instead of just continuing from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Reloj reloj;
    Ventana_prueba v(reloj, nullptr);
    // Timer1 does exist, but as a timer: a wrong class ends the program with the same message as
    // an unknown name.
    EXPECT_DEATH(v.campo("Timer1"), "control inexistente");
    EXPECT_DEATH(v.opcion("No_existe"), "control inexistente");
}

}  // namespace
