// Las prácticas de ejemplo: dónde las encuentra el programa, sus títulos, que
// cada una es una práctica válida y que enseña lo que dice su comentario
// (cada afirmación que se pueda medir, medida con el guion sin pantalla).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/nucleo/guion/guion.h"
#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/practicas/ejemplos.h"
#include "app/nucleo/programa/programa.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/texto.h"

namespace {

namespace fs = std::filesystem;
using prueba::Carpeta_temporal;

const fs::path Fuentes = PRACTICAS_FUENTES;

TEST(Practicas_ejemplo, SeBuscanJuntoAlProgramaOEnSuCarpetaInstalada) {
    Carpeta_temporal t;
    const fs::path raiz = t.ruta();
    const fs::path bin = raiz / "prefijo" / "bin";
    fs::create_directories(bin);
    EXPECT_TRUE(app::Carpeta_practicas_ejemplo(bin).empty());
    // Instalado: el mismo camino relativo de bin/ a la carpeta de datos.
    const fs::path instalada = (bin / PRACTICAS_DESDE_BIN).lexically_normal();
    fs::create_directories(instalada);
    EXPECT_EQ(app::Carpeta_practicas_ejemplo(bin), instalada);
    // En el árbol de construcción, la de al lado gana.
    fs::create_directories(bin / "practicas");
    EXPECT_EQ(app::Carpeta_practicas_ejemplo(bin), bin / "practicas");
}

TEST(Practicas_ejemplo, SusTitulosSonLaPrimeraLineaDeComentario) {
    Carpeta_temporal t;
    prueba::Escribir_archivo(t / "b.guion", "#   Con blancos   \r\nventana nivel\n");
    prueba::Escribir_archivo(t / "a.guion", "ventana nivel\n# tarde\n");
    prueba::Escribir_archivo(t / "c.txt", "# no es una práctica\n");
    const std::vector<app::Practica_ejemplo> p = app::Practicas_en(t.ruta());
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].titulo, "a");  // sin comentario al principio, el nombre
    EXPECT_EQ(p[1].titulo, "Con blancos");
    EXPECT_TRUE(app::Practicas_en(t / "no_existe").empty());

    std::vector<std::string> titulos;
    for (const app::Practica_ejemplo& e : app::Practicas_en(Fuentes)) titulos.push_back(e.titulo);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Sintonía del lazo de nivel", "La cascada de pH",
                                                 "Stiction y banda muerta de la válvula"}));
}

// Cada una se abre sin error sobre el programa y dice qué hacer y qué mirar.
TEST(Practicas_ejemplo, CadaUnaEsUnaPracticaValidaConSuExplicacion) {
    for (const app::Practica_ejemplo& e : app::Practicas_en(Fuentes)) {
        SCOPED_TRACE(e.ruta.string());
        const std::string texto = prueba::Leer_archivo(e.ruta.string());
        EXPECT_NE(texto.find("# Qué hacer:"), std::string::npos);
        EXPECT_NE(texto.find("# Qué mirar:"), std::string::npos);
        app::Programa programa;
        app::Error_practica error;
        EXPECT_TRUE(app::Abrir_practica(programa, e.ruta.string(), error)) << error.texto();
    }
}

// --- Lo que enseña cada una ---------------------------------------------------

// La tendencia exportada al final de una corrida: columnas por nombre de cabecera.
struct Corrida {
    std::string salida;
    std::map<std::string, std::vector<double>> columnas;
    double indicador(const std::string& nombre) const {
        const std::size_t i = salida.find("." + nombre + "=");
        return i == std::string::npos ? -1.0 : std::stod(salida.substr(i + nombre.size() + 2));
    }
    // Promedio de la columna entre dos tiempos.
    double media(const std::string& columna, double desde, double hasta) const {
        const std::vector<double>& tiempo = columnas.at("Tiempo (s)");
        const std::vector<double>& v = columnas.at(columna);
        double suma = 0.0;
        int n = 0;
        for (std::size_t i = 0; i < tiempo.size(); ++i)
            if (tiempo[i] >= desde && tiempo[i] <= hasta) suma += v[i], ++n;
        return n == 0 ? 0.0 : suma / n;
    }
    // Menor y mayor valor de la columna entre dos tiempos.
    std::pair<double, double> rango(const std::string& columna, double desde, double hasta) const {
        const std::vector<double>& tiempo = columnas.at("Tiempo (s)");
        const std::vector<double>& v = columnas.at(columna);
        double menor = 1e300, mayor = -1e300;
        for (std::size_t i = 0; i < tiempo.size(); ++i) {
            if (tiempo[i] < desde || tiempo[i] > hasta) continue;
            menor = std::min(menor, v[i]);
            mayor = std::max(mayor, v[i]);
        }
        return {menor, mayor};
    }
};

