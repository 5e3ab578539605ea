/*
 * Keeps the finished runs of a window in a bounded, numbered queue and can copy the one in
 * progress at any moment. enganchar ties it to a loaded window and starts a run, tras_tic_proceso
 * records the starting inputs, cerrar_en_curso archives the run and empezar opens the next.
 * Closing has to come before the trend is erased, because the rows are copied from it at that
 * point. The series counter tells copies of an earlier run from copies of the current one, and
 * numbering continues across windows.
 */
#include "app/nucleo/corridas/archivo.h"

#include <algorithm>
#include <limits>

namespace app {

// At least one run is allowed: with a limit of 0, discarding would remove the run just added, and
// archivar_prueba returns a reference to it.
Archivo_corridas::Archivo_corridas(const comun::Descriptor_ventana& ventana,
                                   std::size_t tope_corridas, std::size_t tope_bytes)
    : descriptor_(ventana),
      tope_corridas_(std::max<std::size_t>(tope_corridas, 1)),
      tope_bytes_(tope_bytes) {}

void Archivo_corridas::enganchar(comun::Ventana& ventana, const Tendencia* tendencia,
                                 const Indicadores_lazo* indicadores) {
    ventana_ = &ventana;
    tendencia_ = tendencia;
    indicadores_ = indicadores;
    // A temporary run is built just to ask which column holds the time.
    columna_tiempo_ = Corrida(descriptor_, 0).columna_tiempo();
    campos_entrada_.clear();
    for (std::string_view nombre : descriptor_.entradas) campos_entrada_.push_back(&ventana.campo(nombre));
    // Los grupos de opciones son los marcos de la tabla, en el orden en que
    // aparece su primera opción.
    grupos_.clear();
    for (std::size_t i = 0; i < ventana.tabla().size(); ++i) {
        const comun::Declaracion& d = ventana.tabla()[i];
        if (d.clase != comun::Clase_control::Opcion) continue;
        // Options sharing a frame join one group even when other controls lie between them in the
        // table.
        auto g = std::find_if(grupos_.begin(), grupos_.end(),
                              [&](const Grupo_opciones& x) { return x.marco == d.marco; });
        if (g == grupos_.end()) g = grupos_.insert(grupos_.end(), Grupo_opciones{d.marco, {}, {}});
        g->opciones.push_back(static_cast<const comun::Opcion*>(&ventana.control(i)));
    }
    empezar();
}

void Archivo_corridas::soltar() {
    ventana_ = nullptr;
    tendencia_ = nullptr;
    indicadores_ = nullptr;
    campos_entrada_.clear();
    grupos_.clear();
    // Advancing the series makes a copy taken from the released window count as outdated, so the
    // next copiar_en_curso empties it.
    ++serie_;
}

void Archivo_corridas::empezar() {
    ++serie_;
    // The inputs are not read yet: the first process tick that leaves a row in the trend takes
    // them, so edits made before it count as starting values.
    tomadas_entradas_ = false;
    empezo_ = reloj_de_pared();
}

std::string_view Archivo_corridas::opcion_elegida(const Grupo_opciones& g) const {
    for (const comun::Opcion* o : g.opciones)
        if (o->activa()) return o->nombre();
    return {};
}

void Archivo_corridas::tomar_entradas_al_empezar() {
    entradas_al_empezar_.resize(campos_entrada_.size());
    for (std::size_t i = 0; i < campos_entrada_.size(); ++i)
        entradas_al_empezar_[i] = campos_entrada_[i]->texto();
    for (Grupo_opciones& g : grupos_) g.al_empezar = opcion_elegida(g);
    tomadas_entradas_ = true;
}

void Archivo_corridas::tras_tic_proceso() {
    if (!tomadas_entradas_ && tendencia_ != nullptr && tendencia_->filas() > 0)
        tomar_entradas_al_empezar();
}

double Archivo_corridas::tiempo_de_fila(std::size_t f) const {
    if (tendencia_ == nullptr || f >= tendencia_->filas() || columna_tiempo_ >= tendencia_->columnas())
        return std::numeric_limits<double>::quiet_NaN();
    return tendencia_->valor(f, columna_tiempo_);
}

// The row count is tested first because filas - 1 would wrap around on an empty trend.
double Archivo_corridas::hasta_en_curso_s() const {
    const std::size_t filas = tendencia_ != nullptr ? tendencia_->filas() : 0;
    return filas == 0 ? std::numeric_limits<double>::quiet_NaN() : tiempo_de_fila(filas - 1);
}

void Archivo_corridas::completar(Corrida& copia) const {
    copia.numero_ = proximo_numero_;
    copia.empezo_ = empezo_;
    copia.termino_ = reloj_de_pared();
    copia.indicadores_.clear();
    if (indicadores_ != nullptr) copia.indicadores_ = indicadores_->valores();
    copia.entradas_.resize(campos_entrada_.size());
    for (std::size_t i = 0; i < campos_entrada_.size(); ++i) {
        Entrada_corrida& e = copia.entradas_[i];
        e.nombre = descriptor_.entradas[i];
        e.al_terminar = campos_entrada_[i]->texto();
        // Before the first tick there is no starting snapshot, so the current text serves as both
        // start and end; the options below follow the same rule.
        e.al_empezar = tomadas_entradas_ ? entradas_al_empezar_[i] : e.al_terminar;
    }
    copia.opciones_.clear();
    for (const Grupo_opciones& g : grupos_) {
        const std::string_view ahora = opcion_elegida(g);
        copia.opciones_.push_back({g.marco, tomadas_entradas_ ? g.al_empezar : ahora, ahora});
    }
}

void Archivo_corridas::copiar_en_curso(Corrida& copia) const {
    if (copia.ventana_ != &descriptor_) copia = Corrida(descriptor_, 0);
    copia.como_ = Como_en_curso;
    // A copy of another run shares no rows with this one, so it is emptied before the row ranges
    // are compared.
    if (copia.serie_ != serie_) {
        copia.vaciar();
        copia.serie_ = serie_;
    }
    if (ventana_ == nullptr) {
        copia.vaciar();
        copia.numero_ = proximo_numero_;
        return;
    }
    if (tendencia_ != nullptr) {
        // La copia tiene las filas anotadas [hasta − n, hasta); la tendencia,
        // [primera, anotadas).
        const std::uint64_t anotadas = tendencia_->anotadas();
        // With 1000 rows noted and 400 kept, primera is 600. A copy of 500 rows up to 900 starts
        // at 400, so it drops 200 and receives rows 900 to 999, ending with the same 400 as the
        // trend.
        const std::uint64_t primera = anotadas - tendencia_->filas();
        std::uint64_t hasta = copia.anotadas_hasta_;
        // Either the trend has already dropped rows the copy never received, or its count is
        // behind the copy's. Appending would leave a gap or mix rows, so the copy starts again
        // from the oldest row kept.
        if (hasta < primera || hasta > anotadas) {
            copia.vaciar();
            hasta = primera;
        } else {
            const std::uint64_t desde = hasta - copia.filas();
            if (desde < primera) copia.descartar_viejas(std::size_t(primera - desde));
        }
        std::vector<double> fila(tendencia_->columnas());
        for (std::uint64_t k = hasta; k < anotadas; ++k) {
            const std::size_t f = std::size_t(k - primera);
            for (std::size_t c = 0; c < fila.size(); ++c) fila[c] = tendencia_->valor(f, c);
            copia.agregar_fila(fila);
        }
        copia.anotadas_hasta_ = anotadas;
    }
    completar(copia);
}

void Archivo_corridas::cerrar_en_curso(std::string_view como) {
    if (ventana_ == nullptr || tendencia_ == nullptr || tendencia_->filas() == 0) return;
    Corrida corrida(descriptor_, proximo_numero_);
    copiar_en_curso(corrida);
    // Set after the copy, because copiar_en_curso marks its target as still in progress.
    corrida.como_ = como;
    corrida.ajustar();
    // Measured after ajustar, so that the total grows by the amount descartar_sobrantes will later
    // subtract for this run.
    const std::size_t bytes = corrida.bytes();
    corridas_.push_back(std::move(corrida));
    bytes_ += bytes;
    ++proximo_numero_;
    descartar_sobrantes();
}

const Corrida& Archivo_corridas::archivar_prueba(Corrida corrida, std::string etiqueta) {
    corrida.numero_ = proximo_numero_;
    corrida.como_ = Como_prueba;
    corrida.etiqueta_ = std::move(etiqueta);
    // Series 0 never matches a run in progress, since empezar raises the counter before the first
    // one.
    corrida.serie_ = 0;
    corrida.ajustar();
    bytes_ += corrida.bytes();
    corridas_.push_back(std::move(corrida));
    ++proximo_numero_;
    descartar_sobrantes();
    // Later archiving does not move the elements of a deque, so the reference holds until this run
    // is itself discarded.
    return corridas_.back();
}

void Archivo_corridas::descartar_sobrantes() {
    // La más nueva se queda siempre, aunque sola pase el tope de bytes.
    while (corridas_.size() > tope_corridas_ || (bytes_ > tope_bytes_ && corridas_.size() > 1)) {
        bytes_ -= corridas_.front().bytes();
        corridas_.pop_front();
    }
}

const Corrida* Archivo_corridas::buscar(std::uint64_t numero) const {
    // Los números crecen de una en una dentro del archivo.
    if (corridas_.empty() || numero < corridas_.front().numero() || numero > corridas_.back().numero())
        return nullptr;
    // Each archived run takes the next number and runs leave only from the front, so the distance
    // from the first number is the index: with 31 in front, number 35 is at index 4. The range
    // check above keeps the subtraction from wrapping.
    return &corridas_[std::size_t(numero - corridas_.front().numero())];
}

}  // namespace app
