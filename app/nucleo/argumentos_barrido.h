// Argumentos de "simulador --barrido":
//   PLANTILLA NOMBRE=DESDE:HASTA:N|NOMBRE=V1,V2,... ... [-j HILOS] [-o RESULTADOS.csv]
// Las opciones (también --hilos=HILOS y --salida=ARCHIVO) pueden ir en
// cualquier lugar; "--" termina las opciones.
#pragma once

#include <string>
#include <vector>

#include "app/nucleo/parametros_barrido.h"

namespace app {

inline constexpr const char* Uso_barrido =
    "uso: simulador --barrido PLANTILLA NOMBRE=DESDE:HASTA:N|NOMBRE=V1,V2,... ..."
    " [-j HILOS] [-o RESULTADOS.csv]";

// Mayor cantidad de hilos que se acepta en -j.
inline constexpr unsigned Max_hilos_barrido = 1024;

struct Argumentos_barrido {
    std::string plantilla;  // ruta, o "-" para la entrada estándar
    std::vector<Parametro_barrido> parametros;
    unsigned hilos = 0;     // 0: uno por procesador disponible
    std::string salida;     // vacío: la salida estándar
};

// argv[0] es "--barrido" (o el nombre con que se llama a la orden) y lo que
// sigue, sus argumentos; getopt_long puede reordenarlos. false con el motivo
// en error (sin salto final).
bool Leer_argumentos_barrido(int argc, char** argv, Argumentos_barrido& argumentos,
                             std::string& error);

}  // namespace app
