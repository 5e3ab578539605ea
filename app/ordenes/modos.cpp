// Los modos sin pantalla del programa. Un modo nuevo es una fila más: su
// opción, su argumento, los argumentos sueltos y las opciones propias que
// admite, su texto para el uso y la función que lo corre (que devuelve el
// código de salida). La línea de órdenes, el uso y los errores salen de aquí.
#include "app/ordenes/linea_de_ordenes.h"
#include "app/ordenes/modo_barrido.h"
#include "app/ordenes/modo_guion.h"

namespace app {
namespace {

constexpr Modo_programa Modos[] = {
    {"guion", "ARCHIVO|-", nullptr, {},
     "Corre un guion sin pantalla (con -, lo lee de la entrada estándar).\n"
     "Si la salida de errores es una terminal y la estándar no, una corrida\n"
     "larga muestra su avance en una línea.",
     Correr_guion},
    {"barrido", "PLANTILLA", "NOMBRE=DESDE:HASTA:N|NOMBRE=V1,V2,... ...", Opciones_barrido_linea,
     "Corre todas las variantes de una plantilla de guion en todos los\n"
     "procesadores, cada una como --guion la correría sola, y escribe una\n"
     "tabla CSV con una fila por variante (ver docs/barridos.md).",
     Correr_barrido_modo},
};

}  // namespace

std::span<const Modo_programa> Modos_programa() { return Modos; }

}  // namespace app
