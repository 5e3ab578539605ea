// Tormenta determinista sobre el programa sin pantalla: con una semilla,
// mezcla textos hostiles y sensatos en cualquier campo, clics en botones y
// opciones, cambios y cierres de ventana, tics sueltos de los temporizadores
// y avances del reloj virtual, y revisa las propiedades del vigilante después
// de cada manejador. Recorre las tablas de controles sin conocer nombres.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/nucleo/programa/programa.h"
#include "tests/estres/vigilante.h"

namespace estres {

struct Resultado_tormenta {
    std::uint64_t pasos = 0;        // pasos dados
    std::uint64_t paso_fallido = 0; // 1.. si hubo un problema; 0 si no
    std::string problema;
    std::vector<std::string> ultimos_pasos;  // los últimos antes del fallo
    // Cuántos pasos de cada clase.
    std::uint64_t escrituras = 0, clics = 0, opciones = 0, activaciones = 0, cierres = 0,
                  tics = 0, avances = 0, cambios_de_eco = 0;
};

// Da pasos pasos con la semilla dada; se detiene en el primer problema.
Resultado_tormenta Correr_tormenta(app::Programa& programa, Vigilante& vigilante,
                                   std::uint64_t semilla, std::uint64_t pasos);

}  // namespace estres
