// Las series de un lazo que el asistente de sintonía lee de una tendencia:
// dónde están su PV, su SP, su OP y su válvula (por la fuente que declara el
// descriptor) y sus muestras entre dos tiempos, con la PV y la SP pasadas a %
// del rango con que las ve el controlador. Solo lee.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/nucleo/programa/anotador.h"
#include "app/nucleo/programa/programa.h"
#include "app/nucleo/tendencia/tendencia.h"
#include "comun/descriptor_ventana.h"

namespace app {

// Columnas de un lazo en una tendencia; las que faltan quedan vacías.
struct Columnas_lazo {
    std::optional<std::size_t> tiempo, pv, sp, op, valvula;
};

// Busca cada columna por su fuente (la PV por la del lazo; SP, OP y válvula
// por su campo) y el tiempo por su eje.
Columnas_lazo Buscar_columnas(const Tendencia& tendencia, const comun::Lazo_control& lazo);

// Cómo pasa el controlador la PV (y la SP) a %: (x − mínimo)·100/(máximo − mínimo).
struct Escala_pv {
    double minimo = 0.0, maximo = 100.0;
    double a_porcentaje(double x) const { return (x - minimo) * 100.0 / (maximo - minimo); }
    double de_porcentaje(double p) const { return p / 100.0 * (maximo - minimo) + minimo; }
};
// La escala con los campos de rango del lazo tal como están ahora (0 a 100
// si la PV ya está en %); false con el motivo si el rango no tiene sentido.
bool Leer_escala(const comun::Ventana& ventana, const comun::Lazo_control& lazo, Escala_pv& escala,
                 std::string& motivo);

// Las muestras de un lazo en un tramo de la corrida en curso.
struct Datos_lazo {
    std::vector<double> t;          // s, el tiempo de la tendencia
    std::vector<double> pv;         // % de su rango
    std::vector<double> pv_unidad;  // en la unidad de la PV (pH, l/s, %)
    std::vector<double> sp;         // % de su rango (vacía si no está)
    std::vector<double> op;         // %
    std::vector<double> valvula;    // % (vacía si no está)
    Escala_pv escala;
    std::string origen;  // de dónde salieron: "la tendencia" o "lo anotado por el asistente"
};

// Las muestras del lazo con desde ≤ t ≤ hasta, de la tendencia de la ventana
// si tiene la PV y la OP del lazo; si no, de lo anotado por el asistente (si
// hay anotador). false con el motivo, en palabras, si ninguna las tiene.
bool Leer_datos_lazo(const Programa& programa, const comun::Descriptor_ventana& d,
                     const comun::Lazo_control& lazo, const Anotador_lazos* anotador,
                     double desde, double hasta, Datos_lazo& datos, std::string& motivo);

// "pH_efluente del registro de estado", o el rótulo de un campo: para los mensajes.
std::string Describir_fuente(const comun::Descriptor_ventana& d, const comun::Fuente_numero& fuente);

}  // namespace app
