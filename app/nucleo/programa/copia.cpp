#include "app/nucleo/programa/copia.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "comun/controles.h"

namespace app {
namespace {

// El primer temporizador que la ventana cargó en su reloj: las ventanas se
// cargan en la copia en este orden para que los empates se resuelvan igual.
std::uint64_t Orden_de_carga(const comun::Ventana& v) {
    std::uint64_t orden = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t i = 0; i < v.tabla().size(); ++i) {
        const comun::Control& c = v.control(i);
        if (c.clase() == comun::Clase_control::Temporizador)
            orden = std::min(orden, static_cast<const comun::Temporizador&>(c).orden_de_carga());
    }
    return orden;
}

}  // namespace

Programa::Programa(Sin_ventanas, const Registro_ventanas& registro,
                   const Opciones_programa& opciones)
    : registro_(registro), opciones_(opciones), cargadas_(registro.size()) {
    if (registro_.size() == 0) {
        std::fprintf(stderr, "un programa necesita al menos una ventana en su registro\n");
        std::abort();
    }
    // Cada ventana tiene su archivo aunque no esté cargada; el de una copia
    // empieza vacío: las corridas archivadas son del programa original.
    for (const Descriptor* d : registro_) archivos_.push_back(std::make_unique<Archivo_corridas>(*d));
}

std::unique_ptr<Programa> Copiar_programa(const Programa& original,
                                          const Opciones_programa& opciones, std::string& error,
                                          const comun::Descriptor_ventana* activa) {
    const Registro_ventanas& registro = original.registro();
    std::unique_ptr<Programa> copia(new Programa(Programa::Sin_ventanas{}, registro, opciones));

    std::vector<std::size_t> cargadas;
    for (std::size_t i = 0; i < registro.size(); ++i)
        if (original.cargadas_[i].ventana != nullptr) cargadas.push_back(i);
    std::stable_sort(cargadas.begin(), cargadas.end(), [&](std::size_t a, std::size_t b) {
        return Orden_de_carga(*original.cargadas_[a].ventana) <
               Orden_de_carga(*original.cargadas_[b].ventana);
    });
    for (std::size_t i : cargadas) copia->cargar(registro[i]);

    // La hora primero: el calendario de cada temporizador se copia tal cual.
    copia->reloj_.desplazar(original.reloj_.ahora() - copia->reloj_.ahora());
    for (std::size_t i : cargadas) {
        const comun::Ventana& de = *original.cargadas_[i].ventana;
        comun::Ventana& a = *copia->cargadas_[i].ventana;
        if (!a.copiar_controles_de(de) || !a.copiar_estado_de(de)) {
            error = "la ventana " + std::string(de.nombre()) +
                    " no sabe copiar su registro de estado: no se puede simular aparte";
            return nullptr;
        }
        if (activa != nullptr ? &registro[i] == activa : original.activa_ == &de)
            copia->activa_ = &a;
    }
    if (activa != nullptr && copia->activa_ == nullptr) {
        error = "la ventana " + std::string(activa->nombre) + " no está cargada";
        return nullptr;
    }
    copia->generador_ = original.generador_;
    // Los indicadores cuentan desde la copia, con la válvula donde está.
    for (std::size_t i : cargadas)
        if (Indicadores_lazo* ind = copia->cargadas_[i].indicadores.get()) ind->tras_activar();
    return copia;
}

}  // namespace app
