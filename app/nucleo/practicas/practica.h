// Práctica: los parámetros de las ventanas cargadas guardados como un guion
// de solo tres órdenes, "ventana", "escribir" y "clic": cada campo de entrada
// con su texto y, en cada grupo de opciones, la opción elegida. Abrirla es
// teclearla: se lee y se valida entera antes de tocar nada, y solo si toda
// línea vale se aplica; si no, el programa queda como estaba.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "app/plantas/registro.h"
#include "comun/descriptor_ventana.h"

namespace app {

// Un archivo de práctica no pasa de 16 MiB, ni una línea de 1 MiB: un archivo
// hostil se rechaza sin leerlo entero ni guardarlo en memoria.
inline constexpr std::size_t Largo_practica_maximo = std::size_t(16) << 20;   // bytes
inline constexpr std::size_t Largo_linea_practica_maximo = std::size_t(1) << 20;  // bytes

// Lo que está mal en una práctica: la línea (desde 1; 0 si es el archivo
// entero) y el motivo.
struct Error_practica {
    std::size_t linea = 0;
    std::string motivo;
    // "línea N: motivo", o solo el motivo si no es de una línea.
    std::string texto() const;
};

// Una línea válida de una práctica, ya leída.
struct Orden_practica {
    enum class Tipo { Ventana, Escribir, Clic };
    Tipo tipo = Tipo::Ventana;
    const comun::Descriptor_ventana* ventana = nullptr;  // la ventana sobre la que actúa
    std::string control;  // Escribir y Clic
    std::string texto;    // Escribir: el texto sin comillas ni escapes
};

// Texto de la práctica de las ventanas cargadas, en el orden del registro; la
// activa va al final, para que siga siéndolo al abrirla. De cada una, los
// campos de entrada de su descriptor y la opción elegida de cada grupo. false (con el motivo) si un campo tiene un
// texto que no se puede guardar como línea de texto UTF-8 de hasta 1 MiB.
bool Texto_practica(Programa& programa, std::string& texto, std::string& error);

// Lee y valida la práctica entera sin tocar nada, con las tablas de las
// ventanas del registro (sin cargarlas). activa es la ventana sobre la que
// actúan las líneas anteriores a la primera "ventana" (nullptr: ninguna).
bool Leer_practica(std::string_view contenido, const Registro_ventanas& registro,
                   const comun::Descriptor_ventana* activa, std::vector<Orden_practica>& ordenes,
                   Error_practica& error);

// Aplica las órdenes leídas como si se teclearan.
void Aplicar_practica(Programa& programa, const std::vector<Orden_practica>& ordenes);

// Escribe la práctica en ruta (por un archivo temporal: nunca a medias).
bool Guardar_practica(Programa& programa, const std::string& ruta, std::string& error);

// Lee el archivo, lo valida y lo aplica; si algo falla no cambia nada. Con
// instrucciones, deja ahí las de su cabecera (Instrucciones_practica).
bool Abrir_practica(Programa& programa, const std::string& ruta, Error_practica& error,
                    std::string* instrucciones = nullptr);

// Lo que la práctica le dice al estudiante: las líneas de comentario con que
// empieza el archivo (tras una marca de orden de bytes, si la lleva), sin el
// "#" ni el blanco que le sigue, hasta la primera línea que no es
// comentario; sin las líneas en blanco del final. Vacío si no empieza con un
// comentario.
std::string Instrucciones_practica(std::string_view contenido);

}  // namespace app
