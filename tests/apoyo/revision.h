// Revisiones de una ventana cualquiera que comparten las pruebas: lo que
// muestra sin valor, su registro de estado por nombre y los sorteos consumidos.
#pragma once

#include <map>
#include <string>

#include "comun/aleatorio.h"
#include "comun/ventana.h"

namespace prueba {

// Los campos cuyo texto dice nan o inf (en cualquier caja), como
// "NOMBRE=TEXTO " uno tras otro; vacío si ninguno.
std::string Textos_sin_valor(const comun::Ventana& v);

// Los nombres del registro de estado cuyo valor no es finito; vacío si ninguno.
std::string Estado_no_finito(const comun::Ventana& v);

// Los valores del registro de estado por nombre.
std::map<std::string, double> Valores_estado(const comun::Ventana& v);

// Cuántos sorteos separan a `antes` de `ahora` (hasta `tope`); -1 si no es
// ninguno de esos.
int Sorteos_entre(const comun::Generador& antes, const comun::Generador& ahora, int tope = 200);

}  // namespace prueba
