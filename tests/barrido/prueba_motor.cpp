// El motor de barridos: cada variante da lo mismo que su guion corrido solo,
// en el mismo lugar con cualquier cantidad de hilos; el avance llega a todas
// y cancelar para también una variante larga a media línea.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/guion/guion.h"
#include "tests/apoyo/carpeta_temporal.h"

namespace {

// Las líneas de una salida sin el eco de dibujos (sus líneas no llevan '=').
std::string Sin_dibujos(const std::string& salida) {
    std::istringstream lineas(salida);
    std::string linea, valores;
    while (std::getline(lineas, linea))
        if (linea.find('=') != std::string::npos) valores += linea + "\n";
    return valores;
}

// Lo que "simulador --guion" imprime sin el eco de dibujos, y el código.
std::string Valores_de_corrida(const std::string& guion, int& codigo, std::string& errores) {
    std::ostringstream salida, err;
    codigo = app::Ejecutar_guion(guion, salida, err);
    errores = err.str();
    return Sin_dibujos(salida.str());
}

std::string Unidas(const app::Resultado_variante& r) {
    std::string texto;
    for (const app::Valor_impreso& v : r.valores) texto += v.nombre + "=" + v.valor + "\n";
    return texto;
}

// Variantes distintas de las dos ventanas, con eco de dibujos, textos con
// escapes, una línea mala a media corrida y la misma impresión repetida.
std::vector<std::string> Guiones() {
    std::vector<std::string> g;
    for (const char* ganancia : {"0.3", "1", "2.5"}) {
        g.push_back(std::string("escribir Ganancia \"") + ganancia +
                    "\"\nclic Opcion_auto\nescribir Setpoint \"60\"\nesperar 6000\nindicadores\n"
                    "dibujos si\nesperar 240\ndibujos no\nestado\nescribir Text1 \"a\\\"b\\n,c\"\nmostrar\n");
    }
    g.push_back("ventana ph\nescribir Text2 \"1\"\nclic Command1\nclic Opcion_automatico_esclavo\n"
                "esperar 2000\nindicadores\nestado\nesperar 10\nestado\n");
    g.push_back("escribir Ganancia \"2\"\nesperar 1200\nmostrar\nescribir Nada \"1\"\nmostrar\n");
    g.push_back("");
    return g;
}

TEST(Motor_barrido, CadaVarianteEsSuGuionCorridoSoloConCualquierCantidadDeHilos) {
    const std::vector<std::string> g = Guiones();
    std::vector<std::string> esperados(g.size()), errores(g.size());
    std::vector<int> codigos(g.size());
    for (std::size_t i = 0; i < g.size(); ++i) esperados[i] = Valores_de_corrida(g[i], codigos[i], errores[i]);
    ASSERT_EQ(codigos[4], 2);  // la variante con la línea mala

    for (unsigned hilos : {1u, 3u, 8u}) {
        SCOPED_TRACE(hilos);
        app::Opciones_barrido opciones;
        opciones.hilos = hilos;
        const app::Resultados_barrido r = app::Correr_barrido(g, opciones);
        ASSERT_EQ(r.variantes.size(), g.size());
        EXPECT_FALSE(r.cancelado);
        for (std::size_t i = 0; i < g.size(); ++i) {
            EXPECT_TRUE(r.variantes[i].corrida);
            EXPECT_EQ(Unidas(r.variantes[i]), esperados[i]) << "variante " << i;
            EXPECT_EQ(r.variantes[i].codigo, codigos[i]);
            EXPECT_EQ(r.variantes[i].errores, errores[i]);
        }
    }
}

// Las corridas doradas, como variantes: los mismos valores, byte a byte.
TEST(Motor_barrido, CadaCorridaDoradaDaSusValoresEsperados) {
    std::size_t casos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(CASOS_GUION)) {
        const std::filesystem::path ruta = entrada.path();
        if (ruta.extension() != ".guion" || ruta.stem().string().rfind("ref_", 0) != 0) continue;
        std::filesystem::path esperado = ruta;
        esperado.replace_extension(".esperado");
        const std::atomic<bool> nunca{false};
        const app::Resultado_variante r = app::Correr_variante(prueba::Leer_archivo(ruta.string()), nunca);
        EXPECT_TRUE(r.corrida);
        EXPECT_EQ(r.codigo, 0) << ruta;
        EXPECT_EQ(Unidas(r), Sin_dibujos(prueba::Leer_archivo(esperado.string()))) << ruta;
        ++casos;
    }
    EXPECT_GT(casos, 10u);
}

