// Formato exacto de "mostrar", "estado" y del eco de dibujos, sobre las
// ventanas de prueba. Los valores esperados están escritos a mano.
#include <gtest/gtest.h>

#include <string>

#include "anfitrion_de_prueba.h"

namespace {

using prueba::Anfitrion_prueba;
using prueba::Correr;

// Ventana_uno recién cargada: campos entre comillas, opciones, temporizadores
// y la figura de altura variable; ni etiquetas, ni marcos, ni líneas, ni
// botones, ni la superficie, ni la figura fija. Orden de bytes: mayúsculas,
// '_', minúsculas.
const char* const Uno_al_cargar =
    "Ventana_uno.Opcion_auto=False\n"
    "Ventana_uno.Opcion_manual=True\n"
    "Ventana_uno.Setpoint=\"50\"\n"
    "Ventana_uno.Sombra=2445\n"
    "Ventana_uno.Text1=\"Rojo = pH\\r\\nNegro = SP\\r\\n\"\n"
    "Ventana_uno.Timer1=105\n"
    "Ventana_uno.Timer2=120\n"
    "Ventana_uno.Vacio=\" \"\n"
    "Ventana_uno.Zeta=\"z\"\n"
    "Ventana_uno._sub=\"s\"\n"
    "Ventana_uno.alfa=\"a\"\n";

TEST(Mostrar, ControlesAlCargar) {
    Anfitrion_prueba anfitrion;
    // No ventana command is needed, since a new host starts with Ventana_uno active.
    const prueba::Corrida r = Correr("mostrar\n", anfitrion);
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.salida, Uno_al_cargar);
}

TEST(Mostrar, CambiosDelGuionYDeLosManejadores) {
    Anfitrion_prueba anfitrion;
    // The order of the commands matters. RUN copies Setpoint into both timers, so it must come
    // before Setpoint is overwritten with text; the timers keep 250 afterwards. Dibujar changes
    // the height of Sombra. The second click on Opcion_manual checks that choosing an option
    // already chosen leaves it on.
    const prueba::Corrida r = Correr(
        "escribir Setpoint \"250.5\"\n"
        "clic RUN\n"  // 250,5 ms redondea al par: 250
        "clic Opcion_auto\n"
        "clic Dibujar\n"
        "escribir Setpoint \"a\\\"b\\\\c\\nd\\re\\tf\\qg\"\n"
        "escribir Text1 \"\"\n"
        "escribir Vacio \"\xc3\xb1\xff#\"\n"
        "mostrar\n"
        "clic Opcion_manual\n"
        "clic Opcion_manual\n"
        "mostrar\n",
        anfitrion);
    EXPECT_EQ(r.codigo, 0);
    // Both dumps share this block because the clicks between them change just the two options,
    // which sort ahead of everything else. In Setpoint, \q is not an escape, so its backslash is
    // kept as data and printed doubled. The bytes of Vacio come out as they went in, even the one
    // that is not valid UTF-8.
    const std::string cambiada =
        "Ventana_uno.Setpoint=\"a\\\"b\\\\c\\nd\\re\\tf\\\\qg\"\n"
        "Ventana_uno.Sombra=1222.5\n"
        "Ventana_uno.Text1=\"\"\n"
        "Ventana_uno.Timer1=250\n"
        "Ventana_uno.Timer2=250\n"
        "Ventana_uno.Vacio=\"\xc3\xb1\xff#\"\n"
        "Ventana_uno.Zeta=\"z\"\n"
        "Ventana_uno._sub=\"s\"\n"
        "Ventana_uno.alfa=\"a\"\n";
    EXPECT_EQ(r.salida, "Ventana_uno.Opcion_auto=True\n"
                        "Ventana_uno.Opcion_manual=False\n" +
                            cambiada +
                            "Ventana_uno.Opcion_auto=False\n"
                            "Ventana_uno.Opcion_manual=True\n" +
                            cambiada);
}

TEST(Mostrar, SiempreLaVentanaActiva) {
    Anfitrion_prueba anfitrion;
    const prueba::Corrida r = Correr(
        "ventana dos\nmostrar\nescribir Solo_dos \"dos\"\nventana uno\nmostrar\nventana dos\n"
        "mostrar\n",
        anfitrion);
    EXPECT_EQ(r.codigo, 0);
    // The text written to Solo_dos is still there after a visit to Ventana_uno, whose own dump
    // does not change. The first literal is wrapped in std::string because two char pointers
    // cannot be joined with +.
    EXPECT_EQ(r.salida, std::string("Ventana_dos.Solo_dos=\"2\"\n"
                                    "Ventana_dos.Timer1=240\n"
                                    "Ventana_dos.Timer2=720\n") +
                            Uno_al_cargar +
                            "Ventana_dos.Solo_dos=\"dos\"\n"
                            "Ventana_dos.Timer1=240\n"
                            "Ventana_dos.Timer2=720\n");
}

