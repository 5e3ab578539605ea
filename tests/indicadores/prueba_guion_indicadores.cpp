// La orden "indicadores" del guion: su salida, y que llevar los indicadores
// (y pedirlos a cada rato) no cambia ningún valor simulado: la misma corrida
// por el programa y por las ventanas solas, sin indicadores ni tendencia, da
// el mismo "mostrar", el mismo "estado" y los mismos dibujos.
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/guion/ejecutor.h"
#include "comun/aleatorio.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "nivel/ventana_nivel.h"
#include "ph/ventana_ph.h"
#include "tests/apoyo/correr_guion.h"
#include "tests/apoyo/texto.h"

namespace {

using prueba::Correr_guion;
using prueba::Lineas;

double Valor(const std::string& linea) {
    const std::size_t igual = linea.find('=');
    double x = -1;
    std::from_chars(linea.data() + igual + 1, linea.data() + linea.size(), x);
    return x;
}

// Corrida del banco a mano de la ventana de nivel (ver prueba_indicadores_nivel):
// sin azar, en manual la válvula sube de 0 a 50 y baja a 40.
constexpr std::string_view Sin_azar =
    "escribir Sigma_flujo \"0\"\n"
    "escribir Ruido_nivel \"0\"\n"
    "escribir Deriva_nivel \"0\"\n";

TEST(Orden_indicadores, UnaLineaPorIndicadorEnOrdenDeBytes) {
    const prueba::Corrida r = Correr_guion(std::string(Sin_azar) +
                                           "tic Timer2 20\n"
                                           "escribir OP_controlador \"40\"\n"
                                           "tic Timer2 5\n"
                                           "indicadores\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::vector<std::string> v = Lineas(r.salida);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], "Ventana_nivel.IAE=0");
    EXPECT_EQ(v[1], "Ventana_nivel.ISE=0");
    EXPECT_EQ(v[2], "Ventana_nivel.Inversiones_valvula=1");
    EXPECT_EQ(v[3].rfind("Ventana_nivel.Recorrido_valvula=", 0), 0u) << v[3];
    EXPECT_NEAR(Valor(v[3]), 60.0, 1e-12);
    // En manual no hay cambios de consigna: sin valor, como lo escribe %.17g.
    EXPECT_EQ(v[4], "Ventana_nivel.Sobreimpulso=nan");
    EXPECT_EQ(v[5], "Ventana_nivel.Tiempo_asentamiento=nan");
}

// Nivel quieto en 50 % con la consigna en 70: 20 % de error cada segundo.
// Con %.17g el valor sale entero; RESET vuelve a 0.
TEST(Orden_indicadores, IntegralesPorElProgramaYReset) {
    const prueba::Corrida r = Correr_guion(std::string(Sin_azar) +
                                           "escribir Flujo_entrada_promedio \"0\"\n"
                                           "escribir OP_controlador \"0\"\n"
                                           "escribir Ganancia \"0\"\n"
                                           "escribir Setpoint \"70\"\n"
                                           "clic Opcion_auto\n"
                                           "esperar 1200\n"  // diez tics de Timer2 (120 ms)
                                           "indicadores\n"
                                           "clic RESET\n"
                                           "indicadores\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const std::vector<std::string> v = Lineas(r.salida);
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0], "Ventana_nivel.IAE=200");
    EXPECT_EQ(v[1], "Ventana_nivel.ISE=4000");
    // La consigna pasó de 50 (al activarse) a 70 con el nivel quieto en 50:
    // nunca llega, y nunca entra en la banda de ±5 %.
    EXPECT_EQ(v[4], "Ventana_nivel.Sobreimpulso=0");
    EXPECT_EQ(v[5], "Ventana_nivel.Tiempo_asentamiento=inf");
    EXPECT_EQ(v[6], "Ventana_nivel.IAE=0");
    EXPECT_EQ(v[7], "Ventana_nivel.ISE=0");
    EXPECT_EQ(v[10], "Ventana_nivel.Sobreimpulso=nan");
}

TEST(Orden_indicadores, LaDeLaVentanaActivaYSinArgumentos) {
    const prueba::Corrida r = Correr_guion("ventana ph\nindicadores\nindicadores de_mas\n");
    EXPECT_EQ(r.codigo, 2);
    const std::vector<std::string> v = Lineas(r.salida);
    ASSERT_EQ(v.size(), 10u);
    const char* nombres[] = {"IAE_flujo",         "IAE_pH",
                             "ISE_flujo",         "ISE_pH",
                             "Inversiones_valvula", "Recorrido_valvula",
                             "Sobreimpulso_flujo", "Sobreimpulso_pH",
                             "Tiempo_asentamiento_flujo", "Tiempo_asentamiento_pH"};
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i], "Ventana_pH." + std::string(nombres[i]) + (i < 6 ? "=0" : "=nan"));
    EXPECT_EQ(r.errores.rfind("guion:3: ", 0), 0u) << r.errores;
}

