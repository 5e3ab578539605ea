// Guardar y abrir una práctica: lo guardado se recupera texto a texto y
// opción a opción, una corrida que parte de ella es la misma que tecleada a
// mano, y un archivo que no vale no cambia nada y nombra su línea.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/nucleo/guion/ordenes.h"
#include "app/nucleo/practicas/practica.h"
#include "app/nucleo/programa/programa.h"
#include "app/plantas/registro.h"
#include "tests/apoyo/carpeta_temporal.h"
#include "tests/apoyo/correr_guion.h"
#include "tests/apoyo/texto.h"
#include "tests/apoyo/ventanas_cargadas.h"
#include "comun/controles.h"
#include "comun/descriptor_ventana.h"
#include "nivel/descriptor_nivel.h"
#include "ph/descriptor_ph.h"

namespace {

using app::Programa;
using Clase = comun::Clase_control;
using Descriptor = comun::Descriptor_ventana;

// True for both text classes, single line and multiline. Callers cast the control to comun::Campo
// after this check, so a class added here must also derive from comun::Campo.
bool Es_campo(const comun::Control& c) {
    return c.clase() == Clase::Campo || c.clase() == Clase::Campo_multilinea;
}

// Todo lo que se ve del programa: qué ventanas hay y cuál es la activa, cada
// texto, opción e intervalo, el registro de estado y los próximos sorteos.
std::string Foto(Programa& p) {
    // The result is compared as a whole string, before and after a call. Windows are taken in
    // registry order and one that is not loaded adds nothing, so loading a window changes the
    // photo even if none of its texts were touched.
    std::string f = "activa=";
    f += p.activa() == nullptr ? "-" : std::string(p.activa()->nombre());
    f += '\n';
    for (const Descriptor* d : p.registro()) {
        comun::Ventana* v = p.ventana(*d);
        if (v == nullptr) continue;
        for (std::size_t i = 0; i < v->tabla().size(); ++i) {
            const comun::Control& c = v->control(i);
            f += std::string(v->nombre()) + "." + std::string(c.nombre()) + "=";
            if (Es_campo(c)) f += static_cast<const comun::Campo&>(c).texto();
            if (c.clase() == Clase::Opcion)
                f += static_cast<const comun::Opcion&>(c).activa() ? "True" : "False";
            if (c.clase() == Clase::Temporizador)
                f += std::to_string(static_cast<const comun::Temporizador&>(c).intervalo());
            f += '\n';
        }
        // The state record goes in as well as the controls, because a call could leave the visible
        // texts alone and still move the simulation underneath.
        for (const comun::Valor_estado& e : v->valores_estado())
            f += std::string(e.nombre) + "=" + std::to_string(e.valor) + "\n";
    }
    // The draws come from a copy of the generator, so taking the photo does not advance the
    // program's own sequence. Four equal draws in two photos show that nothing in between consumed
    // a random number.
    comun::Generador copia = p.generador();
    for (int i = 0; i < 4; ++i) f += std::to_string(copia.Aleatorio()) + "\n";
    return f;
}

// Un texto distinto para cada campo, con todo lo que el formato escapa.
std::string Texto_de_prueba(std::string_view nombre) {
    // The control name makes a text that lands in the wrong field show up as a difference. The
    // literal backslash followed by n matters: if saving did not escape the backslash, opening
    // would turn the pair into a line break.
    return "1.5 \"" + std::string(nombre) + "\" \\n\\ ñ\tfin";
}

// Round trip: program a is filled and saved, the lines of the file are checked, then a fresh
// program b opens it and is compared with a control by control. The pH window is activated first
// and the level one second, which leaves the level window active when saving.
TEST(Practica, GuardadaYAbiertaDevuelveCadaTextoYOpcion) {
    Programa a;
    a.activar(ph::Descriptor_pH);
    a.activar(nivel::Descriptor_nivel);
    for (const prueba::Ventana_cargada& cargada : prueba::Ventanas_cargadas(a)) {
        comun::Ventana& v = cargada.ventana;
        for (std::size_t i = 0; i < v.tabla().size(); ++i) {
            comun::Control& c = v.control(i);
            // Result fields are skipped, since a practice holds just the input parameters.
            if (Es_campo(c) && comun::Es_campo_de_entrada(cargada.descriptor, c.nombre()))
                static_cast<comun::Campo&>(c).fijar_texto(Texto_de_prueba(c.nombre()));
        }
    }
    // Done after the loop so that it replaces the generic text. A carriage return and line feed
    // inside a value test that the saved order still takes a single line of the file.
    a.ventana(nivel::Descriptor_nivel)->campo("Setpoint").fijar_texto("línea 1\r\nlínea 2");
    // One option is chosen in each option group, two in this window and three in the pH one, which
    // gives the five clicks counted further down.
    for (const char* o : {"Opcion_igual_porcentaje", "Opcion_auto"}) a.ventana(nivel::Descriptor_nivel)->opcion(o).seleccionar();
    for (const char* o : {"Opcion_automatico_maestro", "Opcion_cascada_esclavo",
                          "Opcion_valvula_igual_porcentaje"})
        a.ventana(ph::Descriptor_pH)->opcion(o).seleccionar();

    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "práctica.guion";
    std::string error;
    ASSERT_TRUE(app::Guardar_practica(a, ruta, error)) << error;

    // Solo las tres órdenes, la ventana activa al final.
    const std::vector<std::string> lineas = prueba::Lineas(prueba::Leer_archivo(ruta));
    ASSERT_FALSE(lineas.empty());
    // The active window is written last, so the pH block opens the file even though the level
    // window is the one in use.
    EXPECT_EQ(lineas.front(), "ventana ph");
    std::size_t escribir = 0, clic = 0, ventana = 0;
    // Looking for the prefix with rfind at position 0 accepts it just at the start of the line. A
    // line with none of the three prefixes fails the test, comments and blank lines included.
    for (const std::string& l : lineas) {
        if (l.rfind("escribir ", 0) == 0) ++escribir;
        else if (l.rfind("clic ", 0) == 0) ++clic;
        else if (l.rfind("ventana ", 0) == 0) ++ventana;
        else ADD_FAILURE() << "línea inesperada: " << l;
    }
    EXPECT_EQ(ventana, 2u);
    // The click of the chosen option is enough for its group, because choosing it turns off the
    // others in its frame. Options that are off need no line.
    EXPECT_EQ(clic, 2u + 3u);  // un grupo de opciones por marco: 2 en nivel, 3 en pH
    // 18 level inputs plus 33 pH inputs, the same figures that LosCamposDeEntradaExistenYSonCampos
    // expects. Adding an input field means changing both tests.
    EXPECT_EQ(escribir, 18u + 33u);
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), "ventana nivel"), lineas.end());
    EXPECT_NE(std::find(lineas.begin(), lineas.end(),
                        "escribir Setpoint \"línea 1\\r\\nlínea 2\""),
              lineas.end());

    Programa b;
    app::Error_practica fallo;
    ASSERT_TRUE(app::Abrir_practica(b, ruta, fallo)) << fallo.texto();
    ASSERT_NE(b.ventana(ph::Descriptor_pH), nullptr);
    // Nothing activates a window in b by hand: the level window is active because its block comes
    // last in the file.
    ASSERT_EQ(b.activa(), b.ventana(nivel::Descriptor_nivel));
    for (const prueba::Ventana_cargada& cargada : prueba::Ventanas_cargadas(a)) {
        const Descriptor* d = &cargada.descriptor;
        comun::Ventana& va = cargada.ventana;
        ASSERT_NE(b.ventana(*d), nullptr) << d->nombre_en_guion;
        comun::Ventana& vb = *b.ventana(*d);
        for (std::size_t i = 0; i < va.tabla().size(); ++i) {
            const comun::Control& ca = va.control(i);
            // Both windows come from the same descriptor, so index i names the same control in
            // each of them.
            const comun::Control& cb = vb.control(i);
            SCOPED_TRACE(std::string(va.nombre()) + "." + std::string(ca.nombre()));
            // Other fields may differ between a and b, as they are not part of what was saved.
            if (Es_campo(ca) && comun::Es_campo_de_entrada(*d, ca.nombre())) {
                EXPECT_EQ(static_cast<const comun::Campo&>(cb).texto(),
                          static_cast<const comun::Campo&>(ca).texto());
            }
            if (ca.clase() == Clase::Opcion) {
                EXPECT_EQ(static_cast<const comun::Opcion&>(cb).activa(),
                          static_cast<const comun::Opcion&>(ca).activa());
            }
        }
    }
}

