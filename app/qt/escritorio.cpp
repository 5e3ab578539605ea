#include "app/qt/escritorio.h"

#include <QCoreApplication>

#include "app/qt/acciones_archivo.h"

namespace app::interfaz {

Escritorio::Escritorio(Programa& programa, Planificador::Fuente_tiempo fuente)
    : programa_(programa),
      planificador_(programa.reloj(), std::move(fuente)),
      refresco_(planificador_, Intervalo_refresco_ms, [this] { poner_al_dia(); }) {
    al_terminar = [] { QCoreApplication::quit(); };
    programa_.al_cargar = [this](Cual cual, comun::Ventana& modelo) { abrir(cual, modelo); };
    programa_.al_cerrar = [this](Cual cual, comun::Ventana&) { retirar(cual); };
    // El programa ya cargó y activó su primera ventana antes de existir la interfaz.
    for (Cual cual : {Cual::Nivel, Cual::PH})
        if (comun::Ventana* modelo = programa_.ventana(cual)) abrir(cual, *modelo);
}

Escritorio::~Escritorio() {
    programa_.al_cargar = nullptr;
    programa_.al_cerrar = nullptr;
    for (auto& [cual, ventana] : ventanas_) {
        ventana->soltar_modelo();
        delete ventana;
    }
}

void Escritorio::arrancar() {
    planificador_.arrancar();
    refresco_.arrancar();
}

Ventana_principal* Escritorio::ventana(Cual cual) {
    auto it = ventanas_.find(cual);
    return it == ventanas_.end() ? nullptr : it->second;
}

void Escritorio::abrir(Cual cual, comun::Ventana& modelo) {
    if (ventana(cual) != nullptr) return;
    Ventana_principal::Avisos avisos;
    avisos.activada = [this, cual] { programa_.activar(cual); };
    avisos.cerrada = [this, cual] { cerrada_por_el_usuario(cual); };
    avisos.ir_a = [this](Cual otra) { ir_a(otra); };
    avisos.archivo = [this, cual](Accion_archivo accion) { archivo(cual, accion); };
    auto* nueva = new Ventana_principal(modelo, std::move(avisos));
    nueva->fijar_indicadores(programa_.indicadores(cual));
    ventanas_[cual] = nueva;
    nueva->mostrar_maximizada();
}

void Escritorio::ir_a(Cual cual) {
    programa_.activar(cual);  // carga (y abre) la ventana si no lo estaba
    if (Ventana_principal* v = ventana(cual)) {
        v->poner_al_dia();
        v->traer_al_frente();
    }
}

void Escritorio::retirar(Cual cual) {
    Ventana_principal* v = ventana(cual);
    if (v == nullptr) return;
    ventanas_.erase(cual);
    v->soltar_modelo();
    v->hide();
    v->deleteLater();
}

void Escritorio::cerrada_por_el_usuario(Cual cual) {
    // Cerrar descarga la ventana: sus temporizadores paran y la próxima vez
    // se carga de nuevo con sus valores por omisión.
    programa_.cerrar(cual);
    if (programa_.ventana(Cual::Nivel) == nullptr && programa_.ventana(Cual::PH) == nullptr &&
        al_terminar)
        al_terminar();
}

void Escritorio::poner_al_dia() {
    for (auto& [cual, ventana] : ventanas_) ventana->poner_al_dia();
}

void Escritorio::archivo(Cual cual, Accion_archivo accion) {
    if (accion == Accion_archivo::Salir) {
        if (al_terminar) al_terminar();
        return;
    }
    // Una práctica abierta pudo cargar la otra ventana y cambiar la activa:
    // las vistas se ponen al día y la activa del programa pasa al frente.
    if (Atender_archivo(programa_, cual, accion, ventana(cual), dialogos) &&
        programa_.activa() != nullptr)
        ir_a(programa_.cual(*programa_.activa()));
    poner_al_dia();
}

}  // namespace app::interfaz
