// Ctrl+C durante una llamada larga que corre sin el GIL (correr, correr_guion,
// sintonizar verificada). Python anota la señal en su manejador de C y solo
// la atiende el hilo principal cuando vuelve a Python; el vigía, llamado por
// la corrida entre líneas y cada tanto entre tics, toma el GIL a lo sumo
// cada Intervalo, la atiende (PyErr_CheckSignals) y, si levantó algo, pide
// cancelar. Quien llamó levanta después esa excepción (KeyboardInterrupt).
// Mirar más o menos seguido no cambia nada de la corrida: solo cuánto tarda
// en notarse la tecla.
#pragma once

#include <pybind11/pybind11.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/guion/progreso.h"

namespace modulo {

class Vigia_teclado final : public app::Progreso_guion {
public:
    // Con el GIL, en el hilo que llama: solo el principal recibe señales, y en
    // otro el vigía no mira nunca (no gasta el GIL en nada).
    Vigia_teclado();

    // Progreso_guion: cada línea y cada tanto durante una espera.
    void empezar(std::size_t) override {}
    void linea(std::size_t, std::int64_t) override { mirar(); }
    void tiempo(std::int64_t) override { mirar(); }
    void borrar() override {}

    // Para las órdenes que corren copias (la verificación): el avance que
    // se cancela y un vigilar que mira las señales.
    app::Opciones_barrido opciones_barrido();

    const std::atomic<bool>& cancelar() const { return avance_.cancelar; }
    // Con el GIL: levanta la excepción de la señal, si la hubo.
    void levantar_si_hubo();

    // Sin el GIL: mira las señales si pasó Intervalo desde la última vez.
    void mirar();

private:
    static constexpr std::chrono::milliseconds Intervalo{20};
    bool principal_ = false;
    std::chrono::steady_clock::time_point ultima_;
    app::Avance_barrido avance_;
    std::optional<pybind11::error_already_set> interrupcion_;
};

}  // namespace modulo
