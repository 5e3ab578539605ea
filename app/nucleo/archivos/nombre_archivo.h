// Nombres de archivo que vienen de fuera (un guion, la línea de órdenes):
// qué se acepta y cómo se citan en un mensaje. Un mensaje es siempre una sola
// línea, así que un nombre con un salto de línea o con secuencias de la
// terminal no puede partirlo ni imitar otra línea.
#pragma once

#include <string>
#include <string_view>

namespace app {

// true si el nombre no tiene caracteres de control: ni bytes 0x00–0x1F ni
// 0x7F, ni los de U+0080 a U+009F escritos en UTF-8. Si los tiene, deja en
// motivo "el nombre de archivo "…" tiene un carácter de control".
bool Nombre_archivo_aceptable(std::string_view nombre, std::string& motivo);

// El nombre entre comillas dobles para un mensaje: el texto UTF-8 queda como
// está; las comillas y la barra invertida van escapadas (\" \\), los saltos y
// tabuladores como \n \r \t, y todo otro carácter de control o byte que no es
// UTF-8 como \xNN. De un nombre de más de 4096 bytes se citan los primeros,
// y tras las comillas va "...".
std::string Nombre_citado(std::string_view nombre);

}  // namespace app
