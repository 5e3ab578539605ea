// Escribir números como la gente: quien teclea "0,5" en un campo quiere decir
// 0.5, pero los campos leen el punto decimal (Leer_campo se detiene en la
// coma y lee 0). Al teclear, una coma que hace de separador decimal se
// escribe como un punto: el campo muestra "0.5" y la simulación lee 0.5.
//
// La regla es conservadora: solo cambia una coma cuando no hay duda de que es
// la decimal. Ante la duda (una coma que puede separar miles, varias comas,
// letras alrededor) el texto queda como se tecleó, y el campo avisa de cómo
// se lee (ver lectura_campo.h). Nunca cambia nada que no sea esa coma: ni
// agrega cifras ni quita blancos, así que el cursor no se mueve de lugar.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace comun {

// Posición de la coma que hace de separador decimal en texto, o npos si no
// hay ninguna. Una coma es decimal cuando es la única del texto, no hay
// ningún punto y, con un punto en su lugar, el texto es:
//   - un número entero, con blancos delante o detrás: "1,5", ",5", "-0,25",
//     "+3,", "1,5E-3", " 2,5 ", "1,000" (es 1: en un campo la coma no separa
//     miles);
//   - o el comienzo de uno que se está tecleando, sin nada detrás: ",", "-,",
//     "1,5E", "1,5E-".
// No es decimal en "1,000.5" ni en "1.000,5" (con punto y coma, una de las
// dos separa miles), "1,2,3" (varias comas), "1,5x", "a,5", "1 ,5", "1,5 2",
// ",e5" ni "1,5E " (algo que no es número). Blancos: espacio y tabulador.
std::size_t Coma_decimal(std::string_view texto);

// El texto que queda al teclear texto carácter a carácter en un campo vacío:
// cada coma, al teclearla al final, se vuelve punto si Coma_decimal la señala
// en ese momento. "0,5" da "0.5" y "-,25" da "-.25"; "1,2,3" da "1.2,3" (tras
// la primera coma ya hay un punto, y las siguientes quedan como se
// teclearon); "1,000.5" da "1.000.5".
std::string Teclear(std::string_view texto);

}  // namespace comun
