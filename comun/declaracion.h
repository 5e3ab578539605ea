// Declaración de los controles de una ventana: una fila por control, con su
// clase, nombre, título o texto por omisión, lugar en twips y marco. Cada
// ventana se describe con una tabla de estas filas; el modelo sin interfaz y
// la interfaz gráfica se construyen a partir de la misma tabla.
#pragma once

#include <cstdint>
#include <string_view>

namespace comun {

enum class Clase_control {
    Marco,         // recuadro con título que agrupa controles y opciones
    Etiqueta,      // texto fijo
    Campo,         // caja de texto de una línea
    Campo_multilinea,
    Opcion,        // botón de opción; las de un mismo marco forman un grupo
    Boton,         // botón de orden
    Temporizador,  // intervalo en ms
    Superficie,    // superficie de dibujo que conserva lo dibujado
    Figura,        // rectángulo u óvalo relleno
    Linea,         // línea fija del esquema
};

enum class Forma { Rectangulo, Ovalo, Circulo };

// Colores 0x00BBGGRR.
inline constexpr std::uint32_t Negro = 0x000000;
inline constexpr std::uint32_t Blanco = 0xFFFFFF;
inline constexpr std::uint32_t Rojo = 0x0000FF;
inline constexpr std::uint32_t Azul = 0xFF0000;
inline constexpr std::uint32_t Violeta = 0xFF00FF;
inline constexpr std::uint32_t Verde = 0x008000;
inline constexpr std::uint32_t Naranja = 0x0080FF;
// Relleno de una figura que deja ver lo que tiene debajo (solo el borde).
inline constexpr std::uint32_t Transparente = 0xFFFFFFFF;

struct Declaracion {
    Clase_control clase = Clase_control::Etiqueta;
    std::string_view nombre;  // vacío en etiquetas sin nombre propio
    std::string_view texto;   // título, texto por omisión de un campo, o vacío
    int x = 0, y = 0;         // twips, respecto del marco o del área cliente
    int ancho = 0, alto = 0;  // twips; en una línea, el punto final (x2, y2)
    std::string_view marco;   // nombre del marco que la contiene, o vacío
    bool activa = false;      // opción seleccionada al cargar
    int intervalo = 0;        // temporizador: ms al cargar
    Forma forma = Forma::Rectangulo;
    std::uint32_t color = Negro;        // relleno de figura, fondo de superficie
    std::uint32_t color_borde = Negro;  // borde de figura
    bool altura_variable = false;       // figura cuya altura cambia el programa
    std::string_view ayuda;   // explicación breve para el usuario (globo de ayuda)
};

// Fila con lo que tienen en común todos los controles.
constexpr Declaracion Fila(Clase_control clase, std::string_view nombre, std::string_view texto,
                           int x, int y, int ancho, int alto, std::string_view dentro_de) {
    Declaracion d;
    d.clase = clase;
    d.nombre = nombre;
    d.texto = texto;
    d.x = x;
    d.y = y;
    d.ancho = ancho;
    d.alto = alto;
    d.marco = dentro_de;
    return d;
}

// Constructores de filas, para que las tablas se lean como la lista de
// controles de cada ventana.
constexpr Declaracion Fila_marco(std::string_view nombre, std::string_view titulo, int x, int y,
                                 int ancho, int alto, std::string_view dentro_de = {}) {
    return Fila(Clase_control::Marco, nombre, titulo, x, y, ancho, alto, dentro_de);
}
constexpr Declaracion Fila_etiqueta(std::string_view titulo, int x, int y, int ancho, int alto,
                                    std::string_view dentro_de = {}) {
    return Fila(Clase_control::Etiqueta, {}, titulo, x, y, ancho, alto, dentro_de);
}
constexpr Declaracion Fila_campo(std::string_view nombre, std::string_view por_omision, int x,
                                 int y, int ancho, int alto, std::string_view dentro_de = {},
                                 std::string_view ayuda = {}) {
    Declaracion d = Fila(Clase_control::Campo, nombre, por_omision, x, y, ancho, alto, dentro_de);
    d.ayuda = ayuda;
    return d;
}
constexpr Declaracion Fila_campo_multilinea(std::string_view nombre, std::string_view por_omision,
                                            int x, int y, int ancho, int alto) {
    return Fila(Clase_control::Campo_multilinea, nombre, por_omision, x, y, ancho, alto, {});
}
constexpr Declaracion Fila_opcion(std::string_view nombre, std::string_view titulo, bool activa,
                                  int x, int y, int ancho, int alto, std::string_view dentro_de,
                                  std::string_view ayuda = {}) {
    Declaracion d = Fila(Clase_control::Opcion, nombre, titulo, x, y, ancho, alto, dentro_de);
    d.activa = activa;
    d.ayuda = ayuda;
    return d;
}
constexpr Declaracion Fila_boton(std::string_view nombre, std::string_view titulo, int x, int y,
                                 int ancho, int alto, std::string_view dentro_de = {}) {
    return Fila(Clase_control::Boton, nombre, titulo, x, y, ancho, alto, dentro_de);
}
constexpr Declaracion Fila_temporizador(std::string_view nombre, int intervalo_ms) {
    Declaracion d = Fila(Clase_control::Temporizador, nombre, {}, 0, 0, 0, 0, {});
    d.intervalo = intervalo_ms;
    return d;
}
constexpr Declaracion Fila_superficie(std::string_view nombre, int x, int y, int ancho, int alto,
                                      std::uint32_t fondo) {
    Declaracion d = Fila(Clase_control::Superficie, nombre, {}, x, y, ancho, alto, {});
    d.color = fondo;
    return d;
}
constexpr Declaracion Fila_figura(std::string_view nombre, Forma forma, int x, int y, int ancho,
                                  int alto, std::uint32_t relleno, std::uint32_t borde,
                                  std::string_view dentro_de = {}, bool altura_variable = false) {
    Declaracion d = Fila(Clase_control::Figura, nombre, {}, x, y, ancho, alto, dentro_de);
    d.forma = forma;
    d.color = relleno;
    d.color_borde = borde;
    d.altura_variable = altura_variable;
    return d;
}
// Línea fija del esquema, de (x1, y1) a (x2, y2).
constexpr Declaracion Fila_linea(std::string_view nombre, int x1, int y1, int x2, int y2,
                                 std::string_view dentro_de = {}) {
    return Fila(Clase_control::Linea, nombre, {}, x1, y1, x2, y2, dentro_de);
}

}  // namespace comun
