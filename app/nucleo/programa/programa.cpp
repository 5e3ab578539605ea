/*
 * Loads, activates and closes the windows of a registry and routes their events. cargar creates a
 * window and wraps its process timer and its run-closing buttons, so that a tic also feeds the
 * trend, indicators, archive and observers. An initialization, whether from a button or from
 * activar, runs between antes_de_inicializar and tras_inicializar, which close the archived run
 * and begin the next. Registry, cargadas_ and archivos_ share one index per window.
 */
#include "app/nucleo/programa/programa.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "comun/superficie.h"

namespace app {

// The delegated constructor aborts on an empty registry, so registro_[0] exists here.
Programa::Programa(const Registro_ventanas& registro, const Opciones_programa& opciones)
    : Programa(Sin_ventanas{}, registro, opciones) {
    activar(registro_[0]);
}

Programa::~Programa() = default;

Programa::Cargada& Programa::entrada(const Descriptor& d) {
    const std::size_t i = registro_.indice(d);
    // indice returns size() for a descriptor it does not hold. That aborts here, while
    // entrada_si_hay answers null, so lookups tolerate an unknown window and changes to one do
    // not.
    if (i == registro_.size()) {
        std::fprintf(stderr, "ventana que no está en el registro: %.*s\n", int(d.nombre.size()),
                     d.nombre.data());
        std::abort();
    }
    return cargadas_[i];
}

const Programa::Cargada* Programa::entrada_si_hay(const Descriptor& d) const {
    const std::size_t i = registro_.indice(d);
    return i == registro_.size() ? nullptr : &cargadas_[i];
}

comun::Ventana* Programa::ventana(const Descriptor& d) {
    const Cargada* c = entrada_si_hay(d);
    return c != nullptr ? c->ventana.get() : nullptr;
}

const comun::Ventana* Programa::ventana(const Descriptor& d) const {
    const Cargada* c = entrada_si_hay(d);
    return c != nullptr ? c->ventana.get() : nullptr;
}

const Programa::Descriptor* Programa::descriptor_de(const comun::Ventana& v) const {
    for (std::size_t i = 0; i < cargadas_.size(); ++i)
        if (cargadas_[i].ventana.get() == &v) return &registro_[i];
    return nullptr;
}

const Programa::Descriptor* Programa::descriptor_activa() const {
    return activa_ != nullptr ? descriptor_de(*activa_) : nullptr;
}

comun::Ventana& Programa::cargar(const Descriptor& d) {
    Cargada& c = entrada(d);
    if (c.ventana != nullptr) return *c.ventana;
    c.ventana = d.crear(reloj_, generador_, &registro_dibujos_);
    comun::Ventana& v = *c.ventana;
    if (!opciones_.tramas) {
        const auto tabla = v.tabla();
        for (std::size_t k = 0; k < tabla.size(); ++k)
            if (tabla[k].clase == comun::Clase_control::Superficie)
                static_cast<comun::Superficie&>(v.control(k)).dejar_de_rasterizar();
    }
    // Nacen con la ventana; cada Activate empieza con ellos una corrida.
    if (!d.grafico.empty()) {
        if (opciones_.tendencias)
            c.tendencia = std::make_unique<Tendencia>(d.tendencia, v, v.superficie(d.grafico));
        if (!d.indicadores.empty()) c.indicadores = std::make_unique<Indicadores_lazo>(d, v);
    }
    const std::size_t i = registro_.indice(d);
    // El tic de proceso corre su manejador de siempre y después avisa.
    comun::Temporizador& proceso = v.temporizador(d.tic_proceso);
    // The old handler is moved into the lambda before al_vencer is overwritten, so it still runs
    // first and the later steps read the fields it left.
    proceso.al_vencer = [this, i, manejador = std::move(proceso.al_vencer)] {
        if (manejador) manejador();
        tras_tic_proceso(i);
    };
    envolver_cierres(i);
    // La primera corrida va de la carga a la primera inicialización.
    archivos_[i]->enganchar(v, c.tendencia.get(), c.indicadores.get());
    // The listener is told last, when the window already has its trend, indicators, wrapped
    // handlers and archive.
    if (al_cargar) al_cargar(d, v);
    return v;
}

void Programa::envolver_cierres(std::size_t i) {
    comun::Ventana& v = *cargadas_[i].ventana;
    for (const comun::Cierre_corrida& cierre : registro_[i].cierres) {
        comun::Boton& boton = v.boton(cierre.boton);
        // The run is closed before the button's own handler, while the window still holds its
        // final state; the next one begins from what the handler leaves.
        boton.al_pulsar = [this, i, como = cierre.como, manejador = std::move(boton.al_pulsar)] {
            antes_de_inicializar(i, como);
            if (manejador) manejador();
            tras_inicializar(i);
        };
    }
}

void Programa::tras_tic_proceso(std::size_t i) {
    Cargada& c = cargadas_[i];
    // Observers come last, so they find this tic already in the trend, the indicators and the
    // archive. The loop walks observadores_ directly: a callback that subscribes or unsubscribes
    // would change the container under it.
    if (c.tendencia) c.tendencia->anotar();
    if (c.indicadores) c.indicadores->tras_tic_proceso();
    archivos_[i]->tras_tic_proceso();
    for (const Observador& o : observadores_) o.avisar(registro_[i], *c.ventana);
}

void Programa::antes_de_inicializar(std::size_t i, std::string_view como) {
    // The archive closes the run first, so observers can already find it finished while the window
    // is not yet reinitialized.
    archivos_[i]->cerrar_en_curso(como);
    for (const Observador_de_cierre& o : observadores_cierre_)
        o.avisar(registro_[i], *cargadas_[i].ventana, como);
}

void Programa::tras_inicializar(std::size_t i) { archivos_[i]->empezar(); }

comun::Ventana& Programa::activar(const Descriptor& d) {
    comun::Ventana& v = cargar(d);
    // Activating the window that is already active changes nothing, so its run goes on. For a
    // window just loaded, this closes the short run that cargar began.
    if (activa_ != &v) {
        activa_ = &v;
        const std::size_t i = registro_.indice(d);
        antes_de_inicializar(i, Como_activacion);
        v.Activar();
        // La corrida de los indicadores empieza donde la deja la inicialización.
        if (Indicadores_lazo* indicadores = entrada(d).indicadores.get()) indicadores->tras_activar();
        tras_inicializar(i);
    }
    return v;
}

void Programa::cerrar(const Descriptor& d) {
    Cargada& c = entrada(d);
    if (c.ventana == nullptr) return;
    const std::size_t i = registro_.indice(d);
    // Order matters: the run is closed and al_cerrar called while the window is alive, then
    // activa_ is cleared so it does not dangle. The archive lets go before the indicators and
    // trend are destroyed, and the window they were built on goes last.
    antes_de_inicializar(i, Como_cierre);
    if (al_cerrar) al_cerrar(d, *c.ventana);
    if (activa_ == c.ventana.get()) activa_ = nullptr;
    archivos_[i]->soltar();
    c.indicadores.reset();
    c.tendencia.reset();
    c.ventana.reset();
}

const Archivo_corridas& Programa::archivo(const Descriptor& d) const {
    return const_cast<Programa*>(this)->archivo(d);
}

Archivo_corridas& Programa::archivo(const Descriptor& d) {
    entrada(d);  // aborta si no es del registro
    return *archivos_[registro_.indice(d)];
}

const Tendencia* Programa::tendencia(const Descriptor& d) const {
    const Cargada* c = entrada_si_hay(d);
    return c != nullptr ? c->tendencia.get() : nullptr;
}

const Indicadores_lazo* Programa::indicadores(const Descriptor& d) const {
    const Cargada* c = entrada_si_hay(d);
    return c != nullptr ? c->indicadores.get() : nullptr;
}

std::uint64_t Programa::observar_tic_proceso(Observador_tic observador) {
    // Both kinds of observer draw from one counter, so an id belongs to a single subscription and
    // dejar_de_observar can search both lists with it; an unknown id removes nothing.
    const std::uint64_t id = proximo_observador_++;
    observadores_.push_back({id, std::move(observador)});
    return id;
}

std::uint64_t Programa::observar_cierre_corrida(Observador_cierre observador) {
    const std::uint64_t id = proximo_observador_++;
    observadores_cierre_.push_back({id, std::move(observador)});
    return id;
}

void Programa::dejar_de_observar(std::uint64_t id) {
    std::erase_if(observadores_, [id](const Observador& o) { return o.id == id; });
    std::erase_if(observadores_cierre_, [id](const Observador_de_cierre& o) { return o.id == id; });
}

}  // namespace app
