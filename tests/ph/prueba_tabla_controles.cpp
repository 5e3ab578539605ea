// La tabla de controles de Ventana_pH: las reglas de toda tabla (cada
// control dentro de su marco y con su rótulo al lado, nada que se lee tapado,
// el diagrama en la pantalla, ayuda en cada entrada), los grupos de opciones,
// el orden de los temporizadores, la pileta dibujada alrededor de su nombre y
// el gráfico a la medida de su rejilla. Los textos por omisión, leyenda
// incluida, los fija la salida dorada de "mostrar" al abrir
// (tests/guion/casos/ref_ph_omision).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "banco_ph.h"
#include "comun/declaracion.h"
#include "ph/controles_ph.h"
#include "tests/apoyo/tabla_controles.h"

namespace ph {
namespace {

using comun::Clase_control;
using comun::Declaracion;

const Declaracion& Fila(std::string_view nombre) {
    const auto tabla = Controles_pH();
    const auto d = std::find_if(tabla.begin(), tabla.end(),
                                [&](const Declaracion& d) {
                                    return d.nombre == nombre || d.texto == nombre;
                                });
    EXPECT_NE(d, tabla.end()) << nombre;
    return *d;
}

TEST(Tabla_ph, CumpleLasReglasDeTodaTabla) {
    EXPECT_EQ(prueba::Problemas_de_tabla(Controles_pH()), std::vector<std::string>{});
}

TEST(Tabla_ph, Timer1AntesQueTimer2ConSusIntervalosDeCarga) {
    // A igual vencimiento el reloj entrega primero el declarado antes.
    std::vector<std::pair<std::string, int>> temporizadores;
    for (const Declaracion& d : Controles_pH())
        if (d.clase == Clase_control::Temporizador)
            temporizadores.emplace_back(std::string(d.nombre), d.intervalo);
    const std::vector<std::pair<std::string, int>> esperado = {{"Timer1", 240}, {"Timer2", 720}};
    EXPECT_EQ(temporizadores, esperado);
}

TEST(Tabla_ph, ElNombreDeLaPiletaVaEntreSusParedes) {
    // Las paredes son las líneas 5 (izquierda), 6 (fondo) y 7 (derecha), que
    // suben hasta donde llegan las tuberías de entrada.
    const Declaracion& izquierda = Fila("Line5");
    const Declaracion& fondo = Fila("Line6");
    const Declaracion& derecha = Fila("Line7");
    const Declaracion& nombre = Fila("Piscina Neutralización");
    EXPECT_EQ(nombre.marco, izquierda.marco);
    EXPECT_GT(nombre.x, izquierda.x);
    EXPECT_LT(nombre.x + nombre.ancho, derecha.x);
    EXPECT_GT(nombre.y, std::min(izquierda.y, izquierda.alto));
    EXPECT_LT(nombre.y + nombre.alto, fondo.y);
}

TEST(Tabla_ph, ElGraficoTieneLaMedidaDeSuRejilla) {
    // Las divisiones bajan de arriba abajo y la línea media lo cruza entero.
    prueba::Banco_ph b;
    b.activar();
    b.grabar_dibujos();
    b.tic_proceso();
    const Declaracion& g = Fila("Grafico_senal_tiempo");
    bool division = false, media = false;
    for (const std::string& d : b.dibujos) {
        double x1, y1, x2, y2;
        if (std::sscanf(d.c_str(), "Grafico_senal_tiempo Line %lf %lf %lf %lf", &x1, &y1, &x2,
                        &y2) != 4)
            continue;
        EXPECT_LE(std::max(x1, x2), g.ancho) << d;
        EXPECT_LE(std::max(y1, y2), g.alto) << d;
        division = division || (x1 == x2 && y1 == 0 && y2 == g.alto);
        media = media || (y1 == y2 && x1 == 0 && x2 == g.ancho);
    }
    EXPECT_TRUE(division);
    EXPECT_TRUE(media);
}

TEST(Controles_ph, ElegirUnaOpcionSoloApagaLasOtrasDeSuMarco) {
    // Tres grupos: el modo del maestro, el del esclavo y la característica.
    const std::vector<std::vector<std::string>> grupos = {
        {"Opcion_manual_maestro", "Opcion_automatico_maestro"},
        {"Opcion_manual_esclavo", "Opcion_automatico_esclavo", "Opcion_cascada_esclavo"},
        {"Opcion_valvula_igual_porcentaje", "Opcion_valvula_lineal"},
    };
    prueba::Banco_ph b;
    b.activar();
    for (const auto& grupo : grupos) {
        for (const std::string& elegida : grupo) {
            std::vector<bool> otras_antes;
            for (const auto& otro : grupos)
                if (&otro != &grupo)
                    for (const std::string& o : otro) otras_antes.push_back(b.activa(o));
            b.elegir(elegida);
            for (const std::string& o : grupo) EXPECT_EQ(b.activa(o), o == elegida) << o;
            std::vector<bool> otras_despues;
            for (const auto& otro : grupos)
                if (&otro != &grupo)
                    for (const std::string& o : otro) otras_despues.push_back(b.activa(o));
            EXPECT_EQ(otras_antes, otras_despues) << elegida;
        }
    }
}

}  // namespace
}  // namespace ph
