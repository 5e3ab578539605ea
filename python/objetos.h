// Los objetos que el módulo entrega a Python y cómo se comparte una sesión
// entre hilos. Un Programa de Python es una Sesion compartida: sus ventanas
// la mantienen viva aunque el Programa ya no se nombre.
#pragma once

#include <pybind11/pybind11.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "app/sintonia/identificacion.h"
#include "app/sintonia/modelo_fopdt.h"

#include "comun/descriptor_ventana.h"
#include "python/sesion.h"

namespace modulo {

struct Programa_py {
    std::shared_ptr<Sesion> sesion;
};

// Una ventana del programa, por su descriptor.
struct Ventana_py {
    std::shared_ptr<Sesion> sesion;
    const Descriptor* descriptor;
};

// Un lazo del descriptor de una ventana (la ficha, sin la ventana viva).
struct Lazo_py {
    const Descriptor* descriptor;
    const comun::Lazo_control* lazo;
};

// simulador.Modelo: hecho a mano o ajustado por identificar (con su calidad).
struct Modelo_py {
    sintonia::Modelo_fopdt modelo;
    std::optional<sintonia::Identificacion> ajuste;
};

// Los controles con nombre de la tabla de la ventana, en su orden, como
// objetos simulador.Control (enlace_descriptor.cpp).
pybind11::list Controles_de(const Descriptor& d);

// El uso exclusivo de la sesión mientras dura. Si otro hilo la está usando,
// espera sin el GIL: ese hilo puede estar corriendo el modelo sin él y
// necesitarlo para terminar, y los demás hilos de Python siguen corriendo.
// La espera va por tramos: entre uno y otro atiende las señales, así que
// Ctrl+C corta la espera (KeyboardInterrupt) aunque el otro hilo tarde horas.
class Cerrojo {
public:
    explicit Cerrojo(Sesion& sesion) : cerrojo_(sesion.uso(), std::try_to_lock) {
        while (!cerrojo_.owns_lock()) {
            {
                pybind11::gil_scoped_release sin_gil;
                if (cerrojo_.try_lock_for(std::chrono::milliseconds(50))) break;
            }
            if (PyErr_CheckSignals() != 0) throw pybind11::error_already_set();
        }
    }

private:
    std::unique_lock<std::timed_mutex> cerrojo_;
};

}  // namespace modulo