TEST(Practica, LosCamposDeEntradaExistenYSonCampos) {
    // La lista de parámetros de cada ventana y su tabla de controles no se separan.
    const std::pair<const Descriptor*, std::size_t> esperados[] = {
        {&nivel::Descriptor_nivel, 18}, {&ph::Descriptor_pH, 33}};
    for (auto [ventana, cuantos] : esperados) {
        // The count walks the control table, not the parameter list. A parameter whose name has no
        // control is never counted, so the total falls short of the expected figure and the
        // mismatch shows.
        std::size_t entradas = 0;
        for (const comun::Declaracion& d : ventana->tabla())
            if (comun::Es_campo_de_entrada(*ventana, d.nombre)) {
                // Stricter than Es_campo: an input declared as multiline fails here.
                EXPECT_EQ(d.clase, Clase::Campo) << d.nombre;
                ++entradas;
            }
        EXPECT_EQ(entradas, cuantos) << ventana->nombre;
    }
    // Los campos de resultados y la leyenda no son parámetros.
    for (const char* n : {"PV_controlador", "tiempo", "Flujo_salida", "Posicion_real_valvula"})
        EXPECT_FALSE(comun::Es_campo_de_entrada(nivel::Descriptor_nivel, n)) << n;
    for (const char* n : {"ph_proceso", "Tiempo_corrida", "PV_flujo_afluente", "Text1"})
        EXPECT_FALSE(comun::Es_campo_de_entrada(ph::Descriptor_pH, n)) << n;
}