// Como la interfaz: una corrida viva en este hilo mientras un barrido corre
// en otro. La corrida viva da su salida dorada entera, eco de dibujos
// incluido: el barrido no comparte nada con ella.
TEST(Motor_barrido, UnaCorridaQueSigueMientrasCorreUnBarridoNoCambia) {
    const std::string caso = std::string(CASOS_GUION) + "/ref_ph_dibujos";
    const std::string guion = prueba::Leer_archivo(caso + ".guion");
    std::vector<std::string> variantes;
    for (const char* k : {"0.05", "0.2", "0.4", "0.8", "1.6", "3.2"})
        variantes.push_back("ventana ph\nescribir Text2 \"1\"\nescribir Ganancia_control_maestro \"" +
                            std::string(k) + "\"\nclic Command1\ndibujos si\nesperar 3000\nestado\n");
    app::Opciones_barrido opciones;
    opciones.hilos = 3;
    app::Resultados_barrido barrido;
    std::thread fondo([&] { barrido = app::Correr_barrido(variantes, opciones); });
    std::ostringstream salida, errores;
    const int codigo = app::Ejecutar_guion(guion, salida, errores);
    fondo.join();
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(salida.str(), prueba::Leer_archivo(caso + ".esperado"));
    EXPECT_FALSE(barrido.cancelado);
}

TEST(Motor_barrido, ElAvanceLlegaATodasEnOrdenCreciente) {
    const std::vector<std::string> g(10, "esperar 1200\nestado\n");
    app::Avance_barrido avance;
    app::Opciones_barrido opciones;
    opciones.hilos = 4;
    opciones.avance = &avance;
    std::vector<std::size_t> vistas;
    opciones.vigilar = [&](std::size_t hechas, std::size_t total) {
        EXPECT_EQ(total, 10u);
        vistas.push_back(hechas);
    };
    app::Correr_barrido(g, opciones);
    EXPECT_EQ(avance.hechas.load(), 10u);
    ASSERT_FALSE(vistas.empty());
    EXPECT_EQ(vistas.back(), 10u);
    for (std::size_t i = 1; i < vistas.size(); ++i) EXPECT_LE(vistas[i - 1], vistas[i]);
}

TEST(Motor_barrido, CancelarAntesNoCorreNinguna) {
    app::Avance_barrido avance;
    avance.cancelar = true;
    app::Opciones_barrido opciones;
    opciones.avance = &avance;
    const app::Resultados_barrido r = app::Correr_barrido(std::vector<std::string>(5, "mostrar\n"), opciones);
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(avance.hechas.load(), 0u);
    for (const app::Resultado_variante& v : r.variantes) EXPECT_FALSE(v.corrida);
}

// Cada variante es una sola línea que tardaría horas: cancelar tiene que
// pararla por dentro (la prueba tiene un tope de tiempo en CTest).
TEST(Motor_barrido, CancelarParaUnaLineaLargaPorDentro) {
    for (const char* linea : {"tic Timer2 9223372036854775807\n",
                              "escribir Limite_tiempo \"1E15\"\nclic RESET\nesperar 9223372036854775807\n"}) {
        SCOPED_TRACE(linea);
        app::Avance_barrido avance;
        app::Opciones_barrido opciones;
        opciones.hilos = 2;
        opciones.avance = &avance;
        app::Resultados_barrido r;
        std::thread barrido([&] { r = app::Correr_barrido(std::vector<std::string>(3, linea), opciones); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        avance.cancelar = true;
        barrido.join();
        EXPECT_TRUE(r.cancelado);
        for (const app::Resultado_variante& v : r.variantes) EXPECT_FALSE(v.corrida);
    }
}

}  // namespace
