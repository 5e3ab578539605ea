// Indicadores de la cascada de pH: en una corrida en cascada se comparan con
// un cálculo aparte, hecho en la prueba con los valores que cada tic de
// proceso dejó en los campos y en el registro; y se comprueba qué borra Cls.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/nucleo/indicadores_lazo.h"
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
    std::vector<double> errores_ph, errores_flujo, posiciones;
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
    EXPECT_EQ(nombres, "IAE_pH ISE_pH IAE_flujo ISE_flujo Recorrido_valvula Inversiones_valvula ");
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
    for (const auto& [nombre, valor] : valores()) EXPECT_EQ(valor, 0.0) << nombre;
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

}  // namespace