// Todos los valores de la columna entre los dos tiempos quedan en (piso, techo).
void Esperar_entre(const Corrida& c, const std::string& columna, double desde, double hasta,
                   double piso, double techo) {
    const auto [menor, mayor] = c.rango(columna, desde, hasta);
    EXPECT_GT(menor, piso) << columna << " de " << desde << " a " << hasta << " s";
    EXPECT_LT(mayor, techo) << columna << " de " << desde << " a " << hasta << " s";
}

// La columna baja de abajo y sube de arriba entre los dos tiempos: oscila.
void Esperar_que_cruce(const Corrida& c, const std::string& columna, double desde, double hasta,
                       double abajo, double arriba) {
    const auto [menor, mayor] = c.rango(columna, desde, hasta);
    EXPECT_LT(menor, abajo) << columna << " de " << desde << " a " << hasta << " s";
    EXPECT_GT(mayor, arriba) << columna << " de " << desde << " a " << hasta << " s";
}

// Abre la práctica y sigue los pasos; al final exporta la tendencia.
Corrida Seguir(const std::string& practica, const std::string& pasos) {
    Carpeta_temporal t;
    const std::string csv = t / "tendencia.csv";
    std::ostringstream salida, errores;
    const std::string guion = prueba::Leer_archivo((Fuentes / practica).string()) + pasos +
                              "indicadores\nexportar \"" + csv + "\"\n";
    EXPECT_EQ(app::Ejecutar_guion(guion, salida, errores), 0) << errores.str();
    Corrida c;
    c.salida = salida.str();
    const std::vector<std::string> filas = prueba::Lineas(prueba::Leer_archivo(csv));
    if (filas.empty()) return c;
    const std::vector<std::string> cabecera = prueba::Celdas(filas[0]);
    for (std::size_t f = 1; f < filas.size(); ++f) {
        const std::vector<std::string> celdas = prueba::Celdas(filas[f]);
        for (std::size_t k = 0; k < cabecera.size() && k < celdas.size(); ++k)
            c.columnas[cabecera[k]].push_back(celdas[k].empty() ? 0.0 : std::stod(celdas[k]));
    }
    return c;
}

// Pasos 1 a 3: RUN hasta que la válvula llega a su lugar, RESET, RUN y, a
// los 60 s, Auto con SP 60. La corrida dura 600 s a 50 ms: 30 s del reloj
// virtual.
std::string Escalon_de_consigna(const std::string& sintonia) {
    return "clic RUN\nesperar 1500\nclic RESET\nclic RUN\nesperar 3000\nclic Opcion_auto\n"
           "escribir Setpoint \"60\"\n" + sintonia + "esperar 28100\n";
}

TEST(Practica_sintonia_nivel, EnManualQuietoYLaGananciaSeNotaEnLaIAE) {
    const Corrida base = Seguir("nivel_sintonia.guion", Escalon_de_consigna(""));
    ASSERT_FALSE(base.columnas.empty());
    // En Manual con OP 37.3 el nivel queda cerca del 50 %.
    Esperar_entre(base, "Nivel PV (%)", 20, 60, 45.0, 56.0);
    // Con la sintonía de la práctica llega a la consigna.
    Esperar_entre(base, "Nivel PV (%)", 300, 600, 56.0, 64.0);
    // Con Ganancia 0.1 tarda unos tres minutos; la de la práctica ya llegó.
    const Corrida lenta = Seguir("nivel_sintonia.guion", Escalon_de_consigna("escribir Ganancia \"0.1\"\n"));
    EXPECT_LT(lenta.media("Nivel PV (%)", 120, 180), 57.5);
    EXPECT_GT(lenta.media("Nivel PV (%)", 270, 600), 58.5);
    EXPECT_GT(base.media("Nivel PV (%)", 120, 180), 58.5);
    // Con 2 la IAE baja; con 5 y TI corto oscila y es varias veces mayor.
    const Corrida brusca = Seguir("nivel_sintonia.guion",
                                  Escalon_de_consigna("escribir Ganancia \"5\"\nescribir Tiempo_integral \"0.2\"\n"));
    EXPECT_GT(brusca.indicador("IAE"), 3.0 * base.indicador("IAE"));
    const Corrida buena = Seguir("nivel_sintonia.guion", Escalon_de_consigna("escribir Ganancia \"2\"\n"));
    EXPECT_LT(buena.indicador("IAE"), base.indicador("IAE"));
}

