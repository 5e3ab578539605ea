// Indicadores de la cascada de pH: en una corrida en cascada se comparan con
// un cálculo aparte, hecho en la prueba con los valores que cada tic de
// proceso dejó en los campos y en el registro; y se comprueba qué borra Cls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/nucleo/indicadores/lazo.h"
#include "comun/aleatorio.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "ph/descriptor_ph.h"
#include "ph/ventana_ph.h"

namespace {

class Indicadores_de_ph : public ::testing::Test {
protected:
    // Como el programa: nacen con la ventana y cada Activate empieza una corrida.
    Indicadores_de_ph()
        : indicadores(std::make_unique<app::Indicadores_lazo>(ph::Descriptor_pH, ventana)) {
        ventana.Activar();
        indicadores->tras_activar();
    }

    double numero(const char* campo) { return ventana.campo(campo).numero(); }
    // Un tic de proceso seguido de su muestra y, cada `valvula_cada` tics, uno
    // de válvula y caudales, como con RUN (o como al cargar, 3 a 1).
    void tic(int veces, int valvula_cada = 1) {
        for (int i = 0; i < veces; ++i) {
            ventana.temporizador("Timer1").al_vencer();
            indicadores->tras_tic_proceso();
            anotar();
            if (++contador % valvula_cada == 0) ventana.temporizador("Timer2").al_vencer();
        }
    }
    // El cálculo aparte: lo que la prueba ve tras cada tic de proceso.
    void anotar() {
        errores_ph.push_back(numero("SP_pH_efluente") - ventana.estado().pH_efluente);
        errores_flujo.push_back(numero("SP_flujo_en_esclavo") - numero("PV_flujo_neutralizante"));
        posiciones.push_back(numero("Posicion_real_valvula"));
        caudales.push_back(ventana.estado().Flujo_neutralizante);
        ph.push_back(ventana.estado().pH_efluente);
    }
    std::map<std::string, double> valores() const {
        std::map<std::string, double> m;
        for (const app::Valor_indicador& v : indicadores->valores()) m[std::string(v.nombre)] = v.valor;
        return m;
    }

