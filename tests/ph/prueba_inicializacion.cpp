// Inicialización de la corrida en sus dos formas: la del evento Activate y la
// de RESET. Los valores esperados salen de un cálculo aparte de la misma
// planta (el generador arranca de su estado fijo en cada banco).
#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <string>

#include "banco_ph.h"
#include "comun/numeros.h"

namespace ph {
namespace {

using prueba::Banco_ph;
using prueba::Sorteos_entre;

TEST(Inicializacion, PrimeraActivacionConLosValoresPorOmision) {
    Banco_ph b;
    const comun::Generador antes = b.generador;
    b.activar();
    EXPECT_EQ(Sorteos_entre(antes, b.generador), 5);

    // 5.00 / (0.165 + 0.015), con los caudales de carga.
    EXPECT_EQ(b.texto("Residence_time"), "27.7777777777778");
    EXPECT_EQ(b.texto("Disociacion_afluente"), "0.9999");
    EXPECT_EQ(b.texto("Disociacion_neutralizante"), "0.9999");
    // El caudal medio con ruido y deriva (sorteos 4 y 5), a 3 decimales.
    EXPECT_EQ(b.texto("PV_flujo_afluente"), "0.199");
    EXPECT_EQ(b.e().Flujo_afluente, 0.199);
    // Mando 0 y válvula sin cargar: paso de 3.33 que no se da, posición 0,
    // caudal lineal 0.
    EXPECT_EQ(b.e().Velocidad_valvula, 3.33);
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "0");
    EXPECT_EQ(b.texto("OP_FCV"), "0");
    EXPECT_EQ(b.texto("PV_flujo_neutralizante"), "0");
    EXPECT_EQ(b.e().Tiempo_limite, 30000.0);
    EXPECT_EQ(b.e().Paso_integracion, 1.0);
    EXPECT_EQ(b.e().Tiempo_simulado, 0.0);
    // Grados cortados, cargas de entrada y la pileta llena de ácido.
    EXPECT_EQ(b.e().Alfa, 0.9999);
    EXPECT_EQ(b.e().Beta, 0.9999);
    EXPECT_EQ(b.e().Carga_afluente, 0.9999 * (0.1 * 1.0));
    EXPECT_EQ(b.e().Carga_neutralizante, 1e-07 - 0.9999 * (1.0 * 0.1));
    EXPECT_EQ(b.e().Carga_piscina, b.e().Carga_afluente);
    // Nada más cambia.
    EXPECT_EQ(b.texto("ph_analisis"), " ");
    EXPECT_EQ(b.texto("PV_salida_analizador"), "50");
    EXPECT_EQ(b.texto("Tiempo_corrida"), "0.00");
    EXPECT_EQ(b.intervalo("Timer1"), 240);
    EXPECT_EQ(b.intervalo("Timer2"), 720);
}

TEST(Inicializacion, PrimerTicDeProcesoYPrimerTicDeValvulaTrasActivar) {
    Banco_ph b;
    b.activar();
    const comun::Generador antes = b.generador;
    b.tic_proceso();
    // Analizador 2 sorteos; el maestro en manual sale 4.27, dentro de 0..100.
    EXPECT_EQ(Sorteos_entre(antes, b.generador), 2);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "1");
    // Sin neutralizante y con la pileta igual al afluente, el pH no se mueve.
    EXPECT_EQ(b.texto("ph_proceso"), "1.00004343161937");
    EXPECT_EQ(b.texto("ph_analisis"), "1.01");
    EXPECT_EQ(b.texto("PV_salida_analizador"), "7.21428571428571");
    EXPECT_EQ(b.texto("PV_al_controlador_maestro"), "7.21428571428571");
    EXPECT_EQ(b.texto("SP_pH_efluente"), "1.01");
    EXPECT_EQ(b.texto("OP_del_controlador_maestro"), "3");
    EXPECT_EQ(b.e().OP_maestro, 4.27);
    EXPECT_EQ(b.texto("SP_flujo_en_esclavo"), "0");
    EXPECT_EQ(b.texto("OP_controlador_esclavo"), "0");

