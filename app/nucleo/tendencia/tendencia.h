// Tendencia de una ventana: los valores que traza su gráfico, una fila por
// tic de proceso desde la última vez que el gráfico se borró (activación,
// RESET o Cls). Es lo que se exporta como CSV. La memoria está acotada: pasado
// el tope se descartan las filas más viejas, como un gráfico que se desplaza.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comun/numero_vivo.h"
#include "comun/descriptor_ventana.h"
#include "comun/superficie.h"
#include "comun/ventana.h"

namespace app {

class Tendencia {
public:
    // 100000 filas: más de tres corridas de pH de 30000 s; con siete columnas
    // de doble precisión son 5,6 MB, reservados al crear la tendencia.
    static constexpr std::size_t Tope_filas = 100000;

    // Las columnas que declara el descriptor, leídas de la ventana; las
    // declaraciones, la ventana y su gráfico deben vivir tanto como la tendencia.
    Tendencia(std::span<const comun::Columna_tendencia> columnas, comun::Ventana& ventana,
              const comun::Superficie& grafico, std::size_t tope_filas = Tope_filas);

    // Tras cada tic de proceso: una fila con los valores actuales. Si el
    // gráfico se borró desde la fila anterior, la tendencia empieza de nuevo.
    void anotar();

    // Filas vigentes: ninguna si el gráfico se borró después de la última.
    std::size_t filas() const { return vigente() ? filas_ : 0; }
    std::size_t columnas() const { return columnas_.size(); }
    // "Nombre (unidad)", la cabecera del CSV.
    std::string_view cabecera(std::size_t c) const { return columnas_[c].cabecera; }
    // La declaración de la columna en el descriptor (eje y color, para graficarla).
    const comun::Columna_tendencia& declaracion(std::size_t c) const { return *columnas_[c].declarada; }
    // Valor de la fila f (0 = la más vieja) en la columna c; NaN si el campo
    // estaba en blanco.
    double valor(std::size_t f, std::size_t c) const;
    std::size_t tope_filas() const { return tope_; }
    // Filas anotadas desde que empezó la tendencia vigente, también las que
    // ya se descartaron por el tope: la fila f es la anotada número
    // anotadas() − filas() + f. Con ella quien copia la tendencia de a poco
    // (la vista en vivo) sabe cuáles son nuevas y cuáles se fueron.
    std::uint64_t anotadas() const { return vigente() ? anotadas_ : 0; }

private:
    struct Columna {
        const comun::Columna_tendencia* declarada;
        std::string cabecera;
        comun::Numero_vivo numero;
    };

    bool vigente() const { return grafico_.borrados() == borrados_; }
    static double leer(const Columna& columna);

    std::vector<Columna> columnas_;
    const comun::Superficie& grafico_;
    std::size_t tope_;
    std::uint64_t borrados_;      // borrados del gráfico cuando empezó esta tendencia
    std::vector<double> valores_;  // anillo de filas, columna a columna dentro de cada fila
    std::size_t primera_ = 0;      // fila más vieja dentro del anillo
    std::size_t filas_ = 0;
    std::uint64_t anotadas_ = 0;
};

}  // namespace app
