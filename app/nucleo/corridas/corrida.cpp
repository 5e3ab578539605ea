/*
 * Keeps one vector of doubles per trend column and answers queries about the run. Rows enter
 * through agregar_fila and leave from the front by advancing inicio_, so row indexes count from
 * inicio_ and the columns must stay equal in length. Names, units and the time column are read
 * through ventana_, which the run does not own. bytes() counts reserved capacity, which ajustar()
 * trims.
 */
#include "app/nucleo/corridas/corrida.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Lo que un texto reserva fuera de sí mismo: nada si cabe en el objeto.
std::size_t Bytes_reservados(const std::string& s) {
    const char* dentro = reinterpret_cast<const char*>(&s);
    // Short strings live inside the string object, already counted by sizeof; otherwise the block
    // takes capacity() + 1 bytes, the extra one for the terminator.
    const bool en_el_objeto = s.data() >= dentro && s.data() < dentro + sizeof s;
    return en_el_objeto ? 0 : s.capacity() + 1;
}

template <class T>
std::size_t Bytes_de_vector(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

}  // namespace

Corrida::Corrida(const comun::Descriptor_ventana& ventana, std::uint64_t numero)
    : ventana_(&ventana), numero_(numero), columnas_(ventana.tendencia.size()) {}

std::string Corrida::cabecera(std::size_t c) const {
    const comun::Columna_tendencia& d = declaracion(c);
    std::string texto(d.nombre);
    texto += " (";
    texto += d.unidad;
    texto += ')';
    return texto;
}

const comun::Columna_tendencia& Corrida::declaracion(std::size_t c) const {
    return ventana_->tendencia[c];
}

std::size_t Corrida::columna_tiempo() const {
    // A default-constructed run has no columns, so the loop never reaches its null ventana_.
    for (std::size_t c = 0; c < columnas(); ++c)
        if (declaracion(c).eje == comun::Eje_tendencia::Tiempo) return c;
    return columnas();
}

double Corrida::desde_s() const {
    const std::size_t t = columna_tiempo();
    return filas() == 0 || t == columnas() ? std::numeric_limits<double>::quiet_NaN() : valor(0, t);
}

double Corrida::hasta_s() const {
    const std::size_t t = columna_tiempo();
    return filas() == 0 || t == columnas() ? std::numeric_limits<double>::quiet_NaN()
                                           : valor(filas() - 1, t);
}

Corrida Corrida::desde_su_comienzo() const {
    Corrida copia = *this;
    const std::size_t t = columna_tiempo();
    const double comienzo = desde_s();
    // Returning here also keeps t, which may equal columnas(), from indexing columnas_.
    if (!std::isfinite(comienzo)) return copia;
    std::vector<double>& tiempos = copia.columnas_[t];
    // Starts at inicio_ because the copy still carries the discarded rows; visible times 100, 101,
    // 103 become 0, 1, 3.
    for (std::size_t f = inicio_; f < tiempos.size(); ++f) tiempos[f] -= comienzo;
    return copia;
}

double Corrida::indicador(std::string_view nombre) const {
    for (const Valor_indicador& v : indicadores_)
        if (v.nombre == nombre) return v.valor;
    return std::numeric_limits<double>::quiet_NaN();
}

const Entrada_corrida* Corrida::entrada(std::string_view nombre) const {
    for (const Entrada_corrida& e : entradas_)
        if (e.nombre == nombre) return &e;
    return nullptr;
}

std::string Texto_sintonia_corrida(const Corrida& c) {
    if (!c.etiqueta().empty()) return c.etiqueta();
    if (c.ventana() == nullptr) return {};
    const auto valor = [&](std::string_view campo) -> std::string {
        const Entrada_corrida* e = campo.empty() ? nullptr : c.entrada(campo);
        if (e == nullptr) return {};
        return e->al_empezar == e->al_terminar ? e->al_terminar : e->al_empezar + "→" + e->al_terminar;
    };
    std::string texto;
    for (const comun::Lazo_control& lazo : c.ventana()->lazos) {
        const std::string kc = valor(lazo.kc);
        // A loop without Kc is left out even if it has TI or TD. The name prefix below depends on
        // how many loops the window has, not on how many get printed.
        if (kc.empty()) continue;
        std::string uno = "Kc " + kc;
        if (const std::string ti = valor(lazo.ti); !ti.empty()) uno += " · TI " + ti;
        if (const std::string td = valor(lazo.td); !td.empty()) uno += " · TD " + td;
        if (c.ventana()->lazos.size() > 1) uno = std::string(lazo.nombre) + ": " + uno;
        texto += (texto.empty() ? "" : "; ") + uno;
    }
    return texto;
}

std::size_t Corrida::bytes() const {
    // sizeof(Corrida) already covers the member vectors' own headers; columnas_ adds one header
    // per column here and its doubles in the loop below.
    std::size_t total = sizeof(Corrida) + Bytes_de_vector(columnas_) +
                        Bytes_de_vector(indicadores_) + Bytes_de_vector(entradas_) +
                        Bytes_de_vector(opciones_) + Bytes_reservados(etiqueta_);
    for (const std::vector<double>& c : columnas_) total += Bytes_de_vector(c);
    for (const Entrada_corrida& e : entradas_)
        total += Bytes_reservados(e.al_empezar) + Bytes_reservados(e.al_terminar);
    return total;
}

void Corrida::agregar_fila(std::span<const double> fila) {
    // fila must hold at least columnas_.size() values. Pushing to every column keeps their lengths
    // equal, which filas() relies on when it looks only at the first.
    for (std::size_t c = 0; c < columnas_.size(); ++c) columnas_[c].push_back(fila[c]);
}

void Corrida::descartar_viejas(std::size_t n) {
    // The clamp keeps inicio_ within the stored rows, so filas() cannot wrap below zero.
    inicio_ += std::min(n, filas());
    // Las descartadas se borran de verdad cuando ya son más que las que
    // quedan: cada fila se mueve a lo sumo una vez por cada vez que se descarta.
    if (columnas_.empty() || inicio_ < 4096 || inicio_ < columnas_[0].size() - inicio_) return;
    // With 10000 stored rows the erase waits until inicio_ reaches 5000, then moves the other
    // 5000. Spans taken from columna() do not survive it.
    for (std::vector<double>& c : columnas_)
        c.erase(c.begin(), c.begin() + std::ptrdiff_t(inicio_));
    inicio_ = 0;
}

void Corrida::vaciar() {
    for (std::vector<double>& c : columnas_) c.clear();
    inicio_ = 0;
    anotadas_hasta_ = 0;
    indicadores_.clear();
    entradas_.clear();
    opciones_.clear();
}

void Corrida::ajustar() {
    // Erasing comes before shrinking; otherwise the discarded rows would still count as contents
    // and keep their memory.
    if (inicio_ > 0)
        for (std::vector<double>& c : columnas_)
            c.erase(c.begin(), c.begin() + std::ptrdiff_t(inicio_));
    inicio_ = 0;
    for (std::vector<double>& c : columnas_) c.shrink_to_fit();
    indicadores_.shrink_to_fit();
    entradas_.shrink_to_fit();
    opciones_.shrink_to_fit();
    for (Entrada_corrida& e : entradas_) {
        e.al_empezar.shrink_to_fit();
        e.al_terminar.shrink_to_fit();
    }
}

}  // namespace app