    const comun::Generador antes_valvula = b.generador;
    b.tic_valvula();
    EXPECT_EQ(Sorteos_entre(antes_valvula, b.generador), 4);
    EXPECT_EQ(b.texto("Residence_time"), "25.1256281407035");  // 5 / (0 + 0.199)
    EXPECT_EQ(b.texto("PV_flujo_afluente"), "0.197");
    // Tras el primer tic de válvula, los grados sin cortar.
    EXPECT_EQ(b.texto("Disociacion_afluente"), "0.999900019995152");
    EXPECT_EQ(b.texto("Disociacion_neutralizante"), "0.999900019995152");
    EXPECT_EQ(b.e().Alfa, 0.9999000199951524);
}

TEST(Inicializacion, ResetEmpiezaElTiempoEnUnTiempoDeResidencia) {
    Banco_ph b;
    b.activar();
    b.escribir("PV_flujo_afluente", "0.165");
    b.escribir("PV_flujo_neutralizante", "0.015");
    b.escribir("Volumen_piscina", "5.00");
    b.pulsar("Command4");
    EXPECT_EQ(b.e().Tiempo_simulado, 5.00 / (0.015 + 0.165));
    b.tic_proceso();
    EXPECT_EQ(b.texto("Tiempo_corrida"), "28.7777777777778");
}

TEST(Inicializacion, ResetConIgualPorcentajeUsaBaseEYNoRedondea) {
    // Mando 50 con la válvula en 0: un paso de 3.33; el caudal de igual
    // porcentaje en RESET es 0.5 · e^(0.0333 − 1) antes de ruido y deriva, y
    // ni él ni el ácido se redondean.
    Banco_ph b;
    b.activar();
    b.escribir("OP_controlador_esclavo", "50");
    b.elegir("Opcion_valvula_igual_porcentaje");
    const comun::Generador antes = b.generador;
    b.pulsar("Command4");
    EXPECT_EQ(Sorteos_entre(antes, b.generador), 5);
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "3.33");
    EXPECT_EQ(b.texto("OP_FCV"), "3.33");
    EXPECT_EQ(b.texto("PV_flujo_neutralizante"), "0.19042145084467");
    EXPECT_EQ(b.e().Flujo_neutralizante_medido, 0.19042145084466988);
    EXPECT_EQ(b.texto("PV_flujo_afluente"), "0.198759743223783");
    EXPECT_EQ(b.e().Flujo_afluente, 0.19875974322378284);
    // La pileta toma el caudal de neutralizante tal como quedó escrito.
    EXPECT_EQ(b.e().Flujo_neutralizante, 0.19042145084467);
    EXPECT_EQ(b.texto("Residence_time"), "25.1256281407035");
}

TEST(Inicializacion, ActivacionConIgualPorcentajeUsaBase50YRedondea) {
    Banco_ph b;
    b.activar();
    b.escribir("OP_controlador_esclavo", "50");
    b.elegir("Opcion_valvula_igual_porcentaje");
    b.activar();
    EXPECT_EQ(b.texto("Posicion_real_valvula"), "3.33");
    EXPECT_EQ(b.texto("PV_flujo_neutralizante"), "0.011");
    EXPECT_EQ(b.texto("PV_flujo_afluente"), "0.199");
}

struct Caracteristica_inicio {
    const char* nombre;
    bool reset;
    bool igual_porcentaje;
    const char* esperado;  // caudal con apertura 50, sin ruido ni deriva
};

// Nombre corto del caso en los listados de pruebas.
void PrintTo(const Caracteristica_inicio& x, std::ostream* os) { *os << x.nombre; }

class Caracteristica_al_iniciar : public ::testing::TestWithParam<Caracteristica_inicio> {};