// Three runs of the same script are compared: after the practice, after the same orders typed by
// hand, and with no preparation. The first two must print the same output and the third a
// different one.
TEST(Practica, CorridaQueParteDeLaPracticaEsLaMismaQueTecleadaAMano) {
    // Lo que se teclea a mano, en el orden en que la práctica lo aplica: la
    // ventana que no es la activa primero.
    const std::string a_mano =
        "ventana ph\n"
        "escribir Volumen_piscina \"8\"\n"
        "escribir Ganancia_control_maestro \"0.3\"\n"
        "clic Opcion_cascada_esclavo\n"
        "ventana nivel\n"
        "escribir Ganancia \"0.5\"\n"
        "escribir Tiempo_integral \"0.4\"\n"
        "escribir Limite_tiempo \"150\"\n"
        "escribir Setpoint \"62\"\n"
        "clic Opcion_auto\n"
        "clic Opcion_igual_porcentaje\n";
    // It starts with no "ventana" line, so RESET and RUN go to whichever window the preparation
    // left active. That is why both preparations must end in the level window.
    const std::string corrida =
        "clic RESET\nclic RUN\nesperar 200000\nestado\nmostrar\n"
        "ventana ph\nclic Command4\nclic Command1\nesperar 30000\nestado\nmostrar\n";

    // La misma preparación en un programa, guardada como práctica.
    Programa p;
    // The controls are set directly, without going through the script, so the practice text comes
    // from Guardar_practica and not from the orders it is compared with.
    p.activar(ph::Descriptor_pH);
    p.ventana(ph::Descriptor_pH)->campo("Volumen_piscina").fijar_texto("8");
    p.ventana(ph::Descriptor_pH)->campo("Ganancia_control_maestro").fijar_texto("0.3");
    p.ventana(ph::Descriptor_pH)->opcion("Opcion_cascada_esclavo").seleccionar();
    p.activar(nivel::Descriptor_nivel);
    p.ventana(nivel::Descriptor_nivel)->campo("Ganancia").fijar_texto("0.5");
    p.ventana(nivel::Descriptor_nivel)->campo("Tiempo_integral").fijar_texto("0.4");
    p.ventana(nivel::Descriptor_nivel)->campo("Limite_tiempo").fijar_texto("150");
    p.ventana(nivel::Descriptor_nivel)->campo("Setpoint").fijar_texto("62");
    p.ventana(nivel::Descriptor_nivel)->opcion("Opcion_auto").seleccionar();
    p.ventana(nivel::Descriptor_nivel)->opcion("Opcion_igual_porcentaje").seleccionar();
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "p.guion";
    std::string error;
    ASSERT_TRUE(app::Guardar_practica(p, ruta, error)) << error;
    // This text is later joined directly to the run orders. It has to end in a line break, or its
    // last order would run into "clic RESET".
    const std::string practica = prueba::Leer_archivo(ruta);

    // La práctica sola corre como guion sin decir nada.
    const prueba::Corrida sola = prueba::Correr_guion_archivo(ruta);
    // A practice is also a valid script: exit code 0 and no output, so whatever the longer runs
    // print comes from the orders added after it.
    EXPECT_EQ(sola.codigo, 0);
    EXPECT_EQ(sola.salida, "");
    EXPECT_EQ(sola.errores, "");

    const prueba::Corrida desde_practica = prueba::Correr_guion(practica + corrida);
    const prueba::Corrida desde_mano = prueba::Correr_guion(a_mano + corrida);
    const prueba::Corrida por_omision = prueba::Correr_guion(corrida);
    EXPECT_EQ(desde_practica.codigo, 0);
    EXPECT_EQ(desde_mano.codigo, 0);
    EXPECT_EQ(desde_practica.salida, desde_mano.salida);
    // Without this check the test would also pass if both preparations were ignored, since two
    // default runs are equal too.
    EXPECT_NE(desde_practica.salida, por_omision.salida);  // la práctica cambió la corrida
    EXPECT_NE(desde_practica.salida.find("Ventana_nivel.Opcion_auto=True"), std::string::npos);
}