// Las dos ventanas solas, cargadas y activadas como en el programa, sin
// indicadores ni tendencia: los tics corren sus manejadores y nada más.
class Ventanas_solas : public app::Anfitrion_guion {
public:
    Ventanas_solas() : nivel_(reloj_, generador_, &registro_) { activar("nivel"); }
    bool activar(std::string_view nombre) override {
        comun::Ventana* v = nullptr;
        if (nombre == "nivel") {
            v = &nivel_;
        } else if (nombre == "ph") {
            if (!ph_) ph_ = std::make_unique<ph::Ventana_pH>(reloj_, generador_, &registro_);
            v = ph_.get();
        } else {
            return false;
        }
        if (activa_ != v) {
            activa_ = v;
            v->Activar();
        }
        return true;
    }
    comun::Ventana& activa() override { return *activa_; }
    comun::Reloj& reloj() override { return reloj_; }
    comun::Registro_dibujos& registro_dibujos() override { return registro_; }

private:
    comun::Generador generador_;
    comun::Reloj reloj_;
    comun::Registro_dibujos registro_;
    nivel::Ventana_nivel nivel_;
    std::unique_ptr<ph::Ventana_pH> ph_;
    comun::Ventana* activa_ = nullptr;
};

// Corrida con ruido, las dos ventanas, cambios de modo y de sintonía, RESET,
// Cls, tics a mano y eco de dibujos. Cada "@" es un lugar donde la corrida
// con indicadores los pide.
constexpr std::string_view Corrida =
    "escribir Ganancia \"0.5\"\n"
    "clic Opcion_auto\n"
    "esperar 30000\n@"
    "mostrar\nestado\n"
    "clic RESET\n@"
    "escribir Setpoint \"60\"\n"
    "esperar 12000\n@"
    "estado\n"
    "ventana ph\n@"
    "clic Opcion_cascada_esclavo\n"
    "clic Command1\n"
    "esperar 60000\n@"
    "mostrar\nestado\n"
    "clic Command3\n@"
    "escribir Ganancia_control_maestro \"0.3\"\n"
    "esperar 5000\n@"
    "clic Command4\n"
    "tic Timer1 4\n@"
    "estado\n"
    "ventana nivel\n@"
    "esperar 6000\n"
    "tic Timer2 3\n@"
    "mostrar\nestado\n"
    "escribir Tiempo_simulacion \"50\"\n"
    "clic RUN\n"
    "dibujos si\n"
    "esperar 1000\n@"
    "dibujos no\n"
    "ventana ph\n"
    "esperar 3000\n@"
    "mostrar\nestado\n";

std::string Sustituir(std::string_view guion, std::string_view por) {
    std::string s;
    for (char c : guion) {
        if (c == '@') s += por;
        else s += c;
    }
    return s;
}

TEST(Indicadores_sin_efecto, LaMismaCorridaConYSinIndicadores) {
    const prueba::Corrida con = Correr_guion(Sustituir(Corrida, "indicadores\n"));
    ASSERT_EQ(con.codigo, 0) << con.errores;

    Ventanas_solas solas;
    std::ostringstream salida, errores;
    ASSERT_EQ(app::Ejecutar_lineas(Sustituir(Corrida, ""), solas, salida, errores), 0)
        << errores.str();

    // Se quitan de la corrida con indicadores las líneas de "indicadores", que
    // ningún control ni número del registro comparte.
    const std::set<std::string> nombres = {"IAE",
                                           "ISE",
                                           "IAE_pH",
                                           "ISE_pH",
                                           "IAE_flujo",
                                           "ISE_flujo",
                                           "Recorrido_valvula",
                                           "Inversiones_valvula",
                                           "Sobreimpulso",
                                           "Tiempo_asentamiento",
                                           "Sobreimpulso_pH",
                                           "Tiempo_asentamiento_pH",
                                           "Sobreimpulso_flujo",
                                           "Tiempo_asentamiento_flujo"};
    std::vector<std::string> sin_indicadores;
    int quitadas = 0;
    for (const std::string& l : Lineas(con.salida)) {
        const std::size_t punto = l.find('.'), igual = l.find('=');
        if (punto != std::string::npos && igual != std::string::npos &&
            nombres.count(l.substr(punto + 1, igual - punto - 1)) != 0) {
            ++quitadas;
            continue;
        }
        sin_indicadores.push_back(l);
    }
    EXPECT_GT(quitadas, 0);
    const std::vector<std::string> esperado = Lineas(salida.str());
    // Listados y dibujos de verdad.
    ASSERT_GT(esperado.size(), 500u);
    EXPECT_NE(salida.str().find("\nGrafico PSet "), std::string::npos);
    EXPECT_EQ(sin_indicadores, esperado);
}

// Un anfitrión sin indicadores: la orden no imprime nada.
TEST(Orden_indicadores, AnfitrionSinIndicadores) {
    Ventanas_solas solas;
    std::ostringstream salida, errores;
    EXPECT_EQ(app::Ejecutar_lineas("indicadores\n", solas, salida, errores), 0);
    EXPECT_EQ(salida.str(), "");
}

}  // namespace
