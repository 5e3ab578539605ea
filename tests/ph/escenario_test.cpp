// Una corrida completa con el reloj virtual: manual con el mando por omisión,
// un mando tecleado, el esclavo en automático con una consigna, la cascada,
// RUN y RESET. En seis momentos se comparan todos los campos, las opciones,
// los temporizadores, el registro de estado y los sorteos consumidos con un
// cálculo aparte de la misma planta.
#include <gtest/gtest.h>

#include <string>

#include "banco_ph.h"
#include "escenario_esperado.h"

namespace ph {
namespace {

using pruebas::Banco;
using pruebas::Foto;

std::string Modo_maestro(Banco& b) {
    return b.activa("Opcion_manual_maestro") ? "manual" : "auto";
}

std::string Modo_esclavo(Banco& b) {
    if (b.activa("Opcion_manual_esclavo")) return "manual";
    if (b.activa("Opcion_automatico_esclavo")) return "auto";
    return "cascada";
}

void Comparar(Banco& b, const Foto& f, const char* momento) {
    SCOPED_TRACE(momento);
    for (const auto& [campo, texto] : f.campos) EXPECT_EQ(b.texto(campo), texto) << campo;
    for (const comun::Valor_estado& v : b.ventana.valores_estado()) {
        const auto it = f.estado.find(std::string(v.nombre));
        EXPECT_EQ(v.valor, it == f.estado.end() ? 0.0 : it->second) << v.nombre;
    }
    EXPECT_EQ(Modo_maestro(b), f.maestro);
    EXPECT_EQ(Modo_esclavo(b), f.esclavo);
    EXPECT_EQ(b.intervalo("Timer1"), f.timer1);
    EXPECT_EQ(b.intervalo("Timer2"), f.timer2);
    // El generador está justo f.sorteos números después de su estado de partida.
    EXPECT_EQ(pruebas::Sorteos_entre(comun::Generador{}, b.generador, 1000), f.sorteos);
}

TEST(EscenarioPH, CorridaCompletaDeManualACascadaConRunYReset) {
    Banco b;
    b.ventana.Activar();
    b.reloj.avanzar_hasta(7200);
    Comparar(b, pruebas::foto_A, "manual, 30 s");

    b.escribir("OP_controlador_esclavo", "40");
    b.reloj.avanzar_hasta(14400);
    Comparar(b, pruebas::foto_B, "mando 40 %");

    b.elegir("Opcion_automatico_esclavo");
    b.escribir("SP_flujo_en_esclavo", "0.25");
    b.reloj.avanzar_hasta(21600);
    Comparar(b, pruebas::foto_C, "esclavo automático");

    b.elegir("Opcion_cascada_esclavo");
    b.reloj.avanzar_hasta(36000);
    Comparar(b, pruebas::foto_D, "cascada");

    b.pulsar("Command1");
    b.reloj.avanzar_hasta(46000);
    Comparar(b, pruebas::foto_E, "RUN a 500 ms");

    b.pulsar("Command4");
    b.reloj.avanzar_hasta(50000);
    Comparar(b, pruebas::foto_F, "RESET");
}

}  // namespace
}  // namespace ph
