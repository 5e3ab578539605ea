// Los dos dialectos en que se escribe una tendencia como CSV. Los números son
// los mismos en los dos, escritos como los escriben los campos (Texto_numero,
// 15 cifras significativas); solo cambian el separador de celdas y la marca
// decimal:
//   - Coma: separador "," y punto decimal, el de siempre (el que leen los
//     programas de cálculo y las planillas en inglés);
//   - Punto_y_coma: separador ";" y coma decimal, el que esperan las
//     planillas en los idiomas que escriben los decimales con coma (español
//     de España o de Argentina, por ejemplo): así cada número entra como
//     número y no como texto.
// Una cabecera que lleve el separador, comillas o un salto de línea va entre
// comillas, con las comillas dobladas; las de las ventanas no los llevan y
// van tal cual.
// Un archivo de planilla empieza con la marca de orden de bytes de UTF-8
// (EF BB BF): sin ella, la importación por omisión de una planilla en
// español toma el texto como Latin-1 y muestra "PosiciÃ³n". El de siempre no
// la lleva: los programas que lo leen no la esperan.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "comun/numeros.h"

namespace app {

enum class Dialecto_csv { Coma, Punto_y_coma };

// El nombre del dialecto en el guion ("punto_y_coma"); el de siempre no lo lleva.
inline constexpr std::string_view Nombre_punto_y_coma = "punto_y_coma";

inline char Separador_csv(Dialecto_csv d) { return d == Dialecto_csv::Coma ? ',' : ';'; }

// La marca de orden de bytes de UTF-8.
inline constexpr std::string_view Marca_utf8 = "\xEF\xBB\xBF";

// Con qué empieza un archivo CSV entero de ese dialecto: la marca en el de
// planilla, nada en el de siempre.
inline std::string_view Comienzo_csv(Dialecto_csv d) {
    return d == Dialecto_csv::Punto_y_coma ? Marca_utf8 : std::string_view();
}

// Dialecto por su nombre: "coma" o "punto_y_coma"; nada si es otro.
std::optional<Dialecto_csv> Dialecto_de_nombre(std::string_view nombre);

// Una celda de texto (cabecera), entre comillas solo si hace falta.
void Agregar_texto_csv(std::string_view texto, Dialecto_csv dialecto, std::string& destino);
// Una celda numérica; vacía si el valor no es finito (un campo en blanco).
void Agregar_numero_csv(double valor, Dialecto_csv dialecto, std::string& destino);

// Una celda de texto que puede ser un número escrito con punto (un valor
// impreso por un guion, el texto de un campo, el de un parámetro): en el
// dialecto de planilla, si el texto entero es un número decimal ("-0.5",
// "1E-05", "2.50") va con coma decimal, y "nan", "inf" o "-inf" (un
// indicador sin valor) van como celda vacía; lo demás, como Agregar_texto_csv.
void Agregar_valor_csv(std::string_view texto, Dialecto_csv dialecto, std::string& destino);

// Las filas de una tabla con la interfaz de Tendencia y Corrida (columnas(),
// filas(), cabecera(c), valor(f, c)), cada una terminada en salto de línea;
// si prefijo no está vacío, cada fila empieza con esa celda (y la cabecera,
// con la de titulo_prefijo).
template <class Tabla>
void Agregar_filas_csv(const Tabla& t, Dialecto_csv d, std::string& texto,
                       std::string_view prefijo = {}) {
    const char sep = Separador_csv(d);
    texto.reserve(texto.size() + t.filas() * t.columnas() * 12);
    for (std::size_t f = 0; f < t.filas(); ++f) {
        if (!prefijo.empty()) {
            texto += prefijo;
            texto += sep;
        }
        for (std::size_t c = 0; c < t.columnas(); ++c) {
            if (c > 0) texto += sep;
            Agregar_numero_csv(t.valor(f, c), d, texto);
        }
        texto += '\n';
    }
}

template <class Tabla>
void Agregar_cabecera_csv(const Tabla& t, Dialecto_csv d, std::string& texto,
                          std::string_view titulo_prefijo = {}) {
    const char sep = Separador_csv(d);
    if (!titulo_prefijo.empty()) {
        Agregar_texto_csv(titulo_prefijo, d, texto);
        texto += sep;
    }
    for (std::size_t c = 0; c < t.columnas(); ++c) {
        if (c > 0) texto += sep;
        Agregar_texto_csv(t.cabecera(c), d, texto);
    }
    texto += '\n';
}

// El CSV entero de una tabla: su comienzo, la cabecera y una fila por tic.
template <class Tabla>
std::string Texto_csv_de(const Tabla& t, Dialecto_csv d) {
    std::string texto(Comienzo_csv(d));
    Agregar_cabecera_csv(t, d, texto);
    Agregar_filas_csv(t, d, texto);
    return texto;
}

}  // namespace app