TEST(Practica_stiction, CiclaSolaYLaGananciaNoLaCura) {
    const std::string corrida = "clic RESET\nclic RUN\nesperar 18100\n";
    const Corrida con_stiction = Seguir("valvula_stiction_banda_muerta.guion", corrida);
    ASSERT_FALSE(con_stiction.columnas.empty());
    Esperar_que_cruce(con_stiction, "Nivel PV (%)", 300, 900, 48.5, 51.5);
    Esperar_entre(con_stiction, "Nivel PV (%)", 300, 900, 47.0, 53.0);
    const auto [minimo, maximo] = con_stiction.rango("Nivel PV (%)", 300, 900);
    // Sin stiction queda la banda muerta: menos de 1 %; sin las dos, quieto.
    const Corrida sin_stiction = Seguir("valvula_stiction_banda_muerta.guion",
                                        "clic RESET\nclic RUN\nesperar 9000\nescribir Stiction \"0.00\"\n"
                                        "esperar 9100\n");
    Esperar_entre(sin_stiction, "Nivel PV (%)", 600, 900, 49.0, 51.0);
    const Corrida ideal = Seguir("valvula_stiction_banda_muerta.guion",
                                 "clic RESET\nclic RUN\nesperar 9000\nescribir Stiction \"0.00\"\n"
                                 "escribir Banda_muerta \"0.00\"\nesperar 9100\n");
    const auto [ideal_min, ideal_max] = ideal.rango("Nivel PV (%)", 700, 900);
    EXPECT_LT(ideal_max - ideal_min, 0.2);
    // Con Ganancia 3 el ciclo se achica pero la válvula trabaja más del triple.
    const Corrida fuerte = Seguir("valvula_stiction_banda_muerta.guion",
                                  "escribir Ganancia \"3\"\n" + corrida);
    const auto [fuerte_min, fuerte_max] = fuerte.rango("Nivel PV (%)", 300, 900);
    EXPECT_LT(fuerte_max - fuerte_min, maximo - minimo);
    EXPECT_GT(fuerte.indicador("Inversiones_valvula"), 3.0 * con_stiction.indicador("Inversiones_valvula"));
    EXPECT_GT(fuerte.indicador("Recorrido_valvula"), 3.0 * con_stiction.indicador("Recorrido_valvula"));
}

TEST(Practica_cascada_ph, LaConsignaSeCopiaHastaElAutomaticoYElPhSalta) {
    // Paso 1: sin tocar nada más, el pH queda en el del ácido.
    const Corrida quieta = Seguir("ph_cascada.guion", "clic Command4\nclic Command1\nesperar 3000\n");
    ASSERT_FALSE(quieta.columnas.empty());
    EXPECT_LT(quieta.rango("pH del efluente (pH)", 0, 400).second, 1.01);
    // Paso 3 mal hecho: la consigna escrita con el clic en Cascada se pierde.
    // Pasos 1 y 2: RESET, RUN y el esclavo en Automático con 0.2 l/s.
    const std::string esclavo =
        "clic Command4\nclic Command1\nesperar 1000\nclic Opcion_automatico_esclavo\n"
        "escribir SP_flujo_en_esclavo \"0.2\"\nesperar 3000\n";
    const Corrida apurada = Seguir("ph_cascada.guion", esclavo +
                                   "clic Opcion_cascada_esclavo\nescribir SP_pH_efluente \"7\"\nesperar 20\n"
                                   "mostrar\n");
    EXPECT_EQ(apurada.salida.find("Ventana_pH.SP_pH_efluente=\"7\""), std::string::npos);
    EXPECT_NE(apurada.salida.find("Ventana_pH.Opcion_automatico_maestro=True"), std::string::npos);
    // Pasos 2 a 4 bien hechos: el caudal sigue a su consigna y el pH sube;
    // con la cascada y la consigna 7 el pH salta entre ácido y básico.
    const Corrida bien = Seguir("ph_cascada.guion", esclavo +
                                "clic Opcion_cascada_esclavo\nesperar 20\nescribir SP_pH_efluente \"7\"\n"
                                "esperar 30000\nmostrar\n");
    EXPECT_GT(bien.rango("Flujo de neutralizante (l/s)", 300, 420).first, 0.17);
    EXPECT_GT(bien.rango("pH del efluente (pH)", 380, 420).first, 2.5);
    EXPECT_NE(bien.salida.find("Ventana_pH.SP_pH_efluente=\"7\""), std::string::npos);
    Esperar_que_cruce(bien, "pH del efluente (pH)", 1000, 3400, 4.0, 10.0);
    Esperar_que_cruce(bien, "Consigna de flujo del esclavo (l/s)", 1000, 3400, 0.2, 0.2);
}

}  // namespace
