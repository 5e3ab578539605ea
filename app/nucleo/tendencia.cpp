#include "app/nucleo/tendencia.h"

#include <algorithm>
#include <limits>
#include <string>

namespace app {
namespace {

// Un campo en blanco (o vacío) no muestra ningún número: su celda queda vacía.
bool En_blanco(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return c == ' ' || c == '\t'; });
}

double Leer(const Columna_tendencia& columna) {
    if (columna.numero != nullptr) return *columna.numero;
    if (En_blanco(columna.campo->texto())) return std::numeric_limits<double>::quiet_NaN();
    return columna.campo->numero();
}

}  // namespace

Tendencia::Tendencia(std::vector<Columna_tendencia> columnas, const comun::Superficie& grafico,
                     std::size_t tope_filas)
    : columnas_(std::move(columnas)),
      grafico_(grafico),
      tope_(std::max<std::size_t>(tope_filas, 1)),
      borrados_(grafico.borrados()),
      // El anillo entero desde el principio y ya escrito: la memoria de la
      // ventana no crece durante una corrida ni se copia al llenarse.
      valores_(tope_ * columnas_.size(), 0.0) {}

void Tendencia::anotar() {
    if (!vigente()) {
        borrados_ = grafico_.borrados();
        primera_ = 0;
        filas_ = 0;
    }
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
    for (const Columna_tendencia& c : columnas_) *destino++ = Leer(c);
}

double Tendencia::valor(std::size_t f, std::size_t c) const {
    return valores_[((primera_ + f) % tope_) * columnas_.size() + c];
}

}  // namespace app