// The contents are a std::string and not a char pointer because one case holds a zero byte. The
// expected line counts from 1.
struct Caso_hostil {
    const char* nombre;
    std::string contenido;
    std::size_t linea;
    const char* motivo;  // un trozo del motivo
};

class Practica_hostil : public ::testing::TestWithParam<Caso_hostil> {};

// Each case is opened on a program that already has a change of its own, and the photo must be
// identical afterwards. Some cases start with valid orders, so this also shows that the lines
// before the bad one leave no effect.
TEST_P(Practica_hostil, NoCambiaNadaYNombraLaLinea) {
    const Caso_hostil& caso = GetParam();
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "hostil.guion";
    prueba::Escribir_archivo(ruta, caso.contenido);

    Programa p;
    // Set before the photo and different from the 0.5 and 0.3 used in the cases. Both a partly
    // applied practice and a return to the initial values would be noticed.
    p.ventana(nivel::Descriptor_nivel)->campo("Ganancia").fijar_texto("0.25");
    const std::string antes = Foto(p);
    app::Error_practica error;
    EXPECT_FALSE(app::Abrir_practica(p, ruta, error));
    EXPECT_EQ(error.linea, caso.linea);
    EXPECT_NE(error.motivo.find(caso.motivo), std::string::npos) << error.motivo;
    EXPECT_NE(error.texto().find("línea " + std::to_string(caso.linea) + ": "), std::string::npos);
    EXPECT_EQ(Foto(p), antes);
    // The case that begins with "ventana ph" fails on its third line, and even then the pH window
    // must not stay loaded.
    EXPECT_EQ(p.ventana(ph::Descriptor_pH), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Practica_hostil,
    ::testing::Values(
        Caso_hostil{"control_desconocido",
                    "ventana nivel\nescribir Ganancia \"0.5\"\nescribir No_existe \"1\"\n", 3,
                    "no tiene el control No_existe"},
        Caso_hostil{"clic_de_boton", "ventana nivel\nclic Opcion_auto\nclic RUN\n", 3,
                    "una práctica no pulsa botones"},
        Caso_hostil{"boton_de_ph_tras_cargarla",
                    "ventana ph\nescribir Text2 \"100\"\nclic Command1\n", 3, "botón"},
        Caso_hostil{"bytes_binarios", std::string("ventana nivel\n\x00\x01\x02\xff\xfe\n", 20), 2,
                    "no son texto"},
        Caso_hostil{"utf8_roto_en_un_texto", "escribir Ganancia \"\xC3\x28\"\n", 1,
                    "no son texto"},
        Caso_hostil{"caracter_de_borrado", "clic Opcion_auto\x7F\n", 1, "no son texto"},
        Caso_hostil{"otra_orden_del_guion", "ventana nivel\nclic Opcion_auto\nesperar 1000\n", 3,
                    "solo lleva las órdenes ventana, escribir y clic"},
        Caso_hostil{"exportar", "exportar \"x.csv\"\n", 1, "solo lleva las órdenes"},
        Caso_hostil{"orden_desconocida_tras_blancos",
                    "ventana nivel\n\n# comentario\nclic Opcion_auto\npulsar Ganancia\n", 5,
                    "orden desconocida: pulsar"},
        // teclear es del guion, pero una práctica deja los textos exactos.
        Caso_hostil{"teclear", "ventana nivel\nteclear Ganancia \"0,5\"\n", 2,
                    "solo lleva las órdenes ventana, escribir y clic, no teclear"},
        Caso_hostil{"marca_de_orden_de_bytes_repetida", "\xEF\xBB\xBF\xEF\xBB\xBFventana nivel\n", 1,
                    "orden desconocida"},
        Caso_hostil{"comillas_sin_cerrar", "escribir Ganancia \"0.3\n", 1, "comillas sin cerrar"},
        Caso_hostil{"texto_sin_comillas", "escribir Ganancia 0.3\n", 1, "entre comillas"},
        Caso_hostil{"ventana_desconocida", "ventana tanque\n", 1, "ventana desconocida"},
        Caso_hostil{"escribir_en_opcion", "escribir Opcion_auto \"1\"\n", 1,
                    "no es un campo de texto"},
        Caso_hostil{"clic_en_campo", "clic Ganancia\n", 1, "no es una opción"},
        Caso_hostil{"sobra_argumento", "clic Opcion_auto ya\n", 1, "sobra un argumento"},
        Caso_hostil{"control_de_la_otra_ventana", "ventana nivel\r\nescribir Text2 \"5\"\r\n", 2,
                    "Ventana_nivel no tiene el control Text2"},
        Caso_hostil{"etiqueta_sin_nombre", "clic \"\"\n", 1, "no un texto entre comillas"}),
    [](const ::testing::TestParamInfo<Caso_hostil>& info) { return std::string(info.param.nombre); });

// Toda orden del guion que no es de una práctica se rechaza con el mismo
// motivo, también las que se agregaron después de las primeras; la lista sale
// de la tabla de órdenes, así que una orden nueva entra sola en la prueba.
TEST(Practica, CadaOrdenDelGuionQueNoEsDePracticaSeNombraComoTal) {
    const app::Registro_ventanas& registro = app::Ventanas_del_simulador();
    for (const app::Orden_guion& o : app::Ordenes_guion) {
        if (o.en_practica) continue;
        SCOPED_TRACE(std::string(o.nombre));
        std::vector<app::Orden_practica> ordenes;
        app::Error_practica error;
        // The first line is valid and fixes the window, so the failure can come just from the
        // second. The argument 1 is the same for every order tried: the rejection is by name,
        // whatever arguments the order takes in a script.
        EXPECT_FALSE(app::Leer_practica("ventana nivel\n" + std::string(o.nombre) + " 1\n", registro,
                                        nullptr, ordenes, error));
        EXPECT_EQ(error.texto(), "línea 2: una práctica solo lleva las órdenes ventana, escribir y clic, no " +
                                     std::string(o.nombre));
    }
    // Las que antes daban «orden desconocida» están en la tabla.
    for (const char* del_guion : {"indicadores", "identificar", "sintonizar", "corridas", "informe"})
        EXPECT_NE(app::Buscar_orden_guion(del_guion), nullptr) << del_guion;
    // The first loop skips the admitted orders, so their mark in the table is checked separately
    // here.
    for (const char* admitida : {"ventana", "escribir", "clic"})
        EXPECT_TRUE(app::Buscar_orden_guion(admitida)->en_practica) << admitida;
}

TEST(Practica, UnaLineaDeCienMegabytesSeRechazaSinLeerLaEntera) {
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "enorme.guion";
    {
        // 100 · 2^20 = 104857600 characters. The block frees this string and the joined contents
        // before the file is opened.
        std::string linea(std::size_t(100) << 20, 'a');
        prueba::Escribir_archivo(ruta, "ventana nivel\nescribir Ganancia \"" + linea + "\"\n");
    }
    Programa p;
    const std::string antes = Foto(p);
    app::Error_practica error;
    EXPECT_FALSE(app::Abrir_practica(p, ruta, error));
    EXPECT_EQ(error.linea, 2u);
    EXPECT_NE(error.motivo.find("1 MiB"), std::string::npos) << error.motivo;
    EXPECT_EQ(Foto(p), antes);
}

TEST(Practica, UnArchivoDeMasDe16MiBSeRechazaEnLaLineaQueLosPasa) {
    // Líneas de comentario de 4 bytes: las primeras 4194304 llenan 16 MiB
    // justos; el primer byte de más está en la línea siguiente.
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "largo.guion";
    std::string contenido;
    // 4194304 · 4 = 16777216 bytes, exactly 16 MiB, and ten more lines add 40 bytes. Comments are
    // valid lines, so size is the one possible reason to refuse. The line named is the first past
    // the limit, 4194305, not the last one, 4194314.
    for (int i = 0; i < 4194304 + 10; ++i) contenido += "# x\n";
    prueba::Escribir_archivo(ruta, contenido);
    Programa p;
    app::Error_practica error;
    EXPECT_FALSE(app::Abrir_practica(p, ruta, error));
    EXPECT_EQ(error.linea, 4194305u);
    EXPECT_NE(error.motivo.find("16 MiB"), std::string::npos) << error.motivo;
}

TEST(Practica, SinVentanaActivaHaceFaltaUnaLineaVentana) {
    std::vector<app::Orden_practica> ordenes;
    app::Error_practica error;
    const app::Registro_ventanas& registro = app::Ventanas_del_simulador();
    EXPECT_FALSE(
        app::Leer_practica("# hola\nescribir Ganancia \"1\"\n", registro, nullptr, ordenes, error));
    EXPECT_EQ(error.linea, 2u);
    EXPECT_NE(error.motivo.find("ventana"), std::string::npos);
    EXPECT_TRUE(ordenes.empty());
    EXPECT_TRUE(app::Leer_practica("ventana ph\nescribir Text2 \"1\"\n", registro, nullptr, ordenes,
                                   error));
    // The "ventana" line is an order too and counts along with the "escribir" one.
    EXPECT_EQ(ordenes.size(), 2u);
}

// Un editor que guarda en UTF-8 con la marca de orden de bytes deja una
// práctica que se lee igual que sin ella.
TEST(Practica, LaMarcaDeOrdenDeBytesDelComienzoNoCambiaNada) {
    const app::Registro_ventanas& registro = app::Ventanas_del_simulador();
    // The comment goes first on purpose: if the mark were not removed, that line would no longer
    // start with # and would be read as an unknown order. The line ends are CR LF, as some editors
    // leave them.
    const std::string practica = "# Ajuste\r\nventana nivel\r\nescribir Ganancia \"0.5\"\r\nclic Opcion_auto\r\n";
    std::vector<app::Orden_practica> con, sin;
    app::Error_practica error;
    ASSERT_TRUE(app::Leer_practica("\xEF\xBB\xBF" + practica, registro, nullptr, con, error))
        << error.texto();
    ASSERT_TRUE(app::Leer_practica(practica, registro, nullptr, sin, error)) << error.texto();
    // Window, field and option; the comment line gives no order.
    ASSERT_EQ(con.size(), 3u);
    ASSERT_EQ(con.size(), sin.size());
    for (std::size_t i = 0; i < con.size(); ++i) {
        EXPECT_EQ(con[i].control, sin[i].control);
        EXPECT_EQ(con[i].texto, sin[i].texto);
    }
}

TEST(Practica, ArchivoQueNoSePuedeLeerNoEsDeUnaLinea) {
    prueba::Carpeta_temporal carpeta;
    Programa p;
    app::Error_practica error;
    EXPECT_FALSE(app::Abrir_practica(p, carpeta / "no_existe.guion", error));
    EXPECT_EQ(error.linea, 0u);
    EXPECT_NE(error.texto().find("no_existe.guion"), std::string::npos);
    EXPECT_EQ(error.texto().find("línea"), std::string::npos);
}

TEST(Practica, RutaNoEscribibleEsUnErrorClaroYNoDejaRestos) {
    prueba::Carpeta_temporal carpeta;
    Programa p;
    std::string error;
    // The parent folder does not exist, and saving is expected to fail rather than create it.
    const std::string sin_carpeta = carpeta / "no_existe/p.guion";
    EXPECT_FALSE(app::Guardar_practica(p, sin_carpeta, error));
    EXPECT_NE(error.find("no se puede escribir \"" + sin_carpeta + "\""), std::string::npos)
        << error;

    // Una carpeta con el nombre del destino: el cambio de nombre falla y el
    // temporal no queda.
    std::filesystem::create_directory(carpeta / "destino.guion");
    // Emptied so that the check below proves the second failure wrote its own message and is not
    // seeing the first one's.
    error.clear();
    EXPECT_FALSE(app::Guardar_practica(p, carpeta / "destino.guion", error));
    EXPECT_FALSE(error.empty());
    // Listing the folder covers both failures: neither a temporary file nor the missing folder of
    // the first attempt may appear.
    EXPECT_EQ(carpeta.contenido(), std::vector<std::string>{"destino.guion"});
}

TEST(Practica, GuardarSobreUnArchivoLoReemplazaEntero) {
    prueba::Carpeta_temporal carpeta;
    const std::string ruta = carpeta / "p.guion";
    // The old contents are long so that writing over them without cutting the file would leave a
    // tail of # signs, which the exact comparison would catch.
    prueba::Escribir_archivo(ruta, std::string(100000, '#'));
    Programa p;
    std::string error, esperado;
    ASSERT_TRUE(app::Guardar_practica(p, ruta, error)) << error;
    ASSERT_TRUE(app::Texto_practica(p, esperado, error));
    EXPECT_EQ(prueba::Leer_archivo(ruta), esperado);
    EXPECT_EQ(carpeta.contenido(), std::vector<std::string>{"p.guion"});
}

TEST(Practica, UnTextoQueNoSePodriaAbrirNoSeGuarda) {
    prueba::Carpeta_temporal carpeta;
    Programa p;
    // The explicit length gives three characters: 1, 0 and a control character. Opening refuses
    // such bytes as not being text, so saving has to refuse them first.
    p.ventana(nivel::Descriptor_nivel)->campo("Densidad").fijar_texto(std::string("10\x01", 3));
    std::string error;
    EXPECT_FALSE(app::Guardar_practica(p, carpeta / "p.guion", error));
    EXPECT_NE(error.find("Densidad"), std::string::npos) << error;
    // The failure leaves the folder empty, without a half-written practice or a temporary file.
    EXPECT_TRUE(carpeta.contenido().empty());
}

}  // namespace
