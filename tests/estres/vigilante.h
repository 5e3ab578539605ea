// Vigilante de las propiedades que el programa debe cumplir siempre, pase lo
// que pase en los campos: ningún valor del registro de estado sin valor
// finito, ningún texto basura escrito por un manejador, ningún dibujo sin
// coordenadas, ningún indicador del lazo sin valor válido, intervalos de
// temporizador en rango y manejadores que vuelven pronto. Envuelve los manejadores de botones y temporizadores de cada
// ventana cargada para revisar después de cada uno.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/programa/programa.h"

namespace estres {

class Vigilante {
public:
    // Adopta las ventanas ya cargadas y se engancha a las que se carguen.
    explicit Vigilante(app::Programa& programa,
                       std::chrono::nanoseconds limite_manejador = std::chrono::seconds(1));
    ~Vigilante();
    Vigilante(const Vigilante&) = delete;
    Vigilante& operator=(const Vigilante&) = delete;

    // El usuario acaba de teclear en el campo de la fila indice: su texto es
    // ahora del usuario y no de un manejador.
    void tecleado(const comun::Descriptor_ventana& ventana, std::size_t indice);

    // Corre un manejador que no pasa por un botón ni un temporizador (el
    // Activate), midiendo su duración, y revisa después.
    //
    // La duración es tiempo de procesador del hilo, no de pared: una máquina
    // cargada, o un hilo que el sistema deja esperando, no hace "tardar" a un
    // manejador que trabaja lo mismo. La cota por omisión (1 s de procesador
    // para manejadores que hacen su trabajo en microsegundos) deja margen a
    // la máquina más lenta y a los sanitizadores; la supera solo un
    // manejador que de verdad no vuelve.
    template <class F>
    void vigilar(std::string_view que, F&& manejador) {
        const std::chrono::nanoseconds inicio = Procesador_del_hilo();
        manejador();
        medir(que, Procesador_del_hilo() - inicio);
        revisar(que);
    }

    // Tiempo de procesador consumido por el hilo que llama.
    static std::chrono::nanoseconds Procesador_del_hilo();

    // Revisa todas las propiedades; que nombra lo que acaba de correr.
    void revisar(std::string_view que);

    // Eco de dibujo ("dibujos si"): cada operación se revisa al anotarse.
    void fijar_eco(bool encendido);
    bool eco() const { return eco_; }

    // El primer problema encontrado, o vacío.
    const std::string& problema() const { return problema_; }
    bool hay_problema() const { return !problema_.empty(); }

    std::uint64_t manejadores_revisados() const { return manejadores_; }
    std::uint64_t lineas_de_dibujo() const { return lineas_; }
    std::uint64_t textos_revisados() const { return textos_; }

private:
    // Lo que el vigilante recuerda de una ventana cargada.
    struct Vista {
        comun::Ventana* ventana = nullptr;
        std::vector<std::size_t> campos;       // filas de campos de texto
        std::vector<std::string> textos;       // texto de cada fila tras la última revisión
        std::vector<std::uint64_t> versiones;  // versión de cada fila tras la última revisión
    };

    void adoptar(const comun::Descriptor_ventana& d, comun::Ventana& ventana, bool recien_cargada);
    void envolver(comun::Ventana& ventana);
    void medir(std::string_view que, std::chrono::nanoseconds duracion);
    void revisar_campos(std::string_view que);
    void revisar_ventana(const comun::Ventana& ventana, std::string_view que);
    void revisar_linea_de_dibujo(std::string_view linea);
    bool es_copia_de_texto_previo(std::string_view texto) const;
    void anotar(std::string mensaje);

    app::Programa& programa_;
    std::chrono::nanoseconds limite_;
    // Los manejadores envueltos llegan al vigilante por aquí; al morir este,
    // queda nulo y los manejadores corren sin vigilancia.
    std::shared_ptr<Vigilante*> enlace_ = std::make_shared<Vigilante*>(this);
    std::vector<Vista> vistas_;  // una por ventana del registro, en su orden
    bool eco_ = false;
    std::string problema_;
    std::uint64_t manejadores_ = 0, lineas_ = 0, textos_ = 0;
};

// Texto imprimible y corto para un informe (bytes raros como \xHH).
std::string Mostrar_texto(std::string_view texto);

}  // namespace estres
