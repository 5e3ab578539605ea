// Modelo de datos de las figuras: lo que se quiere ver, sin nada de cómo se
// dibuja. Lo arman la vista de análisis, el ejecutor de guiones y el módulo
// Python; el dibujante (dibujante.h) lo convierte en PNG, SVG, PDF o en una
// trama para la pantalla. No depende de ninguna biblioteca gráfica.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace figuras {

// Color 0xRRGGBB (rojo en el byte alto, como se escribe en hexadecimal).
using Color = std::uint32_t;

// Estilo de línea: las corridas superpuestas se distinguen por el estilo y
// cada variable conserva su color.
enum class Trazo { Solido, Guiones, Puntos, Guion_punto };

// Intervalo cerrado [desde, hasta] con desde < hasta, los dos finitos.
struct Rango {
    double desde = 0.0;
    double hasta = 1.0;
};

enum class Lado { Izquierda, Derecha };

// Un eje vertical. Varios ejes del mismo lado se apilan hacia afuera.
struct Eje_vertical {
    std::string rotulo;  // "Nivel"
    std::string unidad;  // "%", "pH", "l/s", "m³/s"
    Lado lado = Lado::Izquierda;
    // Rango visible; sin él, el de los datos visibles con márgenes bonitos.
    std::optional<Rango> rango;
};

// Una serie en el tiempo. Los datos no se copian: tiempos y valores los
// guarda quien arma la figura y deben vivir mientras se compone o se dibuja.
struct Serie {
    std::string nombre;   // "Nivel PV"
    std::string unidad;   // la de su eje, para el cursor
    std::string corrida;  // "corrida 3"; vacío si la figura tiene una sola
    std::size_t eje = 0;  // índice en Grafico_series::ejes
    Color color = 0x0072B2;
    Trazo trazo = Trazo::Solido;
    std::span<const double> tiempos;  // s, finitos y crecientes (si no, es un error)
    std::span<const double> valores;  // uno por tiempo; NaN deja un hueco
};

// Gráfico de series contra el tiempo.
struct Grafico_series {
    std::string titulo;     // "Ventana de nivel · corrida 3"
    std::string subtitulo;  // fecha, condiciones
    std::vector<Eje_vertical> ejes;
    std::vector<Serie> series;
    // Tiempo visible en s; sin él, todo el de las series.
    std::optional<Rango> tiempo;
    // Tiempo del cursor en s: una línea vertical con el valor de cada serie.
    std::optional<double> cursor;
};

// Una celda del mapa: columna sobre el eje x, fila sobre el eje y (la fila 0
// es la de abajo, el valor más chico de un barrido creciente).
struct Celda {
    std::size_t columna = 0;
    std::size_t fila = 0;
    bool operator==(const Celda&) const = default;
};

// Un parámetro barrido: cada valor es una columna (eje x) o una fila (eje y).
// Las celdas tienen todas el mismo tamaño aunque los valores no estén
// equiespaciados: cada una lleva el rótulo de su valor.
struct Eje_parametro {
    std::string rotulo;  // "Ganancia Kc"
    std::string unidad;  // "s"; vacío si no tiene
    std::vector<double> valores;
    // Texto de cada valor tal como se barrió; vacío: se escriben los valores.
    std::vector<std::string> textos;
};

enum class Escala_color {
    Automatica,  // logarítmica si todo es positivo y el mayor pasa 100 veces al menor
    Lineal,
    Logaritmica  // solo con valores positivos; si no, lineal
};

// Mapa de calor de un indicador sobre dos parámetros.
struct Mapa_calor {
    std::string titulo;
    std::string subtitulo;
    Eje_parametro x, y;
    // valores[fila * x.valores.size() + columna]; NaN: la celda no tiene
    // valor (la corrida falló o fue inestable).
    std::vector<double> valores;
    std::string indicador;  // "IAE"
    std::string unidad;     // "% · s"
    bool menor_es_mejor = true;
    Escala_color escala = Escala_color::Automatica;
    // Celda resaltada (la que está bajo el ratón), si hay.
    std::optional<Celda> senalada;
    // Qué significa una celda sin valor, para la nota de la figura.
    std::string sin_valor = "sin valor (corrida fallida o inestable)";
};

// Tamaño de la figura en píxeles lógicos y escala de pantalla: la trama y el
// PNG tienen ancho·escala × alto·escala píxeles, con la misma composición.
// En SVG un píxel lógico es un px; en PDF, 0,75 pt (96 por pulgada).
// La letra es relativa a la figura (un treintaiseisavo del alto, sin pasar
// de un sesentavo del ancho); letra > 0 la fija en píxeles lógicos, para una
// vista que quiere la letra de la pantalla.
struct Lienzo {
    int ancho = 1600;
    int alto = 900;
    double escala = 1.0;
    double letra = 0.0;
};

enum class Formato { Png, Svg, Pdf };

// Trama para la pantalla: CAIRO_FORMAT_ARGB32, cada píxel un entero de 32
// bits en el orden de bytes del sistema, 0xAARRGGBB con el color
// premultiplicado por alfa (la figura es opaca: alfa siempre 255). Cada fila
// ocupa paso bytes (paso ≥ 4·ancho). En Qt es QImage::Format_ARGB32_Premultiplied.
struct Trama_argb {
    int ancho = 0;
    int alto = 0;
    int paso = 0;
    std::vector<unsigned char> datos;
};

}  // namespace figuras
