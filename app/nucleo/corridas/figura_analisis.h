// La figura de análisis de unas corridas de una ventana: la que muestra la
// vista "Análisis de corridas" de la interfaz, la que escribe la orden
// "informe" del guion y la que entrega el módulo Python. Las tres la piden
// aquí, así que una misma corrida se ve igual en todas; la dibuja el
// dibujante de figuras (app/figuras), que esta función no necesita.
//
// Cada columna de la tendencia (salvo la del tiempo, que es la abscisa) es
// una serie contra el eje de su Eje_tendencia, con su color del descriptor;
// cada corrida superpuesta repite las mismas series con otro estilo de línea.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/figuras/modelo.h"
#include "app/nucleo/corridas/corrida.h"
#include "comun/descriptor_ventana.h"

namespace app {

// Lo que la vista elige mostrar de la figura (el encuadre); sin nada, todo.
struct Encuadre_figura {
    // Tiempo visible (s); sin él, el de todas las corridas.
    std::optional<figuras::Rango> tiempo;
    // Rango de cada eje vertical, en el orden de Ejes_analisis; un eje sin
    // rango (o que falta) abarca lo que muestran sus series.
    std::vector<std::optional<figuras::Rango>> ejes;
    // Qué columnas de la tendencia se trazan, por su índice; vacío: todas.
    std::vector<bool> columnas;
    // Tiempo del cursor (s): una línea vertical con el valor de cada serie.
    std::optional<double> cursor;
};

// Los ejes verticales de la figura de una ventana: uno por cada clase de eje
// de sus columnas (sin el tiempo), en el orden en que aparecen; el primero a
// la izquierda y los demás a la derecha.
std::vector<comun::Eje_tendencia> Ejes_analisis(const comun::Descriptor_ventana& ventana);

// El eje de la figura contra el que va una columna de la tendencia, o
// Ejes_analisis(ventana).size() si es la del tiempo.
std::size_t Eje_de_columna(const comun::Descriptor_ventana& ventana, std::size_t columna);

// La unidad de un eje como la escribe la figura ("m³/s", no el "m3/s" de la
// cabecera del CSV, que no cambia); vacía en el de pH, que es su propia
// escala. La lista de variables de la vista la usa para decir lo mismo que
// la leyenda.
std::string_view Unidad_de_eje(comun::Eje_tendencia eje);

// La figura: la primera corrida es la principal (la en curso, en el guion y
// en la vista), con línea sólida, y las demás se superponen cada una con su
// estilo (figuras::Trazo_corrida); todas deben ser de la misma ventana, y al
// menos una. Las series apuntan a los datos de las corridas, que deben vivir
// mientras se componga o se dibuje la figura. Si el tiempo de una corrida
// retrocede o se pierde (alguien escribió su campo), se traza lo que va
// desde la última vez que pasó.
figuras::Grafico_series Figura_analisis(std::span<const Corrida* const> corridas,
                                        const Encuadre_figura& encuadre = {});

// Fecha y hora de pared local como en el subtítulo: "22/12/2026 09:11".
std::string Texto_fecha_hora(Reloj_de_pared::time_point momento);

}  // namespace app
