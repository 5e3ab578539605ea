// La línea de progreso de una corrida larga sin pantalla: en la salida de
// errores, reescrita en su lugar unas cuatro veces por segundo a partir del
// medio segundo de corrida, y borrada al terminar o antes de un error. Solo
// cuando la salida de errores es una terminal y la estándar no (una salida
// que también va a la terminal se mezclaría con ella): nunca en un archivo ni
// en una tubería.
//
// El reloj de pared y los plazos se reciben de quien la crea: el programa usa
// steady_clock y los plazos de siempre; una prueba pasa un reloj falso y
// comprueba en tiempo ficticio cuándo aparece, cada cuánto se reescribe y que
// se borra, igual en una máquina rápida que en una lenta.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <utility>

#include "app/nucleo/guion/progreso.h"

namespace app {

class Progreso_terminal : public Progreso_guion {
public:
    using Reloj = std::chrono::steady_clock;
    using Leer_reloj = std::function<Reloj::time_point()>;

    struct Plazos {
        // Desde cuándo se muestra (antes, una corrida corta no ensucia nada).
        std::chrono::milliseconds desde{500};
        // Cada cuánto se reescribe, como mucho.
        std::chrono::milliseconds cada{250};
        // Cada cuántos avisos se mira el reloj: un guion de millones de líneas
        // cortas no paga la lectura en cada una.
        std::uint32_t avisos_por_lectura = 64;
    };

    explicit Progreso_terminal(std::ostream& errores)
        : Progreso_terminal(errores, Plazos{}, [] { return Reloj::now(); }) {}
    Progreso_terminal(std::ostream& errores, Plazos plazos, Leer_reloj reloj)
        : errores_(errores), plazos_(plazos), reloj_(std::move(reloj)) {}
    ~Progreso_terminal() override { borrar(); }

    // true si la salida de errores es una terminal y la estándar no.
    static bool Conviene();

    void empezar(std::size_t lineas) override;
    void linea(std::size_t numero, std::int64_t ms) override;
    void tiempo(std::int64_t ms) override;
    void borrar() override;

private:
    void mirar(std::int64_t ms);

    std::ostream& errores_;
    Plazos plazos_;
    Leer_reloj reloj_;
    std::size_t lineas_ = 0;
    std::size_t linea_ = 0;
    std::uint32_t llamadas_ = 0;
    Reloj::time_point inicio_{};
    Reloj::time_point mostrado_en_{};
    bool mostrado_ = false;
};

}  // namespace app
