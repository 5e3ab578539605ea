// La línea de progreso con un reloj falso: cuándo aparece, cada cuánto se
// reescribe y que al final se borra, en tiempo ficticio, sin depender de lo
// rápida que sea la máquina.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "app/ordenes/progreso_terminal.h"

namespace {

using namespace std::chrono_literals;
using Reloj = app::Progreso_terminal::Reloj;

// Un reloj que solo avanza cuando la prueba lo dice y cuenta sus lecturas.
struct Reloj_falso {
    Reloj::time_point ahora{};
    int lecturas = 0;
    app::Progreso_terminal::Leer_reloj leer() {
        return [this] {
            ++lecturas;
            return ahora;
        };
    }
};

const std::string Borrado = "\r\x1b[K";

std::string Linea(int numero, int segundos) {
    return "\rsimulador: línea " + std::to_string(numero) + " de 78, tiempo virtual " +
           std::to_string(segundos) + " s\x1b[K";
}

TEST(Progreso_terminal, AparecePasadoElUmbralSeRepiteASuPeriodoYSeBorraAlFinal) {
    Reloj_falso reloj;
    std::ostringstream errores;
    {
        app::Progreso_terminal progreso(errores, {500ms, 250ms, 1}, reloj.leer());
        progreso.empezar(78);
        // Antes del medio segundo, nada.
        reloj.ahora += 499ms;
        progreso.linea(3, 12'000);
        EXPECT_EQ(errores.str(), "");
        // Pasado el umbral, la línea con el número de línea y los segundos virtuales.
        reloj.ahora += 1ms;
        progreso.linea(4, 12'999);
        EXPECT_EQ(errores.str(), Linea(4, 12));
        // Antes del período no se reescribe; al cumplirlo, sí, en su lugar.
        reloj.ahora += 249ms;
        progreso.tiempo(20'000);
        EXPECT_EQ(errores.str(), Linea(4, 12));
        reloj.ahora += 1ms;
        progreso.tiempo(21'000);
        EXPECT_EQ(errores.str(), Linea(4, 12) + Linea(4, 21));
    }
    // Al terminar (el destructor), la secuencia que deja la terminal como estaba.
    EXPECT_EQ(errores.str(), Linea(4, 12) + Linea(4, 21) + Borrado);
}

TEST(Progreso_terminal, UnaCorridaCortaNoEscribeNiSiquieraElBorrado) {
    Reloj_falso reloj;
    std::ostringstream errores;
    {
        app::Progreso_terminal progreso(errores, {500ms, 250ms, 1}, reloj.leer());
        progreso.empezar(78);
        for (int i = 1; i <= 78; ++i) {
            reloj.ahora += 6ms;  // 468 ms en total
            progreso.linea(std::size_t(i), i * 1000);
        }
        progreso.borrar();
    }
    EXPECT_EQ(errores.str(), "");
}

TEST(Progreso_terminal, ElRelojSeLeeUnaVezCadaTantosAvisos) {
    Reloj_falso reloj;
    std::ostringstream errores;
    app::Progreso_terminal progreso(errores, {500ms, 250ms, 64}, reloj.leer());
    progreso.empezar(78);
    EXPECT_EQ(reloj.lecturas, 1);
    reloj.ahora += 10s;
    for (int i = 1; i <= 63; ++i) progreso.tiempo(i);
    EXPECT_EQ(reloj.lecturas, 1);
    EXPECT_EQ(errores.str(), "");
    // El aviso 64 mira el reloj y, pasado el umbral, muestra la línea.
    progreso.tiempo(64'000);
    EXPECT_EQ(reloj.lecturas, 2);
    EXPECT_EQ(errores.str(), Linea(0, 64));
    progreso.borrar();
    EXPECT_EQ(errores.str(), Linea(0, 64) + Borrado);
    // Borrar dos veces no escribe dos veces.
    progreso.borrar();
    EXPECT_EQ(errores.str(), Linea(0, 64) + Borrado);
}

}  // namespace
