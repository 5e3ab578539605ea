/*
 * Keeps a desktop window and an analysis view for each loaded window of the Programa, in two
 * parallel vectors indexed by registry position. User requests go to the Programa first; its
 * al_cargar and al_cerrar callbacks come back here, where abrir() and retirar() create or withdraw
 * the widgets. Refreshes reach the views through poner_al_dia(), called by refresco_ and directly
 * after menu work. Timers stay idle until arrancar().
 */
#include "app/qt/escritorio/escritorio.h"

#include <QCoreApplication>

#include "app/qt/menus/acciones_archivo.h"

namespace app::qt {

// Both vectors get one null slot per registry entry before the body runs, because abrir() writes
// into them by index without a bounds check.
Escritorio::Escritorio(Programa& programa, Planificador::Fuente_tiempo fuente)
    : programa_(programa),
      anotador_(std::make_unique<Anotador_lazos>(programa)),
      planificador_(programa.reloj(), std::move(fuente)),
      refresco_(planificador_, Intervalo_refresco_ms, [this] { poner_al_dia(); }),
      ventanas_(programa.registro().size(), nullptr),
      analisis_(programa.registro().size(), nullptr) {
    al_terminar = [] { QCoreApplication::quit(); };
    programa_.al_cargar = [this](const comun::Descriptor_ventana& d, comun::Ventana& modelo) {
        abrir(d, modelo);
    };
    programa_.al_cerrar = [this](const comun::Descriptor_ventana& d, comun::Ventana&) { retirar(d); };
    // El programa ya cargó y activó su primera ventana antes de existir la interfaz.
    for (const comun::Descriptor_ventana* d : programa_.registro())
        if (comun::Ventana* modelo = programa_.ventana(*d)) abrir(*d, *modelo);
}

Escritorio::~Escritorio() {
    // The callbacks capture this, while the Programa is only referenced and lives on: left in
    // place, a later load or close would call into a destroyed object.
    programa_.al_cargar = nullptr;
    programa_.al_cerrar = nullptr;
    for (Ventana_principal* ventana : ventanas_) {
        if (ventana == nullptr) continue;
        // The views in analisis_ need no delete of their own: each is a child of its window, and
        // Qt destroys it with the parent.
        ventana->soltar_modelo();
        delete ventana;
    }
}

void Escritorio::arrancar() {
    planificador_.arrancar();
    refresco_.arrancar();
}

Ventana_principal* Escritorio::ventana(const comun::Descriptor_ventana& d) {
    const std::size_t i = programa_.registro().indice(d);
    return i < ventanas_.size() ? ventanas_[i] : nullptr;
}

Vista_analisis* Escritorio::analisis(const comun::Descriptor_ventana& d) {
    const std::size_t i = programa_.registro().indice(d);
    return i < analisis_.size() ? analisis_[i] : nullptr;
}

void Escritorio::abrir_analisis(const comun::Descriptor_ventana& d) {
    if (Vista_analisis* vista = analisis(d)) vista->mostrar();
}

void Escritorio::abrir(const comun::Descriptor_ventana& d, comun::Ventana& modelo) {
    if (ventana(d) != nullptr) return;
    // The lambdas outlive this call, so they copy a pointer to the descriptor, which must stay
    // alive as long as the window does.
    const comun::Descriptor_ventana* propia = &d;
    Ventana_principal::Avisos avisos;
    avisos.activada = [this, propia] { programa_.activar(*propia); };
    avisos.cerrada = [this, propia] { cerrada_por_el_usuario(*propia); };
    avisos.ir_a = [this](const comun::Descriptor_ventana& otra) { ir_a(otra); };
    avisos.archivo = [this, propia](Accion_archivo accion) { archivo(*propia, accion); };
    avisos.carpeta_practicas = [this] { return carpeta_practicas; };
    avisos.abrir_practica = [this, propia](const QString& ruta) {
        QString instrucciones;
        if (Abrir_practica_de(programa_, ruta, ventana(*propia), dialogos, &instrucciones))
            tras_abrir_practica(instrucciones);
        // Runs even if no practice was opened, and after the active window has been brought
        // forward if one was.
        poner_al_dia();
    };
    avisos.analisis = [this, propia] { abrir_analisis(*propia); };
    auto* nueva = new Ventana_principal(modelo, programa_.registro(), d, std::move(avisos),
                                        new Panel_asistente(programa_, d, anotador_.get()));
    nueva->fijar_indicadores(programa_.indicadores(d));
    ventanas_[programa_.registro().indice(d)] = nueva;
    // Se cierra con su ventana; el archivo de corridas sigue en el programa.
    analisis_[programa_.registro().indice(d)] = new Vista_analisis(programa_.archivo(d), dialogos, nueva);
    nueva->mostrar_maximizada();
}

void Escritorio::ir_a(const comun::Descriptor_ventana& d) {
    programa_.activar(d);  // carga (y abre) la ventana si no lo estaba
    if (Ventana_principal* v = ventana(d)) {
        v->poner_al_dia();
        v->traer_al_frente();
    }
}

void Escritorio::retirar(const comun::Descriptor_ventana& d) {
    // Comes before the early return, so the notes on this window are dropped even if it has no
    // widget.
    anotador_->olvidar(d);
    Ventana_principal* v = ventana(d);
    if (v == nullptr) return;
    // Both slots are emptied before the widget goes, so a refresh or lookup in between finds
    // nullptr instead of a dying window. Deletion is deferred because the close can start in the
    // window's own cerrada callback, with its code still on the stack.
    ventanas_[programa_.registro().indice(d)] = nullptr;
    if (Vista_analisis* vista = analisis(d)) vista->hide();
    analisis_[programa_.registro().indice(d)] = nullptr;
    v->soltar_modelo();
    v->hide();
    v->deleteLater();
}

void Escritorio::cerrada_por_el_usuario(const comun::Descriptor_ventana& d) {
    // Cerrar descarga la ventana: sus temporizadores paran y la próxima vez
    // se carga de nuevo con sus valores por omisión.
    programa_.cerrar(d);
    // With two windows loaded, closing one stops at the other and returns; al_terminar runs only
    // once the whole registry is unloaded.
    for (const comun::Descriptor_ventana* otra : programa_.registro())
        if (programa_.ventana(*otra) != nullptr) return;
    if (al_terminar) al_terminar();
}

void Escritorio::poner_al_dia() {
    for (Ventana_principal* ventana : ventanas_)
        if (ventana != nullptr) ventana->poner_al_dia();
    for (Vista_analisis* vista : analisis_)
        if (vista != nullptr) vista->poner_al_dia();
}

void Escritorio::archivo(const comun::Descriptor_ventana& d, Accion_archivo accion) {
    if (accion == Accion_archivo::Salir) {
        if (al_terminar) al_terminar();
        return;
    }
    Ventana_principal* v = ventana(d);
    // Passed as a function, so the chart is rendered only if the action asks for it; without a
    // window it yields a null image.
    const auto en_pantalla = [v] { return v != nullptr ? v->imagen_grafico() : QImage(); };
    QString instrucciones;
    if (Atender_archivo(programa_, d, accion, v, dialogos, en_pantalla, &instrucciones))
        tras_abrir_practica(instrucciones);
    poner_al_dia();
}

void Escritorio::tras_abrir_practica(const QString& instrucciones) {
    // Las vistas se ponen al día y la activa del programa pasa al frente,
    // con lo que pide la práctica al costado.
    if (programa_.descriptor_activa() == nullptr) return;
    ir_a(*programa_.descriptor_activa());
    // Looked up again because the active window may not be the one whose menu was used; the
    // instructions belong in the active one's panel.
    if (Ventana_principal* v = ventana(*programa_.descriptor_activa())) v->panel_practica()->mostrar(instrucciones);
}

}  // namespace app::qt
