// La tendencia que se exporta: una fila por tic de proceso con lo que quedó
// en los campos, desde el último borrado del gráfico, con memoria acotada.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/nucleo/tendencia/csv.h"
#include "app/nucleo/programa/programa.h"
#include "app/nucleo/tendencia/tendencia.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/texto.h"
#include "comun/declaracion.h"
#include "comun/descriptor_ventana.h"
#include "comun/numeros.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"
#include "ph/ventana_ph.h"

namespace {

using app::Programa;
using prueba::Celdas;
using prueba::Lineas;

// Textos de los campos de la tendencia de nivel, leídos por la prueba tras
// cada tic de Timer2 (después de que el programa anotó la fila).
struct Lectura_nivel {
    std::vector<std::string> textos;
};

const char* const Campos_nivel[] = {"tiempo",        "PV_controlador", "Posicion_real_valvula",
                                    "Setpoint",      "Flujo_entrada",  "Flujo_salida",
                                    "OP_controlador"};

// Envuelve el tic de proceso de nivel para copiar los textos tras cada tic.
void Leer_tras_cada_tic(Programa& p, std::vector<Lectura_nivel>& lecturas) {
    comun::Temporizador& t = p.ventana(nivel::Descriptor_nivel)->temporizador("Timer2");
    t.al_vencer = [&p, &lecturas, interior = std::move(t.al_vencer)] {
        interior();
        Lectura_nivel l;
        for (const char* nombre : Campos_nivel) l.textos.push_back(p.ventana(nivel::Descriptor_nivel)->campo(nombre).texto());
        lecturas.push_back(std::move(l));
    };
}

TEST(Tendencia, CorridaPorOmisionDeNivelTieneUnaFilaPorTicConLosTextosDeLosCampos) {
    Programa p;
    std::vector<Lectura_nivel> lecturas;
    Leer_tras_cada_tic(p, lecturas);
    // Sin RUN: los temporizadores de carga (120 ms) corren hasta que el tic
    // que encuentra 301 s > 300 s los detiene y se completa.
    p.reloj().avanzar_hasta(10 * 60 * 1000);
    ASSERT_EQ(lecturas.size(), 301u);
    ASSERT_EQ(p.ventana(nivel::Descriptor_nivel)->temporizador("Timer2").intervalo(), 0);

    const std::vector<std::string> lineas = Lineas(app::Texto_csv(*p.tendencia(nivel::Descriptor_nivel)));
    ASSERT_EQ(lineas.size(), 1u + 301u);
    EXPECT_EQ(lineas[0],
              "Tiempo (s),Nivel PV (%),Posición de la válvula (%),Consigna SP (%),"
              "Flujo de entrada (m3/s),Flujo de salida (m3/s),Salida OP (%)");
    for (std::size_t f = 0; f < 301; ++f) {
        SCOPED_TRACE("fila " + std::to_string(f + 1));
        const std::vector<std::string> celdas = Celdas(lineas[f + 1]);
        ASSERT_EQ(celdas.size(), 7u);
        EXPECT_EQ(celdas[0], std::to_string(f + 1));  // un segundo por tic
        // Los campos que escribe la simulación salen tal cual se ven.
        for (std::size_t c = 0; c < 6; ++c) EXPECT_EQ(celdas[c], lecturas[f].textos[c]) << c;
        // En manual la salida es lo que tecleó el usuario ("50.0"): el CSV da
        // su número, escrito como los escribe el programa.
        EXPECT_EQ(lecturas[f].textos[6], "50.0");
        EXPECT_EQ(celdas[6], "50");
    }
}

TEST(Tendencia, EmpiezaDeNuevoConCadaBorradoDelGrafico) {
    Programa p;
    comun::Temporizador& t2 = p.ventana(nivel::Descriptor_nivel)->temporizador("Timer2");
    for (int i = 0; i < 5; ++i) t2.al_vencer();
    EXPECT_EQ(p.tendencia(nivel::Descriptor_nivel)->filas(), 5u);

    // RESET borra el gráfico: la tendencia queda vacía ya, antes de otro tic.
    p.ventana(nivel::Descriptor_nivel)->boton("RESET").pulsar();
    EXPECT_EQ(p.tendencia(nivel::Descriptor_nivel)->filas(), 0u);
    t2.al_vencer();
    ASSERT_EQ(p.tendencia(nivel::Descriptor_nivel)->filas(), 1u);
    EXPECT_EQ(p.tendencia(nivel::Descriptor_nivel)->valor(0, 0), 1.0);  // el tiempo volvió a empezar

    // En pH también borran la activación y el botón Cls, que no toca el tiempo.
    p.activar(ph::Descriptor_pH);
    comun::Temporizador& t1 = p.ventana(ph::Descriptor_pH)->temporizador("Timer1");
    for (int i = 0; i < 3; ++i) t1.al_vencer();
    const app::Tendencia& ph = *p.tendencia(ph::Descriptor_pH);
    ASSERT_EQ(ph.filas(), 3u);
    const double tiempo = ph.valor(2, 0);
    p.ventana(ph::Descriptor_pH)->boton("Command3").pulsar();
    EXPECT_EQ(ph.filas(), 0u);
    t1.al_vencer();
    ASSERT_EQ(ph.filas(), 1u);
    EXPECT_EQ(ph.valor(0, 0), tiempo + 1.0);

    // Volver a nivel corre su Activate, que borra su gráfico.
    p.activar(nivel::Descriptor_nivel);
    EXPECT_EQ(p.tendencia(nivel::Descriptor_nivel)->filas(), 0u);
}

TEST(Tendencia, ColumnasDePhSonLoQueTrazaElGrafico) {
    Programa p;
    p.activar(ph::Descriptor_pH);
    auto& v = static_cast<ph::Ventana_pH&>(*p.ventana(ph::Descriptor_pH));
    v.opcion("Opcion_cascada_esclavo").seleccionar();
    comun::Temporizador& t1 = v.temporizador("Timer1");
    comun::Temporizador& t2 = v.temporizador("Timer2");
    for (int i = 0; i < 40; ++i) {
        t1.al_vencer();
        if (i % 3 == 0) t2.al_vencer();
    }
    const app::Tendencia& t = *p.tendencia(ph::Descriptor_pH);
    ASSERT_EQ(t.filas(), 40u);
    const std::vector<std::string> lineas = Lineas(app::Texto_csv(t));
    EXPECT_EQ(lineas[0],
              "Tiempo (s),pH del efluente (pH),pH del analizador (pH),"
              "Flujo de neutralizante (l/s),Consigna de pH (pH),"
              "Consigna de flujo del esclavo (l/s),Salida OP del esclavo (%)");
    const std::vector<std::string> ultima = Celdas(lineas.back());
    ASSERT_EQ(ultima.size(), 7u);
    EXPECT_EQ(ultima[0], v.campo("Tiempo_corrida").texto());
    EXPECT_EQ(ultima[1], v.campo("ph_proceso").texto());
    EXPECT_EQ(ultima[2], v.campo("ph_analisis").texto());
    EXPECT_EQ(ultima[3], comun::Texto_numero(v.estado().Flujo_neutralizante));
    EXPECT_EQ(ultima[4], v.campo("SP_pH_efluente").texto());
    EXPECT_EQ(ultima[5], v.campo("SP_flujo_en_esclavo").texto());
    EXPECT_EQ(ultima[6], v.campo("OP_controlador_esclavo").texto());
}

// Una tendencia suelta sobre dos campos y una superficie de una ventana de prueba.
class Tendencia_suelta : public ::testing::Test {
protected:
    static constexpr comun::Declaracion Filas[] = {
        comun::Fila_campo("A", "0", 0, 0, 100, 100),
        comun::Fila_campo("B", " ", 0, 0, 100, 100),
        comun::Fila_superficie("G", 0, 0, 300, 300, comun::Blanco),
    };
    static constexpr comun::Columna_tendencia Columnas[] = {
        {"A", "s", comun::Del_campo("A")},
        {"B", "%", comun::Del_campo("B")},
    };
    class Ventana_suelta : public comun::Ventana {
    public:
        explicit Ventana_suelta(comun::Reloj& reloj)
            : comun::Ventana("Ventana_suelta", "Suelta", 300, 300, Filas, reloj, nullptr) {}
        void Activar() override {}
        std::vector<comun::Valor_estado> valores_estado() const override { return {}; }
    };
    comun::Reloj reloj;
    Ventana_suelta ventana{reloj};
    comun::Campo& a = ventana.campo("A");
    comun::Campo& b = ventana.campo("B");
    comun::Superficie& g = ventana.superficie("G");
    app::Tendencia t{Columnas, ventana, g, 3};
};

TEST_F(Tendencia_suelta, PasadoElTopeDescartaLasFilasMasViejas) {
    for (int i = 1; i <= 7; ++i) {
        a.escribir(i);
        t.anotar();
    }
    ASSERT_EQ(t.filas(), 3u);
    EXPECT_EQ(t.valor(0, 0), 5.0);
    EXPECT_EQ(t.valor(1, 0), 6.0);
    EXPECT_EQ(t.valor(2, 0), 7.0);
    // Tras un borrado vuelve a llenarse desde el principio.
    g.borrar();
    a.escribir(8);
    t.anotar();
    ASSERT_EQ(t.filas(), 1u);
    EXPECT_EQ(t.valor(0, 0), 8.0);
}

TEST_F(Tendencia_suelta, CampoEnBlancoDaCeldaVaciaYLosNumerosVanComoLosCampos) {
    a.fijar_texto("0.00001");
    t.anotar();
    b.fijar_texto("\t 12.50 ");
    a.fijar_texto("-0");
    t.anotar();
    a.fijar_texto("1234567890123456789");
    t.anotar();
    EXPECT_EQ(app::Texto_csv(t),
              "A (s),B (%)\n"
              "1E-05,\n"
              "0,12.5\n"
              "1.23456789012346E+18,12.5\n");
}

TEST(Tendencia, UnaCorridaLargaQuedaEnElTopeConLasFilasMasRecientes) {
    Programa p;
    p.ventana(nivel::Descriptor_nivel)->campo("Limite_tiempo").fijar_texto("1000000");
    p.ventana(nivel::Descriptor_nivel)->boton("RESET").pulsar();
    comun::Temporizador& t2 = p.ventana(nivel::Descriptor_nivel)->temporizador("Timer2");
    const std::size_t tope = app::Tendencia::Tope_filas;
    const std::size_t tics = tope + tope / 2;
    for (std::size_t i = 0; i < tics; ++i) t2.al_vencer();
    const app::Tendencia& t = *p.tendencia(nivel::Descriptor_nivel);
    ASSERT_EQ(t.filas(), tope);
    EXPECT_EQ(t.valor(0, 0), double(tics - tope + 1));
    EXPECT_EQ(t.valor(tope - 1, 0), double(tics));
}

}  // namespace
