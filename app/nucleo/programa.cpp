#include "app/nucleo/programa.h"

#include "app/nucleo/tendencia_ventanas.h"

namespace app {

Programa::Programa(const Opciones_programa& opciones) : opciones_(opciones) { activar(Cual::Nivel); }

Programa::~Programa() = default;

comun::Ventana* Programa::ventana(Cual cual) {
    if (cual == Cual::Nivel) return nivel_.get();
    return ph_.get();
}

Cual Programa::cual(const comun::Ventana& v) const {
    return &v == nivel_.get() ? Cual::Nivel : Cual::PH;
}

comun::Ventana& Programa::cargar(Cual cual) {
    if (comun::Ventana* v = ventana(cual)) return *v;
    comun::Ventana* nueva = nullptr;
    if (cual == Cual::Nivel) {
        nivel_ = std::make_unique<nivel::Ventana_nivel>(reloj_, generador_, &registro_);
        nueva = nivel_.get();
    } else {
        ph_ = std::make_unique<ph::Ventana_pH>(reloj_, generador_, &registro_);
        nueva = ph_.get();
    }
    if (opciones_.tendencias) enganchar_tendencia(cual);
    enganchar_indicadores(cual);
    if (al_cargar) al_cargar(cual, *nueva);
    return *nueva;
}

comun::Ventana& Programa::activar(Cual cual) {
    comun::Ventana& v = cargar(cual);
    if (activa_ != &v) {
        activa_ = &v;
        v.Activar();
        // La corrida de los indicadores empieza donde la deja la inicialización.
        Indicadores_lazo* i = cual == Cual::Nivel ? indicadores_nivel_.get() : indicadores_ph_.get();
        if (i != nullptr) i->tras_activar();
    }
    return v;
}

void Programa::cerrar(Cual cual) {
    comun::Ventana* v = ventana(cual);
    if (v == nullptr) return;
    if (al_cerrar) al_cerrar(cual, *v);
    if (activa_ == v) activa_ = nullptr;
    if (cual == Cual::Nivel) {
        nivel_.reset();
        tendencia_nivel_.reset();
        indicadores_nivel_.reset();
    } else {
        ph_.reset();
        tendencia_ph_.reset();
        indicadores_ph_.reset();
    }
}

const Tendencia* Programa::tendencia(Cual cual) const {
    return cual == Cual::Nivel ? tendencia_nivel_.get() : tendencia_ph_.get();
}

void Programa::enganchar_tendencia(Cual cual) {
    // El tic de proceso (Timer2 en nivel, Timer1 en pH) corre su manejador de
    // siempre y después se anota lo que quedó en los campos.
    comun::Temporizador* proceso = nullptr;
    Tendencia* tendencia = nullptr;
    if (cual == Cual::Nivel) {
        tendencia_nivel_ = Tendencia_de(*nivel_);
        tendencia = tendencia_nivel_.get();
        proceso = &nivel_->temporizador("Timer2");
    } else {
        tendencia_ph_ = Tendencia_de(*ph_);
        tendencia = tendencia_ph_.get();
        proceso = &ph_->temporizador("Timer1");
    }
    proceso->al_vencer = [manejador = std::move(proceso->al_vencer), tendencia] {
        if (manejador) manejador();
        tendencia->anotar();
    };
}

const Indicadores_lazo* Programa::indicadores(Cual cual) const {
    return cual == Cual::Nivel ? indicadores_nivel_.get() : indicadores_ph_.get();
}

void Programa::enganchar_indicadores(Cual cual) {
    // Nacen con la ventana; cada Activate empieza con ellos una corrida.
    // Envuelven el manejador del tic de proceso que ya hay (con la
    // tendencia), así que toman su muestra al final del tic.
    std::unique_ptr<Indicadores_lazo>& propios =
        cual == Cual::Nivel ? indicadores_nivel_ : indicadores_ph_;
    comun::Ventana& v = *ventana(cual);
    propios = Crear_indicadores(v);
    comun::Temporizador& proceso = v.temporizador(cual == Cual::Nivel ? "Timer2" : "Timer1");
    proceso.al_vencer = [manejador = std::move(proceso.al_vencer), indicadores = propios.get()] {
        if (manejador) manejador();
        indicadores->tras_tic_proceso();
    };
}

}  // namespace app
