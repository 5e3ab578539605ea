// Entradas hostiles: líneas enormes, millones de palabras, comillas sin
// cerrar, bytes cualesquiera. Siempre una corrida limpia o una sola línea de
// error, en tiempo lineal (una pasada cuadrática sobre estos tamaños no
// terminaría dentro del plazo de la prueba).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "anfitrion_de_prueba.h"

namespace {

using prueba::Anfitrion_prueba;
using prueba::Correr;

constexpr std::size_t Mega = std::size_t(1) << 20;

void Exigir_error_en(const prueba::Corrida& r, std::size_t linea) {
    EXPECT_EQ(r.codigo, 2);
    const std::string prefijo = "guion:" + std::to_string(linea) + ": ";
    EXPECT_EQ(r.errores.rfind(prefijo, 0), 0u) << r.errores.substr(0, 200);
    EXPECT_LT(r.errores.size(), 300u) << "el mensaje no debe copiar la línea entera";
}

TEST(Hostil, UnaPalabraDe64MB) {
    Anfitrion_prueba a;
    Exigir_error_en(Correr("mostrar\n" + std::string(64 * Mega, 'x'), a), 2);
}

TEST(Hostil, MillonesDePalabrasQueSobran) {
    std::string linea = "mostrar";
    for (int i = 0; i < 8'000'000; ++i) linea += " a";
    Anfitrion_prueba a;
    const prueba::Corrida r = Correr(linea, a);
    Exigir_error_en(r, 1);
    EXPECT_EQ(r.salida, "");
}

TEST(Hostil, ComillasSinCerrarDe64MB) {
    Anfitrion_prueba a;
    const prueba::Corrida r = Correr("escribir Setpoint \"" + std::string(64 * Mega, '\\'), a);
    Exigir_error_en(r, 1);
    EXPECT_EQ(a.uno().campo("Setpoint").texto(), "50");
}

TEST(Hostil, TextoEnormeConEscapesIdaYVuelta) {
    // 8 Mi de \" en la entrada son 4 Mi de comillas en el campo, y "mostrar"
    // las vuelve a escribir como \".
    std::string escapes;
    for (std::size_t i = 0; i < 4 * Mega; ++i) escapes += "\\\"";
    Anfitrion_prueba a;
    const prueba::Corrida r = Correr("escribir Zeta \"" + escapes + "\"\nmostrar\n", a);
    ASSERT_EQ(r.codigo, 0);
    EXPECT_EQ(a.uno().campo("Zeta").texto(), std::string(4 * Mega, '"'));
    EXPECT_NE(r.salida.find("Ventana_uno.Zeta=\"" + escapes + "\"\n"), std::string::npos);
}

TEST(Hostil, MillonesDeLineasEnBlancoYComentarios) {
    std::string guion;
    for (int i = 0; i < 2'000'000; ++i) guion += (i % 2 ? "# comentario\r\n" : " \t\n");
    guion += "foo\n";
    Anfitrion_prueba a;
    Exigir_error_en(Correr(guion, a), 2'000'001);
}

TEST(Hostil, LineasAlAzar) {
    // Guiones de 30 líneas (semilla fija): casi todas son órdenes bien
    // formadas con argumentos al azar, y de vez en cuando una se tuerce con
    // comillas, barras, comentarios o bytes raros. Los números son pequeños,
    // así que las corridas son cortas.
    const char* const buenas[] = {
        "mostrar", "estado", "ventana uno", "ventana dos", "escribir Setpoint \"7\"",
        "escribir Text1 \"a\\\"b\\n\\qc\"", "escribir Zeta \"\xff\xc3\xb1\"",
        "escribir Solo_dos \"\"", "clic RUN", "clic Parar", "clic Dibujar", "clic Opcion_auto",
        "clic Opcion_manual", "tic Timer1", "tic Timer2 3", "esperar 0", "esperar 120",
        "esperar 7", "dibujos si", "dibujos no", "# comentario \"", "", "\t mostrar # x",
    };
    const char* const trozos[] = {
        "\"", "\\", "#", "\t", "\r", "\xff", "\x01", "\"a b\"", "x", "0", "9223372036854775808",
    };
    std::mt19937 azar(12345);
    const auto al_azar = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(azar);
    };
    int completas = 0, torcidas_despues = 0;
    for (int prueba_n = 0; prueba_n < 2000; ++prueba_n) {
        std::string guion;
        for (int linea = 0; linea < 30; ++linea) {
            std::string l = buenas[al_azar(std::size(buenas))];
            if (al_azar(40) == 0) l.insert(al_azar(l.size() + 1), trozos[al_azar(std::size(trozos))]);
            if (al_azar(200) == 0) l.insert(al_azar(l.size() + 1), 1, '\0');
            guion += l;
            guion += al_azar(10) == 0 ? "\r\n" : "\n";
        }
        Anfitrion_prueba a;
        const prueba::Corrida r = Correr(guion, a);
        if (r.codigo == 0) {
            ++completas;
            EXPECT_EQ(r.errores, "");
        } else {
            ASSERT_EQ(r.codigo, 2);
            ASSERT_EQ(r.errores.rfind("guion:", 0), 0u);
            EXPECT_EQ(r.errores.find('\n'), r.errores.size() - 1);
            if (r.errores.rfind("guion:1:", 0) != 0) ++torcidas_despues;
        }
    }
    // Que la mezcla llegue lejos en los guiones, no solo a la línea 1.
    EXPECT_GT(completas, 20);
    EXPECT_GT(torcidas_despues, 100);
}

}  // namespace