TEST(Estado, PorNombreEnOrdenDeBytesConDiecisieteCifras) {
    Anfitrion_prueba anfitrion;
    // The names are given out of order so that the sorting is really exercised.
    anfitrion.uno().estado = {
        {"Zeta", 0.1},
        {"Beta", double(0.1f)},  // un miembro de precisión simple, ensanchado
        {"alfa", 1e300},
        {"Menos_cero", -0.0},
        {"Nunca", 0.0},
        {"_g", 123456789012345678.0},
        {"Diminuto", 5e-324},
        {"Tercio", 1.0 / 3.0},
        {"Entero", 36120.0},
    };
    const prueba::Corrida r = Correr("estado\n", anfitrion);
    EXPECT_EQ(r.codigo, 0);
    // Seventeen significant digits are enough to recover any double exactly, and they make the
    // single-precision 0.1 differ visibly from the double one. Trailing zeros are dropped, so
    // 36120.0 prints as 36120, and negative zero keeps its sign.
    EXPECT_EQ(r.salida,
              "Ventana_uno.Beta=0.10000000149011612\n"
              "Ventana_uno.Diminuto=4.9406564584124654e-324\n"
              "Ventana_uno.Entero=36120\n"
              "Ventana_uno.Menos_cero=-0\n"
              "Ventana_uno.Nunca=0\n"
              "Ventana_uno.Tercio=0.33333333333333331\n"
              "Ventana_uno.Zeta=0.10000000000000001\n"
              "Ventana_uno._g=1.2345678901234568e+17\n"
              "Ventana_uno.alfa=1.0000000000000001e+300\n");
}

TEST(Estado, DeLaVentanaActiva) {
    Anfitrion_prueba anfitrion;
    anfitrion.uno().estado = {{"Uno", 1.0}};
    const prueba::Corrida r = Correr("ventana dos\nestado\nventana uno\nestado\n", anfitrion);
    EXPECT_EQ(r.codigo, 0);
    EXPECT_EQ(r.salida, "Ventana_uno.Uno=1\n");  // Ventana_dos no tiene valores
}

TEST(Dibujos, EcoDeLasDosVentanasEnOrden) {
    Anfitrion_prueba anfitrion;
    // The echo setting belongs to the whole run, not to one window: turned on in Ventana_uno, it
    // also covers Ventana_dos. Turning it on twice does not duplicate the lines. The first and
    // last clicks happen with it off and print nothing.
    const prueba::Corrida r = Correr(
        "clic Dibujar\n"  // apagado al arrancar
        "dibujos si\n"
        "clic Dibujar\n"
        "ventana dos\n"
        "clic Dibujar\n"
        "ventana uno\n"
        "dibujos si\n"
        "clic Dibujar\n"
        "dibujos no\n"
        "clic Dibujar\n",
        anfitrion);
    EXPECT_EQ(r.codigo, 0);
    // Drawing values carry nine significant digits, enough to recover a single-precision number:
    // one third prints as 0.333333343. The Sombra line appears on each echoed click although the
    // first, silent click had already set that height, so the echo follows assignments and not
    // changes of value.
    const std::string uno =
        "Grafico Cls\n"
        "Grafico PSet 15 30.5 255\n"
        "Grafico Line 0 0 0.333333343 2445 0\n"
        "Sombra Height 1222.5\n";
    EXPECT_EQ(r.salida, uno + "Grafico_dos PSet -7.25 3.33333325e+09 0\n" + uno);
}

TEST(Dibujos, IntercaladoConLasDemasSalidasYLosTics) {
    Anfitrion_prueba anfitrion;
    prueba::Ventana_prueba& uno = anfitrion.uno();
    // Using the clock as the x coordinate stamps each drawing line with the moment of its tick.
    uno.en_timer2 = [&] { uno.superficie("Grafico").punto(double(anfitrion.reloj().ahora()), 1.0); };
    uno.estado = {{"Valor", 2.0}};
    const prueba::Corrida r = Correr("dibujos si\nesperar 240\nestado\ntic Timer2\n", anfitrion);
    EXPECT_EQ(r.codigo, 0);
    // The lines for 120 and 240 precede the state, so drawings are written as the wait advances
    // and not held back until the end. The forced tick repeats 240 because tic leaves the clock
    // where it was.
    EXPECT_EQ(r.salida,
              "Grafico PSet 120 1 0\n"
              "Grafico PSet 240 1 0\n"
              "Ventana_uno.Valor=2\n"
              "Grafico PSet 240 1 0\n");
}

}  // namespace