TEST_P(Caracteristica_al_iniciar, CaudalConAperturaCincuenta) {
    const Caracteristica_inicio& c = GetParam();
    Banco_ph b;
    b.e().Posicion_valvula = 50.0;
    b.escribir("OP_controlador_esclavo", "50");
    b.escribir("Nivel_ruido_flujo_neutralizante", "0");
    b.escribir("Deriva_flujo_neutralizante", "0");
    if (c.igual_porcentaje) b.elegir("Opcion_valvula_igual_porcentaje");
    if (c.reset) b.pulsar("Command4");
    else b.activar();
    EXPECT_EQ(b.texto("OP_FCV"), "50");
    EXPECT_EQ(b.texto("PV_flujo_neutralizante"), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Inicializacion, Caracteristica_al_iniciar,
    ::testing::Values(
        Caracteristica_inicio{"ResetIgualPorcentaje", true, true, "0.303265329856317"},
        Caracteristica_inicio{"ActivacionIgualPorcentaje", false, true, "0.071"},
        Caracteristica_inicio{"ResetLineal", true, false, "0.25"},
        Caracteristica_inicio{"ActivacionLineal", false, false, "0.25"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Inicializacion, ElPasoDeActivacionNoTieneRozamientoNiLlegadaNiTope) {
    struct Caso {
        double posicion, mando;
        const char* esperado;
    };
    const Caso casos[] = {
        {0.0, 50.0, "3.33"},     // un paso de V = 3.33
        {10.0, 12.0, "10"},      // a 2 del mando (menos que V): quieta, sin llegar
        {10.0, 13.33, "10"},     // a exactamente V: quieta
        {-5.0, -20.0, "-8.33"},  // sin tope en 0
        {10.0, 4.0, "6.67"},     // bajando
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        Banco_ph b;
        b.e().Posicion_valvula = c.posicion;
        b.escribir("OP_controlador_esclavo", comun::Texto_numero(c.mando));
        b.escribir("Sticking_valvula", "100");  // no interviene al iniciar
        b.activar();
        EXPECT_EQ(b.texto("Posicion_real_valvula"), c.esperado);
        EXPECT_EQ(b.e().Comando_valvula_anterior, c.mando);
    }
}

TEST(Inicializacion, VelocidadDeActivacionRedondeadaADosDecimales) {
    struct Caso {
        const char* reaccion;
        double velocidad;
    };
    const Caso casos[] = {
        {"30.00", 3.33}, {"7", 14.29}, {"0", 100.0}, {"-5", 100.0}, {"abc", 100.0}, {"3", 33.33},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.reaccion);
        Banco_ph b;
        b.escribir("Tiempo_reaccion_valvula", c.reaccion);
        b.activar();
        EXPECT_EQ(b.e().Velocidad_valvula, c.velocidad);
    }
}

TEST(Inicializacion, ActivacionCortaHaciaAbajoYResetHaciaCero) {
    // Ka = −1 y na = −1 dan un grado negativo, −10.9160797…, donde los dos
    // cortes a 4 decimales difieren; el tic de válvula no corta.
    struct Caso {
        bool reset;
        const char* alfa;
    };
    for (const Caso& c : {Caso{false, "-10.9161"}, Caso{true, "-10.916"}}) {
        Banco_ph b;
        b.escribir("KA_afluente", "-1");
        b.escribir("Relacion_molasr_afluente", "-1");
        if (c.reset) b.pulsar("Command4");
        else b.activar();
        EXPECT_EQ(b.texto("Disociacion_afluente"), c.alfa);
        b.tic_valvula();
        EXPECT_EQ(b.texto("Disociacion_afluente"), "-10.9160797830996");
    }
}

TEST(Inicializacion, NoLeeNiFijaElRozamiento) {
    Banco_ph b;
    b.e().Sticking_actual = 7.0;
    b.escribir("Sticking_valvula", "3");
    b.activar();
    EXPECT_EQ(b.e().Sticking_actual, 7.0);
    b.pulsar("Command4");
    EXPECT_EQ(b.e().Sticking_actual, 7.0);
    b.tic_valvula();
    EXPECT_EQ(b.e().Sticking_actual, 3.0);
}

TEST(Inicializacion, BorraLasMemoriasYConservaSalidasSesgosOpcionesYAnalizador) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "RESET" : "Activate");
        Banco_ph b;
        Estado_pH& e = b.e();
        e.Tiempo_anterior_maestro = 11;
        e.Tiempo_anterior_esclavo = 12;
        e.Error_anterior_maestro = 13;
        e.Error_anterior_esclavo = 14;
        e.Integral_maestro = 15;
        e.Integral_esclavo = 16;
        e.Delta_carga = 17;
        e.OP_maestro = 21;
        e.Error_maestro = 22;
        e.Bias_maestro = 23;
        e.OP_esclavo = 24;
        e.Error_esclavo = 25;
        e.Bias_esclavo = 26;
        e.pH_efluente = 9.5;
        b.elegir("Opcion_cascada_esclavo");
        b.elegir("Opcion_automatico_maestro");
        b.escribir("ph_analisis", "5.5");
        b.escribir("PV_salida_analizador", "39");
        b.escribir("OP_del_controlador_maestro", "44");
        b.escribir("SP_pH_efluente", "6.5");
        b.pulsar("Command2");  // pausa: la inicialización no toca los temporizadores
        if (reset) b.pulsar("Command4");
        else b.activar();

        for (double v : {double(e.Tiempo_anterior_maestro), double(e.Tiempo_anterior_esclavo),
                         double(e.Error_anterior_maestro), double(e.Error_anterior_esclavo),
                         double(e.Integral_maestro), double(e.Integral_esclavo),
                         double(e.Delta_carga)})
            EXPECT_EQ(v, 0.0);
        EXPECT_EQ(e.OP_maestro, 21.0);
        EXPECT_EQ(e.Error_maestro, 22.0);
        EXPECT_EQ(e.Bias_maestro, 23.0);
        EXPECT_EQ(e.OP_esclavo, 24.0);
        EXPECT_EQ(e.Error_esclavo, 25.0);
        EXPECT_EQ(e.Bias_esclavo, 26.0);
        EXPECT_EQ(e.pH_efluente, 9.5);
        EXPECT_TRUE(b.activa("Opcion_cascada_esclavo"));
        EXPECT_TRUE(b.activa("Opcion_automatico_maestro"));
        EXPECT_EQ(b.texto("ph_analisis"), "5.5");
        EXPECT_EQ(b.texto("PV_salida_analizador"), "39");
        EXPECT_EQ(b.texto("OP_del_controlador_maestro"), "44");
        EXPECT_EQ(b.texto("SP_pH_efluente"), "6.5");
        EXPECT_EQ(b.intervalo("Timer1"), 0);
        EXPECT_EQ(b.intervalo("Timer2"), 0);
    }
}

TEST(Inicializacion, BorraElGraficoAntesDeLeerNada) {
    for (bool reset : {false, true}) {
        Banco_ph b;
        b.grabar_dibujos();
        if (reset) b.pulsar("Command4");
        else b.activar();
        ASSERT_EQ(b.dibujos.size(), 1u);
        EXPECT_EQ(b.dibujos[0], "Grafico_senal_tiempo Cls");
    }
}

TEST(Inicializacion, VolverALaVentanaReiniciaLaCorrida) {
    Banco_ph b;
    b.activar();
    b.tic_proceso(5);
    EXPECT_EQ(b.texto("Tiempo_corrida"), "5");
    b.activar();
    EXPECT_EQ(b.e().Tiempo_simulado, 0.0);
    b.tic_proceso();
    EXPECT_EQ(b.texto("Tiempo_corrida"), "1");
}

}  // namespace
}  // namespace ph
