// La verificación de las candidatas (asistente/verificacion.h) en un hilo
// propio, para que la interfaz siga: la partida es una copia del programa
// tomada al empezar, en el hilo de quien llama (con la ventana viva quieta
// entre dos tics), y el hilo solo toca esa copia, sus candidatas y su plan.
// Las ventanas vivas siguen a su ritmo mientras tanto y no comparten nada
// mutable con la verificación: la corrida viva da lo mismo con ella que sin
// ella.
//
// Quien la lanzó mira el avance (hechas de total) y si ya está lista desde su
// temporizador; cancelar deja de correr variantes y da una verificación
// cancelada, que no propone nada. Destruirla antes de terminar la cancela y
// espera al hilo.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/nucleo/asistente/verificacion.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/programa/programa.h"

namespace app {

class Verificacion_de_fondo {
public:
    // Copia el programa y lanza el hilo; nullptr con el motivo si la copia o
    // el plan de la prueba no se pueden hacer (nada queda corriendo).
    static std::unique_ptr<Verificacion_de_fondo> Lanzar(
        const Programa& viva, const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
        const sintonia::Modelo_fopdt& modelo, const Prueba_estandar& prueba,
        const Criterio_estable& criterio, std::vector<Candidato> candidatos, std::string& motivo);

    ~Verificacion_de_fondo();
    Verificacion_de_fondo(const Verificacion_de_fondo&) = delete;
    Verificacion_de_fondo& operator=(const Verificacion_de_fondo&) = delete;

    // Candidatas ya simuladas, de total.
    std::size_t hechas() const { return avance_.hechas.load(); }
    std::size_t total() const { return total_; }
    // El hilo terminó: tomar() no espera.
    bool lista() const { return lista_.load(); }
    // No empieza ninguna variante más; la que corre para en su próximo tic.
    // Lo que dé después es una verificación cancelada aunque el hilo ya
    // hubiera terminado: quien cancela no recibe ninguna propuesta.
    void cancelar();
    bool cancelada() const { return cancelada_; }
    // Espera al hilo (si no está lista) y entrega el resultado.
    Verificacion tomar();

private:
    Verificacion_de_fondo() = default;

    std::unique_ptr<Programa> partida_;
    Avance_barrido avance_;
    std::size_t total_ = 0;
    std::atomic<bool> lista_{false};
    bool cancelada_ = false;
    std::optional<Verificacion> resultado_;
    std::thread hilo_;
};

}  // namespace app