    comun::Reloj reloj;
    comun::Generador generador;
    comun::Registro_dibujos registro;
    ph::Ventana_pH ventana{reloj, generador, &registro};
    std::unique_ptr<app::Indicadores_lazo> indicadores;
    int contador = 0;
    std::vector<double> errores_ph, errores_flujo, posiciones, caudales, ph;
};

double Suma_absolutos(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += std::fabs(x);
    return s;
}
double Suma_cuadrados(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x * x;
    return s;
}

TEST_F(Indicadores_de_ph, NombresYOrdenDelPanel) {
    std::string nombres;
    for (const app::Valor_indicador& v : indicadores->valores()) nombres += std::string(v.nombre) + ' ';
    EXPECT_EQ(nombres,
              "IAE_pH ISE_pH IAE_flujo ISE_flujo Recorrido_valvula Inversiones_valvula "
              "Sobreimpulso_pH Tiempo_asentamiento_pH Sobreimpulso_flujo Tiempo_asentamiento_flujo ");
}

// En manual el esclavo copia su medición en la consigna: error de caudal 0.
TEST_F(Indicadores_de_ph, EsclavoEnManualSinErrorDeCaudal) {
    tic(30, 3);
    EXPECT_EQ(valores()["IAE_flujo"], 0.0);
    EXPECT_EQ(valores()["ISE_flujo"], 0.0);
    EXPECT_GT(valores()["IAE_pH"], 0.0);
}

TEST_F(Indicadores_de_ph, CascadaIgualAlCalculoAparte) {
    // La válvula se mide desde donde la dejó la activación: al cargar, el
    // campo dice "50.00", pero la válvula está en 0 y la activación lo muestra.
    ASSERT_EQ(ventana.campo("Posicion_real_valvula").texto(), "0");
    const double al_activar = 0.0;
    ventana.opcion("Opcion_cascada_esclavo").seleccionar();
    ventana.campo("SP_pH_efluente").fijar_texto("8.5");
    tic(400);

    double recorrido = 0, anterior = al_activar;
    std::vector<int> sentidos;  // signos de los movimientos distintos de cero
    for (double p : posiciones) {
        recorrido += std::fabs(p - anterior);
        if (p != anterior) sentidos.push_back(p > anterior ? 1 : -1);
        anterior = p;
    }
    int inversiones = 0;
    for (std::size_t i = 1; i < sentidos.size(); ++i) inversiones += sentidos[i] != sentidos[i - 1];

    auto v = valores();
    EXPECT_EQ(v["IAE_pH"], Suma_absolutos(errores_ph));
    EXPECT_EQ(v["ISE_pH"], Suma_cuadrados(errores_ph));
    EXPECT_EQ(v["IAE_flujo"], Suma_absolutos(errores_flujo));
    EXPECT_EQ(v["ISE_flujo"], Suma_cuadrados(errores_flujo));
    EXPECT_EQ(v["Recorrido_valvula"], recorrido);
    EXPECT_EQ(v["Inversiones_valvula"], double(inversiones));
    // Que la corrida de verdad ejercite todo: la cascada mueve la válvula en
    // los dos sentidos y el esclavo tiene error.
    EXPECT_GT(inversiones, 0);
    EXPECT_GT(v["IAE_flujo"], 0.0);
}

// Cls solo borra el gráfico, y con él empieza otra corrida de indicadores.
TEST_F(Indicadores_de_ph, ClsEmpiezaOtraCorrida) {
    ventana.opcion("Opcion_cascada_esclavo").seleccionar();
    tic(50);
    ASSERT_GT(valores()["IAE_pH"], 0.0);
    const double ultima = posiciones.back();
    ventana.boton("Command3").pulsar();
    for (const auto& [nombre, valor] : valores()) {
        const bool de_respuesta = nombre.find("Sobreimpulso") == 0 || nombre.find("Tiempo_asentamiento") == 0;
        EXPECT_TRUE(de_respuesta ? std::isnan(valor) : valor == 0.0) << nombre;
    }
    errores_ph.clear();
    errores_flujo.clear();
    posiciones.clear();
    tic(20);
    EXPECT_EQ(valores()["IAE_pH"], Suma_absolutos(errores_ph));
    EXPECT_EQ(valores()["ISE_flujo"], Suma_cuadrados(errores_flujo));
    double recorrido = 0, anterior = ultima;
    for (double p : posiciones) recorrido += std::fabs(p - anterior), anterior = p;
    EXPECT_EQ(valores()["Recorrido_valvula"], recorrido);
}

// Sobreimpulso (%) y asentamiento (s) de una respuesta, por un cálculo aparte:
// la variable tal cual desde el cambio, la banda en unidades de la medición
// (la del rango, o la mitad del cambio si es menor). Infinito si la última
// muestra queda fuera.
struct Respuesta_calculada {
    double sobreimpulso, asentamiento;
};
Respuesta_calculada Calcular(const std::vector<double>& medicion, double antes, double despues,
                             double banda) {
    banda = std::min(banda, std::fabs(despues - antes) / 2);
    double mayor = 0;
    std::size_t ultima_fuera = 0;
    bool fuera = false;
    for (std::size_t j = 0; j < medicion.size(); ++j) {
        const double m = medicion[j];
        mayor = std::max(mayor, despues > antes ? m - despues : despues - m);
        if (std::fabs(m - despues) > banda) fuera = true, ultima_fuera = j;
    }
    const double asentamiento = !fuera ? 0.0
                                : ultima_fuera + 1 == medicion.size()
                                    ? std::numeric_limits<double>::infinity()
                                    : double(ultima_fuera + 1);
    return {mayor / std::fabs(despues - antes) * 100, asentamiento};
}

// El esclavo en automático mide su escalón sobre el caudal verdadero (el del
// registro, sin el ruido del medidor; ±2 % de 0 a 0,5 l/s); en cascada su consigna la mueve el maestro en cada tic y eso no
// es un cambio: lo medido queda. El maestro está en automático cuando el
// esclavo está en cascada, y mide el pH verdadero tal cual (±5 % de 0 a 14).
TEST_F(Indicadores_de_ph, RespuestaDelEsclavoYDelMaestro) {
    ventana.campo("Ganancia_control_esclavo").fijar_texto("1");
    ventana.campo("TI_control_esclavo").fijar_texto("0.05");
    ventana.opcion("Opcion_automatico_esclavo").seleccionar();
    tic(60);
    // En manual el maestro sigue al analizador: ningún cambio todavía.
    EXPECT_TRUE(std::isnan(valores()["Sobreimpulso_pH"]));
    EXPECT_TRUE(std::isnan(valores()["Sobreimpulso_flujo"]));

    const double antes_flujo = numero("SP_flujo_en_esclavo");
    ventana.campo("SP_flujo_en_esclavo").fijar_texto("0.2");
    caudales.clear();
    tic(300);
    const Respuesta_calculada esclavo = Calcular(caudales, antes_flujo, 0.2, 2.0 * 0.5 / 100);
    auto v = valores();
    EXPECT_DOUBLE_EQ(v["Sobreimpulso_flujo"], esclavo.sobreimpulso);
    EXPECT_EQ(v["Tiempo_asentamiento_flujo"], esclavo.asentamiento);
    EXPECT_TRUE(std::isfinite(esclavo.asentamiento));
    EXPECT_GT(esclavo.asentamiento, 1.0);
    EXPECT_GT(esclavo.sobreimpulso, 0.0);

    ventana.opcion("Opcion_cascada_esclavo").seleccionar();
    tic(3);
    const double antes_ph = numero("SP_pH_efluente");
    ventana.campo("SP_pH_efluente").fijar_texto("8.5");
    ph.clear();
    tic(400);
    const Respuesta_calculada maestro = Calcular(ph, antes_ph, 8.5, 5.0 * 14 / 100);
    v = valores();
    EXPECT_DOUBLE_EQ(v["Sobreimpulso_pH"], maestro.sobreimpulso);
    EXPECT_EQ(v["Tiempo_asentamiento_pH"], maestro.asentamiento);
    EXPECT_GT(maestro.sobreimpulso, 0.0);
    // Lo del esclavo quedó como al pasar a cascada.
    EXPECT_EQ(v["Sobreimpulso_flujo"], esclavo.sobreimpulso);
    EXPECT_EQ(v["Tiempo_asentamiento_flujo"], esclavo.asentamiento);
}

}  // namespace
