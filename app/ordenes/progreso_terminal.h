// La línea de progreso de una corrida larga sin pantalla: en la salida de
// errores, reescrita en su lugar unas cuatro veces por segundo a partir del
// medio segundo de corrida, y borrada al terminar o antes de un error. Solo
// cuando la salida de errores es una terminal y la estándar no (una salida
// que también va a la terminal se mezclaría con ella): nunca en un archivo ni
// en una tubería.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>

#include "app/nucleo/guion/progreso.h"

namespace app {

class Progreso_terminal : public Progreso_guion {
public:
    explicit Progreso_terminal(std::ostream& errores) : errores_(errores) {}
    ~Progreso_terminal() override { borrar(); }

    // true si la salida de errores es una terminal y la estándar no.
    static bool Conviene();

    void empezar(std::size_t lineas) override;
    void linea(std::size_t numero, std::int64_t ms) override;
    void tiempo(std::int64_t ms) override;
    void borrar() override;

private:
    using Reloj = std::chrono::steady_clock;
    void mirar(std::int64_t ms);

    std::ostream& errores_;
    std::size_t lineas_ = 0;
    std::size_t linea_ = 0;
    std::uint32_t llamadas_ = 0;
    Reloj::time_point inicio_{};
    Reloj::time_point mostrado_en_{};
    bool mostrado_ = false;
};

}  // namespace app
