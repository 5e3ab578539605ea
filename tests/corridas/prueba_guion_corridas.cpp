// Las órdenes del guion sobre el archivo de corridas: "corridas" lista las
// archivadas y la en curso, "informe" escribe la figura de análisis,
// "exportar … punto_y_coma" escribe el dialecto de planilla, los errores son
// líneas malas, y nada de esto cambia la corrida: cada caso dorado con las
// órdenes intercaladas imprime lo mismo.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/figuras/carga.h"
#include "app/nucleo/guion/guion.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/correr_guion.h"
#include "tests/apoyo/texto.h"
#include "tests/apoyo/texto_pdf.h"
#include "tests/png_leido.h"

namespace {

using prueba::Corrida;

Corrida Correr(const std::string& guion, bool sin_archivos = false) {
    return sin_archivos ? prueba::Correr_guion_sin_archivos(guion) : prueba::Correr_guion(guion);
}

std::string Entre_comillas(const std::string& ruta) { return "\"" + ruta + "\""; }

// Dos sintonías de nivel con RESET en medio y una tercera en curso.
const std::string Dos_sintonias =
    "clic Opcion_auto\nescribir Ganancia \"0.5\"\ntic Timer2 60\nclic RESET\n"
    "escribir Ganancia \"3\"\ntic Timer2 60\nclic RESET\ntic Timer2 30\n";

TEST(Guion_corridas, InformeEscribeLaFiguraEnLosTresFormatos) {
    prueba::Carpeta_temporal carpeta;
    const Corrida r = Correr(Dos_sintonias + "informe " + Entre_comillas(carpeta / "a.png") + " 1 2\n" +
                             "informe " + Entre_comillas(carpeta / "a.SVG") + " 2\n" + "informe " +
                             Entre_comillas(carpeta / "a.pdf") + "\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida, "");
    const prueba::Png_leido png = prueba::Leer_png(prueba::Leer_archivo(carpeta / "a.png"));
    EXPECT_EQ(png.ancho, 1600);
    EXPECT_EQ(png.alto, 900);
    // Figura de verdad: el fondo blanco y trazos de varios colores.
    std::size_t blancos = 0, azules = 0;
    for (std::uint32_t p : png.rgb) {
        blancos += p == 0xFFFFFF;
        azules += p == 0x0000FF;
    }
    EXPECT_GT(blancos, png.rgb.size() / 2);
    EXPECT_GT(azules, 100u);
    const std::string svg = prueba::Leer_archivo(carpeta / "a.SVG");
    EXPECT_NE(svg.find("width=\"1600px\" height=\"900px\""), std::string::npos);
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "a.pdf").rfind("%PDF-", 0), 0u);
}

// Los rótulos de las marcas del eje de tiempo de una figura en PDF: la línea
// de texto sobre "Tiempo (s)", como la lee pdftotext (poppler-utils).
std::vector<std::string> Marcas_de_tiempo(const std::string& pdf) {
    std::vector<std::string> lineas = prueba::Lineas(prueba::Texto_de_pdf(pdf, true)), marcas;
    std::string anterior;
    for (const std::string& l : lineas) {
        if (l.find("Tiempo (s)") != std::string::npos) {
            std::istringstream palabras(anterior);
            for (std::string m; palabras >> m;) marcas.push_back(m);
            return marcas;
        }
        if (l.find_first_not_of(' ') != std::string::npos) anterior = l;
    }
    return marcas;
}

