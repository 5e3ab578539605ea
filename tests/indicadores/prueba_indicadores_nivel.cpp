// Indicadores del lazo de nivel en corridas cortas sin azar (caudal constante,
// transmisor sin ruido ni deriva), con los valores esperados sacados a mano de
// la física del tanque y de la válvula.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "app/nucleo/indicadores/lazo.h"
#include "comun/aleatorio.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "nivel/descriptor_nivel.h"
#include "nivel/ventana_nivel.h"

namespace {

class Indicadores_de_nivel : public ::testing::Test {
protected:
    // Como el programa: los indicadores nacen con la ventana, antes de su
    // Activate, y cada Activate empieza con ellos una corrida.
    Indicadores_de_nivel()
        : indicadores(std::make_unique<app::Indicadores_lazo>(nivel::Descriptor_nivel, ventana)) {
        activar();
    }
    void activar() {
        ventana.Activar();
        indicadores->tras_activar();
    }
    void sin_azar() {
        escribir("Sigma_flujo", "0");
        escribir("Ruido_nivel", "0");
        escribir("Deriva_nivel", "0");
    }
    void SetUp() override { sin_azar(); }

    void escribir(const char* campo, const char* texto) { ventana.campo(campo).fijar_texto(texto); }
    // Tics de proceso (Timer2), cada uno seguido de su muestra.
    void tic(int veces = 1) {
        for (int i = 0; i < veces; ++i) {
            ventana.temporizador("Timer2").al_vencer();
            indicadores->tras_tic_proceso();
        }
    }
    std::map<std::string, double> valores() const {
        std::map<std::string, double> m;
        for (const app::Valor_indicador& v : indicadores->valores()) m[std::string(v.nombre)] = v.valor;
        return m;
    }

