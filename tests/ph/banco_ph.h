// Banco de pruebas de Ventana_pH: una ventana sola con su reloj virtual, su
// generador y el eco de dibujos, y ayudas para teclear, pulsar, dar tics y
// contar los sorteos que consume cada paso.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comun/aleatorio.h"
#include "comun/controles.h"
#include "comun/registro_dibujos.h"
#include "comun/reloj.h"
#include "ph/ventana_ph.h"

namespace ph::pruebas {

// Cuántos sorteos separan a `antes` de `ahora` (hasta `tope`); -1 si ninguno.
inline int Sorteos_entre(const comun::Generador& antes, const comun::Generador& ahora,
                         int tope = 200) {
    comun::Generador adelantado = antes;
    for (int k = 0; k <= tope; ++k) {
        comun::Generador a = adelantado, b = ahora;
        bool iguales = true;
        for (int i = 0; i < 6 && iguales; ++i) iguales = a.Aleatorio() == b.Aleatorio();
        if (iguales) return k;
        adelantado.Aleatorio();
    }
    return -1;
}

struct Banco {
    comun::Reloj reloj;
    comun::Generador generador;
    comun::Registro_dibujos registro;
    std::vector<std::string> dibujos;  // eco de las operaciones de dibujo
    Ventana_pH ventana{reloj, generador, &registro};

    Estado_pH& e() { return ventana.estado(); }
    const std::string& texto(std::string_view campo) { return ventana.campo(campo).texto(); }
    double numero(std::string_view campo) { return ventana.campo(campo).numero(); }
    void escribir(std::string_view campo, std::string_view texto) {
        ventana.campo(campo).fijar_texto(texto);
    }
    void elegir(std::string_view opcion) { ventana.opcion(opcion).seleccionar(); }
    bool activa(std::string_view opcion) { return ventana.opcion(opcion).activa(); }
    void pulsar(std::string_view boton) { ventana.boton(boton).pulsar(); }
    std::int64_t intervalo(std::string_view timer) {
        return ventana.temporizador(timer).intervalo();
    }
    // Tics dados a mano, como "tic TimerN" del guion (el calendario no cambia).
    void tic_proceso(int veces = 1) {
        for (int i = 0; i < veces; ++i) ventana.temporizador("Timer1").al_vencer();
    }
    void tic_valvula(int veces = 1) {
        for (int i = 0; i < veces; ++i) ventana.temporizador("Timer2").al_vencer();
    }
    void encender_eco() {
        registro.salida = [this](std::string_view l) { dibujos.emplace_back(l); };
    }
};

// Ningún texto de campo de la ventana dice nan ni inf.
inline std::string Textos_sin_valor(Ventana_pH& v) {
    std::string malos;
    for (std::size_t i = 0; i < v.tabla().size(); ++i) {
        const comun::Control& c = v.control(i);
        if (c.clase() != comun::Clase_control::Campo) continue;
        const std::string& t = static_cast<const comun::Campo&>(c).texto();
        std::string minus;
        for (char ch : t) minus += char(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        if (minus.find("nan") != std::string::npos || minus.find("inf") != std::string::npos)
            malos += std::string(c.nombre()) + "=" + t + " ";
    }
    return malos;
}

// Todos los números del registro son finitos.
inline std::string Estado_no_finito(const Ventana_pH& v) {
    std::string malos;
    for (const comun::Valor_estado& x : v.valores_estado())
        if (!std::isfinite(x.valor)) malos += std::string(x.nombre) + " ";
    return malos;
}

}  // namespace ph::pruebas