// En pH ni Cls ni RESET vuelven el tiempo a 0: con desde_su_comienzo cada
// corrida se dibuja desde su primera fila y el eje de tiempo empieza en 0;
// sin la opción, en el tiempo de la planta. La corrida no cambia.
TEST(Guion_corridas, InformeDesdeSuComienzoEmpiezaElTiempoEnCero) {
    if (!prueba::Hay_pdftotext()) GTEST_SKIP() << "falta pdftotext (paquete poppler-utils)";
    prueba::Carpeta_temporal carpeta;
    const std::string cls = "ventana ph\ntic Timer1 30\nclic Command3\ntic Timer1 20\n";
    const Corrida r = Correr(cls + "informe " + Entre_comillas(carpeta / "desde.pdf") + " desde_su_comienzo 1\n" +
                             "informe " + Entre_comillas(carpeta / "sola.pdf") + " desde_su_comienzo\n" +
                             "informe " + Entre_comillas(carpeta / "desde.svg") + " desde_su_comienzo 1\n" +
                             "informe " + Entre_comillas(carpeta / "planta.pdf") + "\nestado\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const struct {
        const char* archivo;
        bool desde_cero;
    } casos[] = {{"desde.pdf", true}, {"sola.pdf", true}, {"planta.pdf", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        const std::vector<std::string> marcas = Marcas_de_tiempo(carpeta / c.archivo);
        ASSERT_GE(marcas.size(), 3u);
        EXPECT_EQ(marcas.front() == "0", c.desde_cero) << marcas.front();
    }
    // La corrida en curso empezó en t = 31: sin la opción, su eje arranca ahí.
    EXPECT_GE(std::stod(Marcas_de_tiempo(carpeta / "planta.pdf").front()), 31.0);
    // El SVG de Cairo lleva las letras como trazos (el texto se lee en el PDF).
    EXPECT_NE(prueba::Leer_archivo(carpeta / "desde.svg").find("<svg"), std::string::npos);
    // Dibujar no toca la corrida.
    EXPECT_EQ(r.salida, Correr(cls + "estado\n").salida);
}

TEST(Guion_corridas, UnNumeroDeCorridaOUnaExtensionMalosSonLineasMalas) {
    prueba::Carpeta_temporal carpeta;
    const std::string png = Entre_comillas(carpeta / "f.png");
    const struct {
        std::string linea;
        std::string error;
    } casos[] = {
        {"informe " + png + " 7", "no hay corrida 7 en el archivo de Ventana_nivel (guarda de la 1 a la 2)"},
        {"informe " + png + " 3", "la corrida 3 es la que está en curso: el informe ya la lleva"},
        {"informe " + png + " 1 2 1", "la corrida 1 está dos veces"},
        {"informe " + png + " uno", "número no válido: uno (solo cifras decimales, hasta 9223372036854775807)"},
        {"informe " + png + " -1", "número no válido: -1 (solo cifras decimales, hasta 9223372036854775807)"},
        {"informe " + png + " 1 \"2\"", "se esperaba el número de una corrida, no un texto entre comillas"},
        {"informe " + png + " 1 desde_su_comienzo", "desde_su_comienzo va antes de los números de las corridas"},
        {"informe " + png + " desde_su_comienzo desde_su_comienzo",
         "desde_su_comienzo va antes de los números de las corridas"},
        {"informe " + Entre_comillas(carpeta / "f.jpg") + " 1",
         "la figura se guarda como .png, .svg o .pdf; \"f.jpg\" tiene .jpg"},
        {"informe " + Entre_comillas(carpeta / "f"), "la figura se guarda como .png, .svg o .pdf; \"f\" no tiene extensión"},
        {"informe", "falta el texto entre comillas"},
        {"informe 1", "el texto va entre comillas: 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        const Corrida r = Correr(Dos_sintonias + c.linea + "\n");
        EXPECT_EQ(r.codigo, 2);
        EXPECT_EQ(r.errores, "guion:9: " + c.error + "\n");
    }
    // Nada quedó escrito; y en pH no hay corridas archivadas todavía.
    EXPECT_TRUE(carpeta.contenido().empty());
    const Corrida ph = Correr("ventana ph\ninforme " + png + " 2\n");
    EXPECT_EQ(ph.errores, "guion:2: no hay corrida 2 en el archivo de Ventana_pH (todavía no guarda ninguna)\n");
    // Sin archivos, informe es una línea mala aunque sus corridas existan.
    const Corrida s = Correr(Dos_sintonias + "informe " + png + " 1\n", true);
    EXPECT_EQ(s.errores, "guion:9: este guion no puede escribir archivos\n");
    EXPECT_TRUE(carpeta.contenido().empty());
}

TEST(Guion_corridas, ListaLasArchivadasDeLaMasViejaALaEnCursoConSuTiempoYComoSeCerraron) {
    const Corrida r = Correr(
        "corridas\n"
        "tic Timer2 30\nclic RESET\ntic Timer2 20\ncorridas\n"
        "ventana ph\ntic Timer1 10\nclic Command3\ntic Timer1 5\nclic Command4\ncorridas\n"
        "ventana nivel\ncorridas\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida,
              // Al arrancar: la corrida 1, todavía sin filas.
              "corrida 1 - - en_curso\n"
              // 30 tics, RESET, 20 tics: el tiempo de la planta vuelve a empezar.
              "corrida 1 1 30 reset\n"
              "corrida 2 1 20 en_curso\n"
              // pH: Cls no toca el tiempo.
              "corrida 1 1 10 cls\n"
              "corrida 2 11 15 reset\n"
              "corrida 3 - - en_curso\n"
              // Volver a nivel corre su Activate: cierra la 2 con "activacion".
              "corrida 1 1 30 reset\n"
              "corrida 2 1 20 activacion\n"
              "corrida 3 - - en_curso\n");
}

TEST(Guion_corridas, ExportarEnLosDosDialectosYSoloDondeSePuedenEscribirArchivos) {
    prueba::Carpeta_temporal carpeta;
    const std::string coma = carpeta / "coma.csv", planilla = carpeta / "planilla.csv";
    const Corrida r = Correr("tic Timer2 40\nexportar " + Entre_comillas(coma) + "\nexportar " +
                               Entre_comillas(planilla) + " punto_y_coma   # para la planilla\n");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    std::string a = prueba::Leer_archivo(coma);
    std::string b = prueba::Leer_archivo(planilla);
    ASSERT_EQ(prueba::Lineas(a).size(), 41u);
    ASSERT_EQ(b.substr(0, 3), "\xEF\xBB\xBF");  // la marca UTF-8, solo en la de planilla
    b.erase(0, 3);
    ASSERT_EQ(a.size(), b.size());
    for (char& c : a) c = c == ',' ? ';' : c == '.' ? ',' : c;
    EXPECT_EQ(a, b);

    // Sin archivos: exportar es una línea mala, corridas no escribe nada y vale.
    const Corrida s =
        Correr("corridas\nexportar " + Entre_comillas(carpeta / "x.csv") + " punto_y_coma\n", true);
    EXPECT_EQ(s.codigo, 2);
    EXPECT_EQ(s.salida, "corrida 1 - - en_curso\n");
    EXPECT_EQ(s.errores, "guion:2: este guion no puede escribir archivos\n");
    EXPECT_EQ(prueba::Leer_archivo(carpeta / "x.csv"), "");
}

TEST(Guion_corridas, LineasMalasDeLasOrdenesNuevas) {
    const struct {
        std::string guion;
        std::string error;
    } casos[] = {
        {"corridas todas", "guion:1: sobra un argumento: todas\n"},
        {"corridas \"1\"", "guion:1: sobra un texto entre comillas\n"},
        {"exportar \"a.csv\" coma", "guion:1: se esperaba punto_y_coma o el final de la línea: coma\n"},
        {"exportar \"a.csv\" punto_y_coma punto_y_coma", "guion:1: sobra un argumento: punto_y_coma\n"},
        {"exportar \"a.csv\" \"b.csv\"", "guion:1: sobra un texto entre comillas\n"},
        {"exportar punto_y_coma", "guion:1: el texto va entre comillas: punto_y_coma\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guion);
        const Corrida r = Correr(c.guion, true);
        EXPECT_EQ(r.codigo, 2);
        EXPECT_EQ(r.errores, c.error);
        EXPECT_EQ(r.salida, "");
    }
}

// Un barrido corre sin tendencias las variantes que no la leen; "corridas"
// e "informe" la leen (sin filas no se archiva ninguna corrida y no hay
// figura), así que como variante deben dar lo mismo que solas.
TEST(Guion_corridas, ComoVarianteDeUnBarridoDanLoMismoQueSolas) {
    prueba::Carpeta_temporal carpeta;
    const std::string casos[] = {
        Dos_sintonias + "corridas\n",
        Dos_sintonias + "informe " + Entre_comillas(carpeta / "f.png") + " 1 2\ncorridas\n",
        "ventana ph\ntic Timer1 20\nclic Command3\ntic Timer1 5\ncorridas\ninforme " +
            Entre_comillas(carpeta / "g.pdf") + " 1\n",
    };
    for (const std::string& guion : casos) {
        SCOPED_TRACE(guion);
        const Corrida sola = Correr(guion);
        ASSERT_EQ(sola.codigo, 0) << sola.errores;
        ASSERT_NE(sola.salida.find("corrida 2 "), std::string::npos) << sola.salida;
        std::ostringstream salida, errores;
        const std::atomic<bool> nunca{false};
        EXPECT_EQ(app::Ejecutar_guion_cancelable(guion, salida, errores, nunca), 0);
        EXPECT_EQ(errores.str(), "");
        EXPECT_EQ(salida.str(), sola.salida);
    }
}

// Sin las líneas que imprime "corridas".
std::string Sin_corridas(const std::string& salida) {
    std::string resto;
    for (const std::string& linea : prueba::Lineas(salida))
        if (linea.rfind("corrida ", 0) != 0) resto += linea + '\n';
    return resto;
}

TEST(Guion_corridas, CadaCasoDoradoConElArchivoYSusOrdenesIntercaladasImprimeLoMismo) {
    prueba::Carpeta_temporal carpeta;
    // Escribir un archivo espera al disco: las exportaciones y la figura van
    // cada tantas líneas.
    const std::string archivos = "exportar " + Entre_comillas(carpeta / "t.csv") + "\nexportar " +
                                 Entre_comillas(carpeta / "p.csv") + " punto_y_coma\ninforme " +
                                 Entre_comillas(carpeta / "f.png") + "\n";
    const char* const casos[] = {
        "ref_nivel_automatico", "ref_nivel_cambios", "ref_nivel_dibujos", "ref_nivel_fin_y_run",
        "ref_nivel_manual_omision", "ref_nivel_sin_valor", "ref_nivel_tanque_seco",
        "ref_ph_cascada", "ref_ph_dibujos", "ref_ph_intercalado", "ref_ph_limites",
        "ref_ph_omision", "ref_ph_valvula",
    };
    for (const char* caso : casos) {
        SCOPED_TRACE(caso);
        const std::string base = std::string(CASOS_GUION) + "/" + caso;
        const std::string guion = prueba::Leer_archivo(base + ".guion");
        const std::string esperado = prueba::Leer_archivo(base + ".esperado");
        ASSERT_FALSE(guion.empty());
        // Tras cada línea del caso el archivo se lista; cada seis, la
        // tendencia se exporta en los dos dialectos y se escribe la figura.
        std::string intercalado;
        std::size_t n = 0;
        for (const std::string& linea : prueba::Lineas(guion)) {
            intercalado += linea + "\ncorridas\n";
            if (++n % 6 == 0) intercalado += archivos;
        }
        const Corrida r = Correr(intercalado);
        ASSERT_EQ(r.codigo, 0) << r.errores;
        EXPECT_EQ(Sin_corridas(r.salida), esperado);
        EXPECT_NE(r.salida.find(" en_curso\n"), std::string::npos);
    }
}

}  // namespace
