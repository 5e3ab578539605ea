// El vigilante mismo: reconoce los textos de número, y atrapa cada clase de
// basura que debe atrapar (texto sin número, manejador lento, dibujo sin
// coordenadas, figura fuera de su alto) sin dar por malo lo que no lo es.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include "app/nucleo/programa/programa.h"
#include "comun/controles.h"
#include "comun/numeros.h"
#include "nivel/descriptor_nivel.h"
#include "tests/estres/texto_de_numero.h"
#include "tests/estres/vigilante.h"

namespace estres {
namespace {

TEST(Texto_de_numero, AceptaLaSalidaDePrintf15G) {
    // Referencia independiente: printf("%.15G") de la biblioteca de C, sobre
    // valores escogidos y sobre patrones de bits al azar.
    std::vector<double> valores = {0.165, 50, -0.5, 1.0 / 3, 5 / 0.18, 0.1 + 0.2, 123456789012345.0,
                                   1e15, 1.5e15, 1e-5, 0.0001, 0.00012345, 1e-4 * 0.99, DBL_MAX,
                                   -DBL_MAX, DBL_MIN, 4.9e-324, 1e300, -1e-300, 99999.5, 1e14};
    std::mt19937_64 azar(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = azar();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x) && x != 0.0) valores.push_back(x);
    }
    for (double x : valores) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "%.15G", x);
        EXPECT_TRUE(Es_texto_de_numero(texto)) << texto;
        EXPECT_TRUE(Es_texto_de_numero(comun::Texto_numero(x))) << texto;
    }
}

TEST(Texto_de_numero, RechazaLoQueNingunNumeroEscribe) {
    for (const char* t : {"", " ", "-", "nan", "NAN", "inf", "INF", "-INF", "-0", "0.0", "00", "0.50",
                          " 1.00", "1.00", "1.", ".5", "+1", "1,5", "1e5", "1E5", "1E+5", "1E-5",
                          "1E+005", "0.00001", "1234567890123456", "1.23456789012345E+16x",
                          "1.234567890123456E+20", "1E+309", "1E-325", "1.0E+20", "10E+20", "1E+14",
                          "0.000012", "abc", "50 "})
        EXPECT_FALSE(Es_texto_de_numero(t)) << '"' << t << '"';
}

// Un programa con el vigilante puesto y un botón de Ventana_nivel cuyo
// manejador hace lo que cada prueba necesita (se fija antes del vigilante,
// que lo envuelve).
class Vigilante_con_boton : public testing::Test {
protected:
    comun::Ventana& nivel() { return *programa.ventana(nivel::Descriptor_nivel); }

    // Filas de la tabla de la clase dada.
    std::vector<std::size_t> filas(comun::Clase_control clase) {
        std::vector<std::size_t> r;
        for (std::size_t i = 0; i < nivel().tabla().size(); ++i)
            if (nivel().tabla()[i].clase == clase) r.push_back(i);
        return r;
    }
    comun::Campo& campo(std::size_t k) {
        return static_cast<comun::Campo&>(nivel().control(filas(comun::Clase_control::Campo).at(k)));
    }
    comun::Boton& boton() {
        return static_cast<comun::Boton&>(nivel().control(filas(comun::Clase_control::Boton).at(0)));
    }

    // Pone el manejador, crea el vigilante y pulsa el botón.
    const std::string& pulsar_con(std::function<void()> manejador,
                                  std::chrono::nanoseconds limite = std::chrono::seconds(1)) {
        boton().al_pulsar = std::move(manejador);
        vigilante.reset();  // el anterior suelta el programa antes de que llegue el nuevo
        vigilante = std::make_unique<Vigilante>(programa, limite);
        preparar();
        boton().pulsar();
        return vigilante->problema();
    }
    std::function<void()> preparar = [] {};

    app::Programa programa;
    std::unique_ptr<Vigilante> vigilante;
};

