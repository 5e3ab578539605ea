// El informe de una ventana: la figura de análisis (corridas/figura_analisis.h) de su
// corrida en curso con algunas de sus corridas archivadas superpuestas,
// escrita como PNG, SVG o PDF. Lo usan la orden "informe" del guion y el
// módulo Python; la vista de análisis dibuja la misma figura en pantalla.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/figuras/modelo.h"
#include "app/nucleo/corridas/archivo.h"
#include "app/nucleo/corridas/corrida.h"
#include "app/nucleo/programa/programa.h"

namespace app {

// Las archivadas de esos números, en ese orden; false con el motivo si un
// número no está en el archivo (nunca existió o ya se descartó), es el de la
// corrida en curso o está repetido.
bool Corridas_archivadas(const Archivo_corridas& archivo, std::span<const std::uint64_t> numeros,
                         std::vector<const Corrida*>& corridas, std::string& error);

// La figura de la corrida en curso de la ventana (cargada) con las
// archivadas de esos números superpuestas, en ruta, a 1600 × 900 (el lienzo
// por omisión del dibujante); el formato sale de la extensión. false con el
// motivo (los de Corridas_archivadas, una extensión que no es de figura, la
// ventana cerrada o sin tendencia, el dibujante o la escritura). Con
// desde_su_comienzo, cada corrida se dibuja con su tiempo desde su primera
// fila (Corrida::desde_su_comienzo), como con la casilla de la vista. Solo lee.
bool Escribir_informe(const Programa& programa, const comun::Descriptor_ventana& ventana,
                      const std::string& ruta, std::span<const std::uint64_t> numeros,
                      std::string& error, const figuras::Lienzo& lienzo = {},
                      bool desde_su_comienzo = false);

}  // namespace app
