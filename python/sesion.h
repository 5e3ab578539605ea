// Un programa de Python: un app::Programa recién arrancado y las órdenes que
// el módulo le da, sin nada de Python. Cada orden hace lo que su línea de
// guion (las mismas comprobaciones y los mismos mensajes, de
// app/nucleo/guion/ordenes_control.h) y, si no vale, lanza Error_valor sin haber
// cambiado nada. A diferencia del guion, las órdenes sobre controles actúan
// sobre la ventana que se nombra aunque no sea la activa: solo ventana()
// activa una ventana, como la orden "ventana".
//
// El anfitrión de las órdenes del guion vive lo que la sesión, como en el
// programa de escritorio: el asistente anota cada lazo desde el arranque (lo
// que identificar necesita de la ventana de pH, cuyo maestro no traza el
// gráfico) y recuerda el último modelo identificado, tanto por las llamadas
// como por las líneas de correr(), para el sintonizar siguiente.
//
// Una sesión no se usa desde dos hilos a la vez: quien la comparte toma uso().
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/nucleo/guion/anfitrion.h"
#include "app/nucleo/asistente/ordenes.h"
#include "app/nucleo/tendencia/dialecto_csv.h"
#include "app/nucleo/programa/programa.h"
#include "app/nucleo/barrido/motor.h"
#include "app/nucleo/guion/progreso.h"
#include "comun/controles.h"
#include "comun/descriptor_ventana.h"
#include "comun/ventana.h"

namespace modulo {

using Descriptor = comun::Descriptor_ventana;

class Sesion {
public:
    Sesion();

    std::timed_mutex& uso() { return uso_; }
    app::Programa& programa() { return programa_; }

    // "ventana NOMBRE": la activa (cargándola si hace falta) y da su descriptor.
    const Descriptor& ventana(std::string_view nombre);
    // La ventana cargada del descriptor (todas las del programa lo están:
    // ninguna orden las cierra).
    comun::Ventana& cargada(const Descriptor& d);

    // "esperar" por tandas, para que quien espera pueda atender otra cosa
    // entre una y otra (Python, una interrupción del teclado): entrega a lo
    // sumo tope tics hasta el instante hasta (ms) y devuelve true si llegó.
    // Tanda tras tanda es la misma corrida que "esperar" de una vez.
    bool esperar_tanda(std::int64_t hasta, std::int64_t tope);

    // "escribir", "teclear", "clic" y "tic" sobre la ventana del descriptor.
    void escribir(const Descriptor& d, std::string_view control, std::string_view texto);
    void teclear(const Descriptor& d, std::string_view control, std::string_view texto);
    void clic(const Descriptor& d, std::string_view control);
    comun::Temporizador& temporizador(const Descriptor& d, std::string_view nombre);
    // El campo de texto de ese nombre, para leerlo.
    const comun::Campo& campo(const Descriptor& d, std::string_view control);

    // "exportar" y "grafico" de la ventana del descriptor; Error_archivo si no se puede.
    void exportar(const Descriptor& d, const std::string& ruta,
                  app::Dialecto_csv dialecto = app::Dialecto_csv::Coma);
    void grafico(const Descriptor& d, const std::string& ruta);

    // "informe" de la ventana del descriptor (con desde_su_comienzo, cada
    // corrida con su tiempo desde su primera fila): Error_valor si un número no es
    // de una corrida archivada o la extensión no es de figura (nada se
    // escribe), Error_archivo si no se puede escribir.
    void informe(const Descriptor& d, const std::string& ruta,
                 std::span<const std::uint64_t> corridas, bool desde_su_comienzo = false);

    // "identificar" sobre la ventana del descriptor: el modelo queda como el
    // último de la sesión y se devuelve, con lo que la orden imprime en
    // impreso; Error_valor con el mensaje de la orden si no se puede.
    const app::Identificacion_lazo& identificar(const Descriptor& d,
                                                std::optional<std::string_view> lazo,
                                                double desde, double hasta, std::string& impreso);
    // "sintonizar" sobre el último modelo, que debe ser de esta ventana; la
    // verificación corre sus copias con opciones (las de un vigía de Ctrl+C).
    app::Resultado_sintonia sintonizar(const Descriptor& d, const app::Pedido_sintonia& pedido,
                                       const app::Opciones_barrido& opciones = {});
    // El último modelo identificado, por una llamada o por una línea de correr().
    const app::Identificacion_lazo* ultimo_modelo() {
        const auto& ultimo = anfitrion_.asistente()->ultimo;
        return ultimo ? &*ultimo : nullptr;
    }

    // La práctica de las ventanas cargadas, como texto o en un archivo, y abrir
    // una: Error_archivo si no se puede leer o escribir, Error_valor con
    // "línea N: motivo" si no es una práctica (entonces nada cambia).
    std::string practica();
    void guardar_practica(const std::string& ruta);
    void abrir_practica(const std::string& ruta);

    // Las líneas de un guion sobre este programa, tal como corren en el
    // ejecutor: devuelve lo impreso; la primera línea mala lanza Error_guion
    // ("guion:N: motivo") y las anteriores ya corrieron. Con progreso y
    // cancelar (un vigía de Ctrl+C), la corrida para entre dos líneas o dos
    // tics cuando se cancela y devuelve lo impreso hasta ahí.
    std::string correr(std::string_view guion, app::Progreso_guion* progreso = nullptr,
                       const std::atomic<bool>* cancelar = nullptr);

private:
    std::timed_mutex uso_;
    app::Programa programa_;
    app::Anfitrion_programa anfitrion_;  // después del programa, que debe vivir más
};

}  // namespace modulo
