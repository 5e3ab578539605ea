// Cómo lee la simulación el texto de un campo, explicado para quien lo
// teclea. Leer_campo toma el número del principio del texto y descarta lo
// demás sin avisar: "2x" es 2, "1,000.5" es 1 y "abc" es 0. Aquí se dice qué
// parte del texto es ese número y, si el texto no es entero ese número, cómo
// se lee, para que la interfaz lo muestre. Solo lee: lo que toma la
// simulación es siempre Leer_campo, igual que sin esto.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace comun {

struct Lectura_campo {
    enum class Forma {
        Numero,          // el texto entero es un número (con blancos delante o detrás)
        En_blanco,       // vacío o solo blancos: se lee 0, a la vista
        Con_resto,       // un número y detrás algo que no cuenta: "2x", "1.2,3"
        Sin_numero,      // no empieza con un número: "abc", ",5x"
        Fuera_de_rango,  // un número que Leer_campo no puede tomar: "1e999", "1e-320"
    };
    Forma forma = Forma::En_blanco;
    double valor = 0.0;  // Leer_campo(texto)
    // El número dentro del texto, sin los blancos de delante: [inicio, fin).
    std::size_t inicio = 0, fin = 0;
};

// Lo que Leer_campo hace con texto, parte por parte.
Lectura_campo Leer_con_detalle(std::string_view texto);

// Una frase que dice cómo se lee el texto cuando no se lee entero como
// número, o vacía si se lee entero o está en blanco (eso se ve a simple
// vista). Por ejemplo "se lee como 2: lo que sigue a «2» no cuenta".
std::string Explicar_lectura(std::string_view texto);

}  // namespace comun
