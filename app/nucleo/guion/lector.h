// Lector de guiones: parte el archivo en líneas y cada línea en palabras,
// sin saber nada de las órdenes. Trabaja sobre los bytes tal cual, en tiempo
// lineal en el tamaño de la entrada, y nunca lee fuera de ella.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/nucleo/textos/citas.h"

namespace app {

// El contenido sin la marca de orden de bytes de UTF-8 del comienzo, si la lleva.
inline std::string_view Sin_marca_utf8(std::string_view contenido) {
    constexpr std::string_view marca = "\xEF\xBB\xBF";
    if (contenido.substr(0, marca.size()) == marca) contenido.remove_prefix(marca.size());
    return contenido;
}

// Líneas del archivo, separadas por saltos de línea; la última puede no
// terminar en salto. El retorno de carro final de cada línea se descarta, y
// también la marca de orden de bytes de UTF-8 (EF BB BF) al comienzo del
// archivo, que ponen algunos editores al guardar en UTF-8: no es parte de
// la primera orden.
class Lineas_guion {
public:
    explicit Lineas_guion(std::string_view contenido) : resto_(Sin_marca_utf8(contenido)) {}

    // Siguiente línea (sin salto ni retorno de carro final); false al acabar.
    bool siguiente(std::string_view& linea);
    // Número (desde 1) de la última línea entregada.
    std::size_t numero() const { return numero_; }

private:
    std::string_view resto_;
    std::size_t numero_ = 0;
    bool acabado_ = false;
};

// Una palabra de una línea: una palabra suelta (sus bytes tal cual) o un texto
// entre comillas (ya sin las comillas y con los escapes resueltos).
struct Palabra_guion {
    bool entre_comillas = false;
    std::string_view suelta;  // palabra suelta
    std::string texto;        // texto entre comillas
    // Dónde está en la línea, en bytes: [desde, hasta), con las comillas si
    // las lleva (quien sustituye dentro de los textos, como el barrido, busca ahí).
    std::size_t desde = 0, hasta = 0;
};

enum class Lectura { Palabra, Fin, Error };

// Recorre las palabras de una línea una a una, para que una línea hostil con
// millones de palabras no se guarde entera: quien la lee se detiene en la
// primera que sobra.
class Palabras_guion {
public:
    explicit Palabras_guion(std::string_view linea) : linea_(linea) {}

    // Palabra siguiente; Fin al llegar al final de la línea o a un comentario;
    // Error si lo que sigue está mal formado (el motivo queda en error()).
    Lectura siguiente(Palabra_guion& palabra);
    const std::string& error() const { return error_; }

private:
    Lectura leer_texto(Palabra_guion& palabra);

    std::string_view linea_;
    std::size_t pos_ = 0;
    std::string error_;
};

// Mayor número que admite un guion (milisegundos o repeticiones): 2^63 − 1.
inline constexpr std::int64_t Numero_guion_maximo = INT64_MAX;

// Número decimal sin signo, solo cifras, de 0 a 2^63 − 1; false si no lo es.
bool Leer_numero_guion(std::string_view palabra, std::int64_t& numero);

}  // namespace app
