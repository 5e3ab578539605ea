// Banco de pruebas de Ventana_nivel: una ventana recién abierta y activada,
// con su reloj y su generador propios, más un generador "espejo" en el mismo
// estado de partida con el que cada prueba calcula aparte los sorteos que la
// ventana debería tomar.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comun/aleatorio.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "nivel/ventana_nivel.h"

namespace prueba {

class Tanque : public ::testing::Test {
protected:
    Tanque() { ventana.Activar(); }

    std::string texto(std::string_view campo) { return ventana.campo(campo).texto(); }
    void escribir(std::string_view campo, std::string_view texto) {
        ventana.campo(campo).fijar_texto(texto);
    }
    void clic(std::string_view boton) { ventana.boton(boton).pulsar(); }
    void seleccionar(std::string_view opcion) { ventana.opcion(opcion).seleccionar(); }
    // Manejadores de los temporizadores llamados a mano (no mueven el reloj).
    void tic(int veces = 1) {
        for (int i = 0; i < veces; ++i) ventana.temporizador("Timer2").al_vencer();
    }
    void tic_geometria() { ventana.temporizador("Timer1").al_vencer(); }
    std::int64_t intervalo(std::string_view temporizador) {
        return ventana.temporizador(temporizador).intervalo();
    }
    float sombra() { return ventana.figura("Sombra").alto(); }
    const nivel::Estado_nivel& e() const { return ventana.estado(); }

    // Caudal de entrada constante y transmisor perfecto: el tic no depende
    // de los sorteos (que se toman igual).
    void sin_azar() {
        escribir("Sigma_flujo", "0");
        escribir("Ruido_nivel", "0");
        escribir("Deriva_nivel", "0");
    }
    // Empieza a guardar cada operación de dibujo en `dibujos`.
    void grabar_dibujos() {
        registro.salida = [this](std::string_view linea) { dibujos.emplace_back(linea); };
    }
    // Valores del registro de estado por nombre.
    std::map<std::string, double> valores() const {
        std::map<std::string, double> m;
        for (const comun::Valor_estado& v : ventana.valores_estado())
            m[std::string(v.nombre)] = v.valor;
        return m;
    }
    // El espejo salta n sorteos.
    void saltar(int n) {
        for (int i = 0; i < n; ++i) espejo.Aleatorio();
    }
    // Ruido gaussiano del espejo, sumado aquí sorteo a sorteo.
    double gaussiano_espejo() {
        double suma = 0.0;
        for (int i = 0; i < 12; ++i) suma += espejo.Aleatorio();
        return suma - 6.0;
    }
    // La ventana tomó exactamente los mismos sorteos que el espejo.
    void mismos_sorteos() { EXPECT_EQ(generador.Aleatorio(), espejo.Aleatorio()); }

    comun::Reloj reloj;
    comun::Generador generador;
    comun::Generador espejo;
    comun::Registro_dibujos registro;
    std::vector<std::string> dibujos;
    nivel::Ventana_nivel ventana{reloj, generador, &registro};
};

}  // namespace prueba
