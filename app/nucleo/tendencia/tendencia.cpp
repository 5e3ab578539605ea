#include "app/nucleo/tendencia/tendencia.h"

#include <algorithm>
#include <limits>
#include <string>

namespace app {
namespace {

// Un campo en blanco (o vacío) no muestra ningún número: su celda queda vacía.
bool En_blanco(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

double Tendencia::leer(const Columna& columna) {
    const comun::Campo* campo = columna.numero.campo;
    if (campo == nullptr) return columna.numero.estado();
    if (En_blanco(campo->texto())) return std::numeric_limits<double>::quiet_NaN();
    return campo->numero();
}

Tendencia::Tendencia(std::span<const comun::Columna_tendencia> columnas, comun::Ventana& ventana,
                     const comun::Superficie& grafico, std::size_t tope_filas)
    : grafico_(grafico),
      tope_(std::max<std::size_t>(tope_filas, 1)),
      borrados_(grafico.borrados()),
      // El anillo entero desde el principio y ya escrito: la memoria de la
      // ventana no crece durante una corrida ni se copia al llenarse.
      valores_(tope_ * columnas.size(), 0.0) {
    columnas_.reserve(columnas.size());
    for (const comun::Columna_tendencia& c : columnas) {
        std::string cabecera(c.nombre);
        cabecera += " (";
        cabecera += c.unidad;
        cabecera += ')';
        columnas_.push_back({&c, std::move(cabecera), comun::Resolver_fuente(ventana, c.fuente)});
    }
}

void Tendencia::anotar() {
    if (!vigente()) {
        borrados_ = grafico_.borrados();
        primera_ = 0;
        filas_ = 0;
        anotadas_ = 0;
    }
    ++anotadas_;
    const std::size_t ancho = columnas_.size();
    std::size_t fila;
    if (filas_ < tope_) {
        fila = (primera_ + filas_) % tope_;
        ++filas_;
    } else {
        // Lleno: la fila más vieja deja su sitio a la nueva.
        fila = primera_;
        primera_ = (primera_ + 1) % tope_;
    }
    double* destino = valores_.data() + fila * ancho;
    for (const Columna& c : columnas_) *destino++ = leer(c);
}

double Tendencia::valor(std::size_t f, std::size_t c) const {
    return valores_[((primera_ + f) % tope_) * columnas_.size() + c];
}

}  // namespace app
