/*
 * Polls Python's pending signals during a long run, holding an exception until the caller can
 * throw it. mirar stores it and sets the cancel flag; levantar_si_hubo delivers it afterwards.
 */
#include "python/vigia_teclado.h"

#include <pythread.h>

namespace py = pybind11;

namespace modulo {

Vigia_teclado::Vigia_teclado() : ultima_(std::chrono::steady_clock::now()) {
    const py::object principal = py::module_::import("threading").attr("main_thread")();
    principal_ = py::cast<unsigned long>(principal.attr("ident")) == PyThread_get_thread_ident();
}

void Vigia_teclado::mirar() {
    // The cheap tests come first, so most calls return without waiting for the GIL.
    if (!principal_ || avance_.cancelar.load(std::memory_order_relaxed)) return;
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - ultima_ < Intervalo) return;
    ultima_ = ahora;
    py::gil_scoped_acquire con_gil;
    if (PyErr_CheckSignals() != 0) {
        interrupcion_.emplace();  // se lleva la excepción pendiente
        avance_.cancelar.store(true);
    }
}

app::Opciones_barrido Vigia_teclado::opciones_barrido() {
    app::Opciones_barrido opciones;
    opciones.avance = &avance_;
    // The options point to this object, which must outlive the run.
    opciones.vigilar = [this](std::size_t, std::size_t) { mirar(); };
    return opciones;
}

void Vigia_teclado::levantar_si_hubo() {
    if (interrupcion_) {
        py::error_already_set e = std::move(*interrupcion_);
        // Emptied before throwing, so a second call does not raise it again.
        interrupcion_.reset();
        throw e;
    }
}

}  // namespace modulo
