// Exportar lo que muestra el gráfico de una ventana: su tendencia como CSV y
// la trama dibujada como PNG. Ni una cosa ni la otra cambia nada de la ventana.
#pragma once

#include <string>

#include "app/nucleo/tendencia/dialecto_csv.h"
#include "app/nucleo/programa/programa.h"

namespace app {

// CSV de la tendencia de la ventana (cargada) en ruta, en el dialecto pedido;
// false con el motivo.
bool Exportar_tendencia(Programa& programa, const comun::Descriptor_ventana& ventana,
                        const std::string& ruta, std::string& error,
                        Dialecto_csv dialecto = Dialecto_csv::Coma);

// PNG del gráfico de la ventana (cargada) tal como está dibujado, en ruta.
bool Guardar_grafico(Programa& programa, const comun::Descriptor_ventana& ventana,
                     const std::string& ruta, std::string& error);

}  // namespace app
