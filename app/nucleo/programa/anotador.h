// Lo que el asistente de sintonía anota de cada lazo tras cada tic de
// proceso: la medición (PV), la consigna (SP), la salida (OP) y la válvula de
// cada lazo del descriptor, con el tiempo de la tendencia. La tendencia del
// descriptor tiene las columnas que traza el gráfico, y la PV o la OP de un
// lazo pueden no estar entre ellas (en la ventana de pH ninguna de las del
// maestro lo está): el anotador las lleva siempre, con la misma regla de la
// tendencia (empieza de nuevo con cada borrado del gráfico).
//
// Solo lee: la corrida es la misma con él o sin él. Observa al programa
// desde que se crea; lo que pasó antes no lo tiene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "app/nucleo/tendencia/tendencia.h"
#include "comun/descriptor_ventana.h"

namespace app {

// Las columnas que el anotador lleva de una ventana, armadas desde su descriptor.
class Columnas_anotadas {
public:
    explicit Columnas_anotadas(const comun::Descriptor_ventana& d);
    std::span<const comun::Columna_tendencia> columnas() const { return columnas_; }

private:
    std::vector<std::unique_ptr<std::string>> nombres_;  // los nombres no se mueven
    std::vector<comun::Columna_tendencia> columnas_;
};

class Anotador_lazos {
public:
    // Una corrida de pH son 30000 s: el tope guarda una entera y algo más.
    static constexpr std::size_t Tope_filas = 40000;

    // El programa debe vivir más que el anotador.
    explicit Anotador_lazos(Programa& programa);
    ~Anotador_lazos();
    Anotador_lazos(const Anotador_lazos&) = delete;
    Anotador_lazos& operator=(const Anotador_lazos&) = delete;

    // Lo anotado de la ventana en la corrida en curso, o nullptr si no está
    // cargada o no corrió ningún tic desde que se la anota.
    const Tendencia* tendencia(const comun::Descriptor_ventana& d) const;
    // La ventana se descarga: lo suyo se suelta ya (quien la cierra lo avisa).
    void olvidar(const comun::Descriptor_ventana& d);

private:
    struct De_ventana {
        const comun::Ventana* ventana = nullptr;
        std::unique_ptr<Columnas_anotadas> columnas;
        std::unique_ptr<Tendencia> tendencia;
    };
    void tras_tic(const comun::Descriptor_ventana& d, comun::Ventana& v);

    Programa& programa_;
    std::vector<De_ventana> ventanas_;  // una por ventana del registro
    std::uint64_t observador_ = 0;
};

}  // namespace app