    comun::Reloj reloj;
    comun::Generador generador;
    comun::Registro_dibujos registro;
    nivel::Ventana_nivel ventana{reloj, generador, &registro};
    std::unique_ptr<app::Indicadores_lazo> indicadores;
};

// Sin muestras las sumas valen 0; sin cambio de consigna, el sobreimpulso y
// el asentamiento no tienen valor.
bool Vacio(const std::string& nombre, double valor) {
    const bool de_respuesta = nombre.find("Sobreimpulso") == 0 || nombre.find("Tiempo_asentamiento") == 0;
    return de_respuesta ? std::isnan(valor) : valor == 0.0;
}

TEST_F(Indicadores_de_nivel, NombresYOrdenDelPanel) {
    std::string nombres;
    for (const app::Valor_indicador& v : indicadores->valores()) {
        nombres += std::string(v.nombre) + ' ';
        EXPECT_FALSE(v.descripcion.empty());
        EXPECT_TRUE(Vacio(std::string(v.nombre), v.valor)) << v.nombre;
    }
    EXPECT_EQ(nombres,
              "IAE ISE Recorrido_valvula Inversiones_valvula Sobreimpulso Tiempo_asentamiento ");
}

// Manual, OP 50, banda muerta 1 %, carrera de 30 s (3.333 % por tic), válvula
// en 0: el primer tic sube un paso y la banda muerta la deja 1 % detrás
// (2.333); luego un paso por tic hasta que en el tic 15 llega a 50. Con OP 40
// baja: 46.667 + 1 de banda = 47.667, luego 44.333 y 40. Recorrido 50 + 10,
// una inversión. En manual la consigna copia la medición: error 0.
TEST_F(Indicadores_de_nivel, ValvulaEnManualSubeYBaja) {
    tic(20);
    EXPECT_EQ(ventana.campo("Posicion_real_valvula").texto(), "50");
    EXPECT_NEAR(valores()["Recorrido_valvula"], 50.0, 1e-12);
    EXPECT_EQ(valores()["Inversiones_valvula"], 0.0);

    escribir("OP_controlador", "40");
    tic();
    EXPECT_EQ(ventana.campo("Posicion_real_valvula").texto(), "47.6666666666667");
    tic(5);
    EXPECT_EQ(ventana.campo("Posicion_real_valvula").texto(), "40");
    auto v = valores();
    EXPECT_NEAR(v["Recorrido_valvula"], 60.0, 1e-12);
    EXPECT_EQ(v["Inversiones_valvula"], 1.0);
    EXPECT_EQ(v["IAE"], 0.0);
    EXPECT_EQ(v["ISE"], 0.0);
}

// Automático con ganancia 0, sin caudal de entrada y la válvula cerrada: el
// nivel se queda en la mitad (PV = 50 % exacto) y la salida en 0, así que el
// error es la consigna menos 50 en cada tic de 1 s.
class Nivel_quieto : public Indicadores_de_nivel {
protected:
    Nivel_quieto() {
        escribir("Flujo_entrada_promedio", "0");
        escribir("OP_controlador", "0");
        escribir("Ganancia", "0");
        ventana.opcion("Opcion_auto").seleccionar();
    }
};

TEST_F(Nivel_quieto, IntegralesDelErrorConConsignaFija) {
    escribir("Setpoint", "70");
    tic(10);
    EXPECT_EQ(ventana.campo("PV_controlador").texto(), "50");
    auto v = valores();
    EXPECT_EQ(v["IAE"], 10 * 20.0);
    EXPECT_EQ(v["ISE"], 10 * 400.0);
    // Un error negativo suma igual a la absoluta y a la cuadrática.
    escribir("Setpoint", "45");
    tic(5);
    v = valores();
    EXPECT_EQ(v["IAE"], 200.0 + 5 * 5.0);
    EXPECT_EQ(v["ISE"], 4000.0 + 5 * 25.0);
    EXPECT_EQ(v["Recorrido_valvula"], 0.0);
    EXPECT_EQ(v["Inversiones_valvula"], 0.0);
}

TEST_F(Nivel_quieto, ResetYActivacionEmpiezanOtraCorrida) {
    escribir("Setpoint", "70");
    tic(4);
    EXPECT_EQ(valores()["IAE"], 80.0);
    // RESET borra el gráfico: desde ya los indicadores muestran 0, y cuentan
    // de nuevo desde el tic siguiente.
    ventana.boton("RESET").pulsar();
    for (const auto& [nombre, valor] : valores()) EXPECT_TRUE(Vacio(nombre, valor)) << nombre;
    tic(3);
    EXPECT_EQ(valores()["IAE"], 60.0);
    EXPECT_EQ(valores()["ISE"], 1200.0);
    // Una nueva activación (volver de la otra ventana) hace lo mismo.
    activar();
    EXPECT_EQ(valores()["IAE"], 0.0);
    tic();
    EXPECT_EQ(valores()["IAE"], 20.0);
}

// Tras RESET la válvula se mide desde su última posición, y su primer
// movimiento no es una inversión aunque vaya al revés que antes.
TEST_F(Indicadores_de_nivel, ResetConservaLaReferenciaDeLaValvula) {
    tic(20);  // sube de 0 a 50
    escribir("OP_controlador", "40");
    ventana.boton("RESET").pulsar();
    tic(5);  // baja de 50 a 40
    EXPECT_NEAR(valores()["Recorrido_valvula"], 10.0, 1e-12);
    EXPECT_EQ(valores()["Inversiones_valvula"], 0.0);
}

// La respuesta a un escalón de consigna en automático, sin azar, contra un
// cálculo aparte sobre el nivel verdadero que la prueba lee tras cada tic
// (Nivel_real en % de la altura, no el transmisor): el promedio centrado de
// 21 muestras desde el cambio (las que haya en los bordes) y la banda de ±5 %
// de la altura (la mitad del cambio, 7,5, es más ancha).
TEST_F(Indicadores_de_nivel, EscalonDeConsignaIgualAlCalculoAparte) {
    escribir("Ganancia", "0.2");
    escribir("Tiempo_integral", "0.2");
    tic(2);  // en manual: el bias toma la salida
    ventana.opcion("Opcion_auto").seleccionar();
    tic(2);
    // El paso a automático toma sin salto la consigna que seguía a la medición.
    EXPECT_TRUE(std::isnan(valores()["Sobreimpulso"]));
    escribir("Setpoint", "50");
    tic(120);
    escribir("Setpoint", "65");
    std::vector<double> nivel;
    for (int i = 0; i < 200; ++i) {
        tic();
        nivel.push_back(100.0 * (ventana.estado().Nivel_real /
                                 ventana.campo("Altura_tanque").numero()));
    }
    double mayor = 0;
    std::size_t asentado = 0;
    for (std::size_t j = 0; j < nivel.size(); ++j) {
        const std::size_t desde = j >= 10 ? j - 10 : 0;
        const std::size_t hasta = std::min(nivel.size(), j + 11);
        double suma = 0;
        for (std::size_t k = desde; k < hasta; ++k) suma += nivel[k];
        const double promedio = suma / double(hasta - desde);
        mayor = std::max(mayor, promedio - 65);
        if (std::fabs(promedio - 65) > 5) asentado = j + 1;
    }
    const double cambio = 65 - 50;
    auto v = valores();
    EXPECT_DOUBLE_EQ(v["Sobreimpulso"], mayor / cambio * 100);
    EXPECT_EQ(v["Tiempo_asentamiento"], double(asentado));
    // Que la corrida ejercite las dos cosas: se pasa y tarda en entrar.
    EXPECT_GT(mayor, 0.0);
    EXPECT_GT(asentado, 5u);
    EXPECT_LT(asentado, 150u);
}

}  // namespace
