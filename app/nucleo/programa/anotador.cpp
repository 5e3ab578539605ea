/*
 * Keeps a trend of the control loops of each window that has a chart, one row per process tic. The
 * constructor subscribes to the program; tras_tic then builds a window's columns and trend on the
 * first tic it sees and adds a row, tendencia hands out the result and olvidar drops it. Entries
 * are found by the window's position in the registry, and the window address stored in each is
 * compared with the one now loaded.
 */
#include "app/nucleo/programa/anotador.h"

namespace app {

Columnas_anotadas::Columnas_anotadas(const comun::Descriptor_ventana& d) {
    const auto agregar = [this](std::string nombre, std::string_view unidad,
                                comun::Fuente_numero fuente, comun::Eje_tendencia eje) {
        // Each name gets its own heap string: when nombres_ grows only the pointers move, so a
        // column that refers to the text stays valid.
        nombres_.push_back(std::make_unique<std::string>(std::move(nombre)));
        columnas_.push_back({*nombres_.back(), unidad, fuente, eje, comun::Negro});
    };
    // The time column goes first, and the break keeps a second one out.
    for (const comun::Columna_tendencia& c : d.tendencia)
        if (c.eje == comun::Eje_tendencia::Tiempo) {
            columnas_.push_back(c);
            break;
        }
    for (const comun::Lazo_control& l : d.lazos) {
        const std::string lazo(l.nombre);
        const auto eje = comun::Eje_tendencia::Porcentaje;  // no se grafica por eje
        agregar(lazo + " PV", l.unidad_pv, l.pv, eje);
        agregar(lazo + " SP", l.unidad_pv, comun::Del_campo(l.sp), eje);
        agregar(lazo + " OP", l.unidad_op, comun::Del_campo(l.op), eje);
        if (!l.valvula.empty()) agregar(lazo + " válvula", "%", comun::Del_campo(l.valvula), eje);
        // La variable verdadera con que se juzga su respuesta (sin escala: el
        // nivel en m; quien la lee la pasa a la unidad de la PV).
        if (l.respuesta.verdadera.hay())
            agregar(lazo + " verdadera", l.unidad_pv, l.respuesta.verdadera, eje);
    }
}

Anotador_lazos::Anotador_lazos(Programa& programa)
    : programa_(programa), ventanas_(programa.registro().size()) {
    observador_ = programa_.observar_tic_proceso(
        [this](const comun::Descriptor_ventana& d, comun::Ventana& v) { tras_tic(d, v); });
}

// The subscribed lambda captures this, so it has to be withdrawn before the object goes.
Anotador_lazos::~Anotador_lazos() { programa_.dejar_de_observar(observador_); }

void Anotador_lazos::tras_tic(const comun::Descriptor_ventana& d, comun::Ventana& v) {
    const std::size_t i = programa_.registro().indice(d);
    if (i >= ventanas_.size() || d.grafico.empty()) return;
    De_ventana& w = ventanas_[i];
    if (w.ventana != &v || w.tendencia == nullptr) {
        // Primera vez, o la ventana se cargó de nuevo sin que nadie avisara.
        w.tendencia.reset();
        // Columns depend on the descriptor alone, so they survive a reload, while the trend is
        // tied to one window and is rebuilt.
        if (w.columnas == nullptr) w.columnas = std::make_unique<Columnas_anotadas>(d);
        w.tendencia = std::make_unique<Tendencia>(w.columnas->columnas(), v, v.superficie(d.grafico),
                                                  Tope_filas);
        w.ventana = &v;
    }
    w.tendencia->anotar();
}

const Tendencia* Anotador_lazos::tendencia(const comun::Descriptor_ventana& d) const {
    const std::size_t i = programa_.registro().indice(d);
    if (i >= ventanas_.size()) return nullptr;
    const De_ventana& w = ventanas_[i];
    // If the window was closed without calling olvidar, ventana(d) is null and differs from the
    // stored address, so the old trend is not handed out.
    if (w.ventana == nullptr || w.ventana != programa_.ventana(d)) return nullptr;
    return w.tendencia.get();
}

void Anotador_lazos::olvidar(const comun::Descriptor_ventana& d) {
    const std::size_t i = programa_.registro().indice(d);
    if (i >= ventanas_.size()) return;
    ventanas_[i].tendencia.reset();
    ventanas_[i].ventana = nullptr;
}

}  // namespace app
