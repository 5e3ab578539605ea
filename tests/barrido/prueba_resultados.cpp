// De la salida de cada variante a la tabla: qué líneas se recogen, cómo se
// lee un texto de campo, las columnas en orden de primera aparición (con las
// repetidas y las que faltan) y las celdas CSV con comillas donde hace falta.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <thread>
#include <string>
#include <vector>

#include "app/nucleo/barrido/filas.h"
#include "app/nucleo/barrido/resultados.h"

namespace {

using app::Resultado_variante;
using app::Valor_impreso;

TEST(Recolector_valores, GuardaLasLineasDeValorLleguenComoLleguen) {
    // Accepted lines have a name, a dot, a property and "=". "raro=1" has no dot and ".x=1" has
    // nothing before it, so both are dropped along with the drawing lines. The Text1 line has a
    // second "=" inside its quotes, so the split must fall on the first one.
    const std::string salida =
        "Ventana_nivel.Setpoint=\"50\"\n"
        "Grafico PSet 1 2 0\n"
        "Grafico_senal_tiempo Line 1 2 3 4 255\n"
        "Sombra Height 1222.5\n"
        "Ventana_pH.Text1=\"Rojo = pH\\r\\n\"\n"
        "Ventana_nivel.IAE=12.5\n"
        "raro=1\n"
        ".x=1\n"
        "Ventana_nivel.Timer2=120";  // la última sin salto
    const std::vector<Valor_impreso> esperados{{"Ventana_nivel.Setpoint", "\"50\""},
                                               {"Ventana_pH.Text1", "\"Rojo = pH\\r\\n\""},
                                               {"Ventana_nivel.IAE", "12.5"},
                                               {"Ventana_nivel.Timer2", "120"}};
    // Chunks of 1, 7 and all characters must give the same list, so a line cut between two writes
    // has to be joined before it is judged.
    for (std::size_t trozo : {std::size_t(1), std::size_t(7), salida.size()}) {
        SCOPED_TRACE(trozo);
        app::Recolector_valores recolector;
        std::ostream destino(&recolector);
        for (std::size_t i = 0; i < salida.size(); i += trozo) destino << salida.substr(i, trozo);
        // The last line has no newline, so tomar() must also hand over the pending text; otherwise
        // Timer2 would be lost.
        const std::vector<Valor_impreso> recogidos = recolector.tomar();
        // The size check has to stop the test, because the loop below indexes both lists.
        ASSERT_EQ(recogidos.size(), esperados.size());
        for (std::size_t i = 0; i < esperados.size(); ++i) {
            EXPECT_EQ(recogidos[i].nombre, esperados[i].nombre);
            EXPECT_EQ(recogidos[i].valor, esperados[i].valor);
        }
    }
}

TEST(Texto_de_valor, UnTextoDeCampoSinComillasNiEscapes) {
    EXPECT_EQ(app::Texto_de_valor("\"50\""), "50");
    EXPECT_EQ(app::Texto_de_valor("\"\""), "");
    // Undoing the C++ escapes first, the input is a quoted text with \", \\, \n, \r and \t as two
    // characters each; every pair must become one character.
    EXPECT_EQ(app::Texto_de_valor("\"a\\\"b\\\\c\\nd\\re\\tf\""), "a\"b\\c\nd\re\tf");
    EXPECT_EQ(app::Texto_de_valor("1222.5"), "1222.5");
    EXPECT_EQ(app::Texto_de_valor("True"), "True");
    EXPECT_EQ(app::Texto_de_valor("-1.5E-05"), "-1.5E-05");
}

// Builds a result marked as run, with code 0 unless another is given.
Resultado_variante Variante(std::vector<Valor_impreso> valores, int codigo = 0) {
    Resultado_variante r;
    r.valores = std::move(valores);
    r.codigo = codigo;
    r.corrida = true;
    return r;
}

TEST(Tabular, ColumnasEnOrdenDePrimeraAparicionConRepetidasYFaltantes) {
    const std::vector<Resultado_variante> resultados{
        Variante({{"V.A", "1"}, {"V.B", "2"}, {"V.A", "3"}}),
        Variante({{"V.A", "4"}, {"V.C", "\"x\""}, {"V.B", "5"}, {"V.A", "6"}, {"V.A", "7"}}),
        Variante({}, 2),
    };
    const app::Tabla_barrido t = app::Tabular(resultados);
    // The first variant creates V.A, V.B and V.A#2; the second adds V.C on meeting it and V.A#3
    // for its third V.A.
    EXPECT_EQ(t.columnas, (std::vector<std::string>{"V.A", "V.B", "V.A#2", "V.C", "V.A#3"}));
    using O = std::optional<std::string>;
    ASSERT_EQ(t.celdas.size(), 3u);
    EXPECT_EQ(t.celdas[0], (std::vector<O>{"1", "2", "3", std::nullopt, std::nullopt}));
    // Cells follow the columns, not the printing order: V.B was printed after V.C but goes second.
    EXPECT_EQ(t.celdas[1], (std::vector<O>{"4", "5", "6", "x", "7"}));
    // A variant without values still gets a full row, with five cells that hold nothing.
    EXPECT_EQ(t.celdas[2], std::vector<O>(5));
}

TEST(Csv_barrido, ParametrosValoresYCodigoConComillasDondeHaceFalta) {
    const std::vector<Resultado_variante> resultados{
        Variante({{"V.T", "\"a,b\""}, {"V.N", "1.5"}}),
        Variante({{"V.T", "\"di \\\"si\\\"\\r\\n\""}}, 2),
    };
    // The second variant printed no V.N, so its cell is empty and two commas meet before the code.
    // Inner quotes are doubled, and the real CR and LF stay inside the quoted cell.
    const std::string csv = app::Csv_barrido({"K", "Nota"}, {{"0.5", "x,y"}, {"1", "z"}}, resultados);
    EXPECT_EQ(csv,
              "K,Nota,V.T,V.N,codigo\n"
              "0.5,\"x,y\",\"a,b\",1.5,0\n"
              "1,z,\"di \"\"si\"\"\r\n\",,2\n");
}

// El dialecto de planilla: la marca UTF-8, punto y coma, coma decimal solo
// en lo que es un número entero escrito con punto (no en un texto que lo
// lleva dentro, ni en "0x10"), celdas vacías para lo que no tiene valor y
// comillas cuando la celda lleva el punto y coma.
TEST(Csv_barrido, DialectoDePlanilla) {
    const std::vector<Resultado_variante> resultados{
        Variante({{"V.I", "1381.6900000000001"}, {"V.S", "nan"}, {"V.T", "\"60.5\""},
                  {"V.L", "\"K = 0.5; TI\""}, {"V.O", "True"}, {"V.H", "\"0x10\""}}),
        Variante({{"V.I", "-1E-05"}, {"V.S", "inf"}, {"V.T", "\"-.5\""}, {"V.L", "\"1.5e\""},
                  {"V.O", "False"}, {"V.H", "\"-inf\""}}, 1),
    };
    const std::string csv =
        app::Csv_barrido({"K", "TI"}, {{"0.25", "2.50"}, {"+2E3", "1"}}, resultados,
                         app::Dialecto_csv::Punto_y_coma);
    EXPECT_EQ(csv,
              "\xEF\xBB\xBFK;TI;V.I;V.S;V.T;V.L;V.O;V.H;codigo\n"
              "0,25;2,50;1381,6900000000001;;60,5;\"K = 0.5; TI\";True;0x10;0\n"
              "+2E3;1;-1E-05;;-,5;1.5e;False;;1\n");
    // El de siempre no cambia: cada texto tal cual, sin marca.
    EXPECT_EQ(app::Csv_barrido({"K"}, {{"0.25"}, {"+2E3"}}, {Variante({{"V.S", "nan"}}), Variante({})}),
              "K,V.S,codigo\n0.25,nan,0\n+2E3,,0\n");
}

// La tabla de la línea de órdenes, con cada variante reducida a su fila al
// terminar y guardada en un temporal: las variantes llegan en cualquier
// orden y desde varios hilos, y el CSV es el mismo byte a byte.
std::string Csv_por_filas(const std::vector<std::string>& nombres,
                          const std::vector<std::vector<std::string>>& textos,
                          const std::vector<Resultado_variante>& resultados,
                          app::Dialecto_csv dialecto = app::Dialecto_csv::Coma) {
    app::Filas_barrido filas(resultados.size());
    std::vector<std::size_t> orden(resultados.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::mt19937 azar(7);
    std::shuffle(orden.begin(), orden.end(), azar);
    std::vector<std::thread> hilos;
    for (std::size_t h = 0; h < 3; ++h)
        hilos.emplace_back([&, h] {
            for (std::size_t i = h; i < orden.size(); i += 3) filas.agregar(orden[i], resultados[orden[i]]);
        });
    for (std::thread& hilo : hilos) hilo.join();
    std::string csv;
    const bool bien = filas.escribir_csv(
        nombres, [&](std::size_t v) { return textos[v]; }, dialecto,
        [&](std::string_view trozo) {
            csv += trozo;
            return true;
        });
    EXPECT_TRUE(bien);
    return csv;
}

TEST(Filas_barrido, ElMismoCsvQueLaTablaEnteraConLasVariantesEnDesorden) {
    // Los casos hechos a mano de arriba.
    EXPECT_EQ(Csv_por_filas({"K", "Nota"}, {{"0.5", "x,y"}, {"1", "z"}},
                            {Variante({{"V.T", "\"a,b\""}, {"V.N", "1.5"}}),
                             Variante({{"V.T", "\"di \\\"si\\\"\\r\\n\""}}, 2)}),
              "K,Nota,V.T,V.N,codigo\n"
              "0.5,\"x,y\",\"a,b\",1.5,0\n"
              "1,z,\"di \"\"si\"\"\r\n\",,2\n");
    EXPECT_EQ(Csv_por_filas({"K"}, {{"0.25"}, {"+2E3"}}, {Variante({{"V.S", "nan"}}), Variante({})},
                            app::Dialecto_csv::Punto_y_coma),
              "\xEF\xBB\xBFK;V.S;codigo\n0,25;;0\n+2E3;;0\n");
    // Muchas variantes con nombres repetidos, que faltan y de más de 64 KiB
    // en total (el CSV sale en varios trozos), en los dos dialectos.
    std::vector<Resultado_variante> resultados;
    std::vector<std::vector<std::string>> textos;
    std::mt19937 azar(11);
    for (std::size_t v = 0; v < 1500; ++v) {
        std::vector<Valor_impreso> valores;
        const std::size_t cuantos = azar() % 12;
        for (std::size_t i = 0; i < cuantos; ++i)
            valores.push_back({"V.N" + std::to_string(azar() % 5),
                               azar() % 3 == 0 ? "\"t,\\\"" + std::to_string(v) + "\\\"\"" : std::to_string(0.5 * double(i))});
        resultados.push_back(Variante(valores, int(azar() % 3)));
        textos.push_back({std::to_string(v), v % 2 ? "a;b" : "1.25"});
    }
    for (const app::Dialecto_csv d : {app::Dialecto_csv::Coma, app::Dialecto_csv::Punto_y_coma}) {
        const std::string esperado = app::Csv_barrido({"K", "Q"}, textos, resultados, d);
        ASSERT_GT(esperado.size(), std::size_t(1) << 16);
        EXPECT_EQ(Csv_por_filas({"K", "Q"}, textos, resultados, d), esperado);
    }
}

TEST(Filas_barrido, LasFallasSalenEnOrdenConSuMensaje) {
    app::Filas_barrido filas(4);
    Resultado_variante mala = Variante({{"V.A", "1"}}, 2);
    mala.errores = "guion:3: no se puede escribir \"x\"\n";
    filas.agregar(3, mala);
    filas.agregar(0, Variante({{"V.A", "1"}}, 0));
    filas.agregar(1, Variante({}, 3));
    filas.agregar(2, Variante({}, 0));
    std::string visto;
    filas.por_cada_falla([&](std::size_t v, int codigo, std::string_view mensaje) {
        visto += std::to_string(v) + ":" + std::to_string(codigo) + ":" + std::string(mensaje) + "|";
    });
    EXPECT_EQ(visto, "1:3:|3:2:guion:3: no se puede escribir \"x\"\n|");
}

}  // namespace
