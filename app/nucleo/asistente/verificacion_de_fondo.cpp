#include "app/nucleo/asistente/verificacion_de_fondo.h"

#include "app/nucleo/programa/copia.h"

namespace app {

std::unique_ptr<Verificacion_de_fondo> Verificacion_de_fondo::Lanzar(
    const Programa& viva, const comun::Descriptor_ventana& d, const comun::Lazo_control& lazo,
    const sintonia::Modelo_fopdt& modelo, const Prueba_estandar& prueba, const Criterio_estable& criterio,
    std::vector<Candidato> candidatos, std::string& motivo) {
    std::unique_ptr<Verificacion_de_fondo> f(new Verificacion_de_fondo);
    // La partida se copia aquí, con la viva quieta; el hilo solo lee la copia.
    f->partida_ = Copiar_programa(viva, {.tendencias = false}, motivo);
    if (f->partida_ == nullptr) return nullptr;
    Plan_prueba plan;
    if (!Planear_prueba(*f->partida_, d, lazo, modelo, prueba, plan, motivo)) return nullptr;
    f->total_ = candidatos.size();
    Verificacion_de_fondo* yo = f.get();
    auto trabajo = [yo, &d, &lazo, modelo, criterio, plan, candidatos = std::move(candidatos)]() mutable {
        Opciones_barrido opciones;
        opciones.avance = &yo->avance_;
        yo->resultado_ = Verificar(*yo->partida_, d, lazo, modelo, criterio, std::move(candidatos), plan, opciones);
        yo->lista_.store(true);
    };
    try {
        f->hilo_ = std::thread(std::move(trabajo));
    } catch (const std::system_error&) {
        // Sin hilos (la edición para el navegador, o el sistema no da más):
        // se verifica aquí mismo y queda lista al volver.
        trabajo();
    }
    return f;
}

Verificacion_de_fondo::~Verificacion_de_fondo() {
    if (hilo_.joinable()) {
        avance_.cancelar.store(true);
        hilo_.join();
    }
}

void Verificacion_de_fondo::cancelar() {
    cancelada_ = true;
    avance_.cancelar.store(true);
}

Verificacion Verificacion_de_fondo::tomar() {
    if (hilo_.joinable()) hilo_.join();
    Verificacion v = std::move(*resultado_);
    if (cancelada_ && !v.cancelada) {
        // Terminó antes de ver la cancelación: igual no se propone nada.
        v.cancelada = true;
        v.elegido.reset();
        v.conclusion = Conclusion_cancelada;
    }
    return v;
}

}  // namespace app