TEST_F(Vigilante_con_boton, UnTextoSinNumeroEscritoPorUnManejadorEsBasura) {
    const std::string& p = pulsar_con([&] { campo(0).fijar_texto("nan"); });
    EXPECT_NE(p.find(std::string(campo(0).nombre())), std::string::npos) << p;
    EXPECT_NE(p.find("\"nan\""), std::string::npos) << p;
}

TEST_F(Vigilante_con_boton, UnNumeroEscritoConTextoNumeroNoEsBasura) {
    EXPECT_EQ(pulsar_con([&] {
                  campo(0).escribir(1.0 / 3);
                  campo(1).escribir(-1e300);
              }),
              "");
}

TEST_F(Vigilante_con_boton, LaCopiaDeUnTextoTecleadoNoEsBasura) {
    preparar = [&] {
        campo(0).fijar_texto("abc");
        vigilante->tecleado(nivel::Descriptor_nivel, filas(comun::Clase_control::Campo).at(0));
    };
    EXPECT_EQ(pulsar_con([&] { campo(1).fijar_texto(campo(0).texto()); }), "");
}

TEST_F(Vigilante_con_boton, UnTextoInventadoQueNingunCampoTeniaEsBasura) {
    // "abc" no estaba en ningún campo antes del clic: no es una copia.
    EXPECT_NE(pulsar_con([&] { campo(1).fijar_texto("abc"); }), "");
}

TEST_F(Vigilante_con_boton, UnManejadorQueNoVuelveATiempoSeAnota) {
    // Trabaja 20 ms de procesador (dormir no cuenta: la cota es de procesador).
    const auto trabajar = [] {
        const std::chrono::nanoseconds desde = Vigilante::Procesador_del_hilo();
        while (Vigilante::Procesador_del_hilo() - desde < std::chrono::milliseconds(20)) {
        }
    };
    const std::string& p = pulsar_con(trabajar, std::chrono::milliseconds(1));
    EXPECT_NE(p.find("tardó"), std::string::npos) << p;
}

TEST_F(Vigilante_con_boton, UnaFiguraFueraDeSuAltoSeAnota) {
    for (double alto : {-1.0, 1e9}) {
        const std::size_t fila = filas(comun::Clase_control::Figura).at(0);
        auto& figura = static_cast<comun::Figura&>(nivel().control(fila));
        EXPECT_NE(pulsar_con([&] { figura.fijar_alto(alto); }), "") << alto;
        figura.fijar_alto(0.0);
    }
}

TEST_F(Vigilante_con_boton, UnaLineaDeDibujoSinCoordenadasSeAnota) {
    vigilante = std::make_unique<Vigilante>(programa);
    vigilante->fijar_eco(true);
    const comun::Registro_dibujos& registro = programa.registro_dibujos();
    registro.anotar("Grafico PSet 1.5 -3 255");
    registro.anotar("Grafico_senal_tiempo Line 0 1e+38 -3.40282347e+38 7 0");
    registro.anotar("Sombra Height 1222.5");
    registro.anotar("Grafico Cls");
    EXPECT_EQ(vigilante->problema(), "");
    for (const char* linea : {"Grafico PSet nan 3 0", "Grafico PSet 1 inf 0", "Grafico Line 1 2 3 -inf 0",
                              "Sombra Height 1e39", "Grafico PSet 1 2", "Grafico PSet 1 2 16777216"}) {
        vigilante.reset();
        vigilante = std::make_unique<Vigilante>(programa);
        vigilante->fijar_eco(true);
        registro.anotar(linea);
        EXPECT_NE(vigilante->problema(), "") << linea;
    }
}

TEST_F(Vigilante_con_boton, LosManejadoresDeLaVentanaSiguenCorriendoSinElVigilante) {
    int pulsado = 0;
    pulsar_con([&] { ++pulsado; });
    vigilante.reset();
    boton().pulsar();
    EXPECT_EQ(pulsado, 2);
}

}  // namespace
}  // namespace estres
