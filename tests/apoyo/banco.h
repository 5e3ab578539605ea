// Banco de pruebas de una ventana, el mismo para todas: la ventana sola,
// recién cargada y sin activar, con su reloj virtual, su generador y el eco de
// dibujos, y los verbos con que una prueba la maneja como lo haría el guion o
// el usuario. Un generador "espejo", en el mismo estado de partida, sirve para
// calcular aparte los sorteos que la ventana debería tomar.
//
//     prueba::Banco<nivel::Ventana_nivel> b;
//     b.activar();
//     b.escribir("Setpoint", "60");
//     b.elegir("Opcion_auto");
//     b.tic("Timer2", 10);
//     EXPECT_EQ(b.texto("PV_controlador"), "...");
//
// Cada ventana tiene en su carpeta de pruebas un banco derivado con los
// nombres de sus temporizadores (tic_proceso y los demás).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comun/aleatorio.h"
#include "comun/controles.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "tests/apoyo/revision.h"

namespace prueba {

template <class V>
class Banco {
public:
    Banco() = default;
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    // Evento Activate, como al cargarla el programa o al volver a ella.
    void activar() { ventana.Activar(); }

    // Campos: el texto que muestran, su número y teclear un texto nuevo.
    const std::string& texto(std::string_view campo) { return ventana.campo(campo).texto(); }
    double numero(std::string_view campo) { return ventana.campo(campo).numero(); }
    void escribir(std::string_view campo, std::string_view texto) {
        ventana.campo(campo).fijar_texto(texto);
    }
    // Opciones y botones.
    void elegir(std::string_view opcion) { ventana.opcion(opcion).seleccionar(); }
    bool activa(std::string_view opcion) { return ventana.opcion(opcion).activa(); }
    void pulsar(std::string_view boton) { ventana.boton(boton).pulsar(); }
    // Temporizadores: su intervalo (ms) y tics dados a mano, como "tic" del
    // guion; el reloj no se mueve y el calendario no cambia.
    std::int64_t intervalo(std::string_view temporizador) {
        return ventana.temporizador(temporizador).intervalo();
    }
    void tic(std::string_view temporizador, int veces = 1) {
        for (int i = 0; i < veces; ++i) ventana.temporizador(temporizador).al_vencer();
    }

    // El registro de estado, y sus valores por nombre.
    decltype(auto) e() { return ventana.estado(); }
    decltype(auto) e() const { return ventana.estado(); }
    std::map<std::string, double> valores() const { return Valores_estado(ventana); }

    // Desde ahora cada operación de dibujo queda, como línea de texto, en `dibujos`.
    void grabar_dibujos() {
        registro.salida = [this](std::string_view linea) { dibujos.emplace_back(linea); };
    }

    // El espejo salta n sorteos.
    void saltar(int n) {
        for (int i = 0; i < n; ++i) espejo.Aleatorio();
    }
    // La ventana tomó exactamente los mismos sorteos que el espejo.
    void exigir_mismos_sorteos() { EXPECT_EQ(generador.Aleatorio(), espejo.Aleatorio()); }

    comun::Reloj reloj;
    comun::Generador generador;
    comun::Generador espejo;
    comun::Registro_dibujos registro;
    std::vector<std::string> dibujos;
    V ventana{reloj, generador, &registro};
};

}  // namespace prueba
